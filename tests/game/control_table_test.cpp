#include "game/control_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace astrodrift {
namespace {

TEST(ControlTable, NamesAreUniqueAndEveryPanelIsAControlOfTheWindow)
{
    std::set<std::string_view> names;
    for (const ControlRow &control : ControlTable()) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        if (!control.panel.empty()) {
            const ControlRow &panel = ControlNamed(control.panel);
            EXPECT_EQ(panel.role, ControlRole::Panel) << control.name;
            EXPECT_TRUE(panel.panel.empty()) << control.name;
            // A panel's control lies inside it.
            EXPECT_LE(control.box.left + control.box.width, panel.box.width) << control.name;
            EXPECT_LE(control.box.top + control.box.height, panel.box.height) << control.name;
        }
    }
    EXPECT_THROW(ControlNamed("ButAcc(2)"), std::out_of_range);
}

TEST(ControlTable, TheTabOrderCountsFromOneWithoutAGapAndVisitsOnlyWhatTakesKeys)
{
    std::vector<int> order;
    for (const ControlRow &control : ControlTable()) {
        if (control.tabOrder == 0)
            continue;
        order.push_back(control.tabOrder);
        EXPECT_TRUE(control.role == ControlRole::Button || control.role == ControlRole::TextBox
                    || control.role == ControlRole::TextArea)
            << control.name;
    }
    std::ranges::sort(order);
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], static_cast<int>(i) + 1);
    EXPECT_EQ(ControlNamed("TextAngle").tabOrder + 1, ControlNamed("ButRotate(0)").tabOrder);
}

TEST(ControlTable, KeysFillInOnlyTextsThatNameThem)
{
    const auto namesKeys = [](const SourceText &text) {
        return std::string(text.text).find("%1") != std::string::npos;
    };
    for (const ControlRow &control : ControlTable()) {
        const ControlTexts &texts = control.texts;
        // A flight control's tooltip shows its keys; its description, read each time the focus
        // lands on it, leaves them to the start sentence.
        if (texts.tooltip) {
            EXPECT_EQ(namesKeys(*texts.tooltip), texts.keys >= 0)
                << control.name << ": " << texts.tooltip->text;
        }
        if (texts.description) {
            EXPECT_FALSE(namesKeys(*texts.description))
                << control.name << ": " << texts.description->text;
        }
    }
    EXPECT_STREQ(FlightKeysText(1).text, "Up arrow or W");
}

TEST(ControlTable, TheHelpBoxKeepsItsLeftAndWidthAtEveryPagesTopAndHeight)
{
    const TwipsBox box = HelpBoxTwips({1200, 3000, std::nullopt, ""});
    EXPECT_EQ(box.left, 240);
    EXPECT_EQ(box.width, 6495);
    EXPECT_EQ(box.top, 1200);
    EXPECT_EQ(box.height, 3000);
    EXPECT_EQ(TwipsToPixels(7), 0);
    EXPECT_EQ(TwipsToPixels(8), 1);
    EXPECT_EQ(TwipsToPixels(9600), 640);
}

} // namespace
} // namespace astrodrift
