#include "control_table.h"

#include <array>
#include <stdexcept>
#include <string>

namespace astrodrift {
namespace {

using enum ControlRole;
constexpr ControlFont Readout {FontFamily::MsSansSerif, 8.25, true};
constexpr ControlFont Plain {FontFamily::MsSansSerif, 8.25, false};
constexpr ControlFont Small {FontFamily::MsSansSerif, 7, false};
constexpr ControlFont Arrows {FontFamily::MsSansSerif, 9.75, false};
constexpr ControlFont Title {FontFamily::MsSansSerif, 24, true};
constexpr ControlFont Tagline {FontFamily::MsSansSerif, 12, true};
constexpr ControlFont ArialBold {FontFamily::Arial, 8.25, true};
constexpr ControlFont ArialButton {FontFamily::Arial, 9.75, false};
constexpr ControlFont ArialBoldButton {FontFamily::Arial, 9.75, true};
constexpr ControlFont ArialBoldMessage {FontFamily::Arial, 9.75, true};

constexpr ControlTexts Texts(std::optional<SourceText> name, std::optional<SourceText> description,
                             std::optional<SourceText> tooltip = std::nullopt, int keys = -1,
                             bool readsState = false)
{
    ControlTexts texts;
    texts.name = name;
    texts.description = description;
    texts.tooltip = tooltip;
    texts.keys = keys;
    texts.readsState = readsState;
    return texts;
}

constexpr ControlRow Control(std::string_view name, std::string_view panel, ControlRole role,
                             TwipsBox box, ControlFont font, std::optional<GameControl> caption,
                             int tabOrder, ControlTexts texts)
{
    ControlRow control;
    control.name = name;
    control.panel = panel;
    control.role = role;
    control.box = box;
    control.font = font;
    control.caption = caption;
    control.tabOrder = tabOrder;
    control.texts = texts;
    return control;
}

// Name, panel, role, box, font, caption, Tab order, and what is said of it.
constexpr std::array Controls {
    Control(
        "LabVelocity", "", Label, {150, 120, 2370, 255}, Readout, std::nullopt, 0,
        Texts(std::nullopt,
              ASTRODRIFT_TRANSLATE_NOOP(
                  "astrodrift::Form1", "Speed and direction of travel, updated after every move"))),
    Control(
        "LabTime", "", Label, {150, 360, 1215, 225}, Readout, std::nullopt, 0,
        Texts(std::nullopt,
              ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Simulated seconds flown so far"))),
    Control("LabFuel", "", Label, {1350, 360, 1080, 225}, Readout, std::nullopt, 0,
            Texts(std::nullopt,
                  ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1",
                                            "Units of fuel left; each thrust move uses one"))),
    // Why thrust and coast went off once the step log is full, in the gap between "10 m/s/s"
    // and "Restart" where the explosion would stand after a crash.
    Control("LabLimit", "", Label, {6075, 90, 1800, 420}, Small, std::nullopt, 0, {}),
    Control("ButRotate(1)", "", Button, {2730, 120, 345, 330}, Arrows,
            GameControl::TurnCounterClockwise, 1,
            Texts(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Turn counter-clockwise"),
                  ASTRODRIFT_TRANSLATE_NOOP(
                      "astrodrift::Form1",
                      "Turns the ship 15 degrees to the left; takes no time and no fuel"),
                  ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Turn 15° counter-clockwise (%1)"),
                  3, true)),
    Control(
        "TextAngle", "", TextBox, {3120, 165, 480, 285}, Readout, GameControl::HeadingBox, 2,
        Texts(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Heading"),
              ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1",
                                        "The ship's heading in degrees clockwise from up; type 0 "
                                        "to 359, then Enter or Esc to return to the flight keys"),
              ASTRODRIFT_TRANSLATE_NOOP(
                  "astrodrift::Form1",
                  "Type a heading from 0 to 359; Enter or Esc returns to the flight keys"),
              -1, true)),
    Control(
        "ButRotate(0)", "", Button, {3600, 120, 345, 330}, Arrows, GameControl::TurnClockwise, 3,
        Texts(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Turn clockwise"),
              ASTRODRIFT_TRANSLATE_NOOP(
                  "astrodrift::Form1",
                  "Turns the ship 15 degrees to the right; takes no time and no fuel"),
              ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Turn 15° clockwise (%1)"), 2, true)),
    Control("ButAcc(0)", "", Button, {4095, 150, 945, 255}, Plain, GameControl::Coast, 4,
            // Short, as the focus lands here after "Start Game": the keys are said once, in
            // the start sentence, and the tooltip keeps them for the eye.
            Texts(std::nullopt,
                  ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Engine off for one second"),
                  ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Engine off for one second (%1)"),
                  0, true)),
    Control("ButAcc(1)", "", Button, {5160, 150, 855, 255}, Plain, GameControl::Thrust, 5,
            // Short, as the focus lands here after "Start Game": the keys are said once, in
            // the start sentence, and the tooltip keeps them for the eye.
            Texts(std::nullopt,
                  ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Engine on for one second"),
                  ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Engine on for one second (%1)"),
                  1, true)),
    Control("ImgExplode", "", Picture, {6240, 120, 315, 285}, Plain, std::nullopt, 0,
            Texts(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Explosion"),
                  ASTRODRIFT_TRANSLATE_NOOP(
                      "astrodrift::Form1",
                      "The ship touched a rock; the flight buttons are disabled"))),
    Control("ButRestart", "", Button, {7920, 150, 705, 255}, Plain, GameControl::Restart, 6,
            Texts(std::nullopt, std::nullopt,
                  ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Start a new game"))),
    Control("ButExit", "", Button, {8670, 135, 795, 270}, Plain, GameControl::Exit, 7,
            Texts(std::nullopt, std::nullopt,
                  ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "End the program"))),
    Control("FrameHelp", "", Panel, {1200, 600, 6870, 5655}, Title, std::nullopt, 0, {}),
    Control("LabCopyright(6)", "FrameHelp", Label, {240, 480, 5175, 975}, Tagline, std::nullopt, 0,
            {}),
    Control("Image1", "FrameHelp", Picture, {4440, 600, 2175, 1695}, {}, std::nullopt, 0,
            Texts(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Vector sum diagram"),
                  ASTRODRIFT_TRANSLATE_NOOP(
                      "astrodrift::Form1",
                      "Diagram: two velocity arrows placed head to tail and their vector sum"))),
    Control("LabCopyright(0)", "FrameHelp", Label, {240, 1560, 3375, 255}, Readout, std::nullopt, 0,
            {}),
    Control("Help", "FrameHelp", TextArea, {240, 3120, 6495, 1935}, ArialBold, std::nullopt, 8,
            Texts(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Help text"), std::nullopt)),
    Control("ButOk(1)", "FrameHelp", Button, {840, 5160, 855, 375}, ArialBoldButton,
            GameControl::Help, 9, {}),
    Control("ButOk(2)", "FrameHelp", Button, {2640, 5160, 1455, 375}, ArialButton,
            GameControl::InstructorInfo, 10, {}),
    Control("ButOk(0)", "FrameHelp", Button, {4920, 5160, 1455, 375}, ArialBoldButton,
            GameControl::StartGame, 11,
            Texts(std::nullopt, std::nullopt,
                  ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Start flying (Enter)"))),
    Control("FrameWin", "", Panel, {1620, 2160, 5355, 2340}, Plain, std::nullopt, 0,
            Texts(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Race complete"), std::nullopt)),
    Control("LabOver(0)", "FrameWin", Label, {135, 210, 5145, 1125}, ArialBoldMessage, std::nullopt,
            0, Texts(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Race result"), std::nullopt)),
    Control("LabOver(1)", "FrameWin", Label, {120, 1380, 1335, 300}, Plain, GameControl::NameLabel,
            0, {}),
    Control("TextOver", "FrameWin", TextBox, {1440, 1350, 3135, 345}, ArialBold,
            GameControl::NameBox, 12,
            Texts(std::nullopt,
                  ASTRODRIFT_TRANSLATE_NOOP(
                      "astrodrift::Form1",
                      "Type your name and press Enter or OK to get your score code"))),
    Control("LabOver(2)", "FrameWin", Label, {120, 1800, 4695, 375}, Readout, std::nullopt, 0, {}),
    Control("ButOver", "FrameWin", Button, {3720, 1800, 1095, 375}, ArialButton, GameControl::Ok,
            13,
            Texts(std::nullopt, std::nullopt,
                  ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Make your score code (Enter)"))),
};

} // namespace

SourceText FlightKeysText(int command)
{
    switch (command) {
    case 0:
        return ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Down arrow or S");
    case 1:
        return ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Up arrow or W");
    case 2:
        return ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Right arrow or D");
    case 3:
        return ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Left arrow or A");
    default:
        return {"", ""};
    }
}

std::span<const ControlRow> ControlTable()
{
    return Controls;
}

const ControlRow *FindControl(std::string_view name)
{
    for (const ControlRow &control : Controls) {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

const ControlRow &ControlNamed(std::string_view name)
{
    if (const ControlRow *control = FindControl(name))
        return *control;
    throw std::out_of_range("no control named " + std::string(name));
}

TwipsBox HelpBoxTwips(const HelpBoxLayout &layout)
{
    const TwipsBox table = ControlNamed("Help").box;
    return {table.left, layout.topTwips, table.width, layout.heightTwips};
}

} // namespace astrodrift
