#include "game/key_router.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace astrodrift {
namespace {

KeyPress Named(KeyName key)
{
    KeyPress press;
    press.key = key;
    press.printable = key == KeyName::Space;
    return press;
}

KeyPress Letter(char letter, bool ctrl = false, bool alt = false)
{
    KeyPress press;
    press.key = KeyName::Letter;
    press.letter = letter;
    press.printable = !ctrl && !alt;
    press.ctrl = ctrl;
    press.alt = alt;
    return press;
}

KeyPress Digit()
{
    KeyPress press;
    press.printable = true;
    return press;
}

struct RouteCase
{
    const char *what;
    KeyPress press;
    KeyFocus focus;
    GamePhase phase;
    bool browser;
    KeyAnswer answer;
};

void PrintTo(const RouteCase &c, std::ostream *out)
{
    *out << c.what;
}

constexpr KeyAnswer LeftToControl {};
constexpr KeyAnswer Command(KeyCommand command)
{
    return {command, FocusMove::None};
}
constexpr KeyAnswer Focus(FocusMove move)
{
    return {KeyCommand::None, move};
}

class RouteKeyTest : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(RouteKeyTest, AnswersAsBothFacesDo)
{
    const RouteCase &c = GetParam();
    const KeyAnswer answer = RouteKey({c.press, c.focus, c.phase, c.browser});
    EXPECT_EQ(answer.command, c.answer.command);
    EXPECT_EQ(answer.focus, c.answer.focus);
}

using enum KeyFocus;
using P = GamePhase;

INSTANTIATE_TEST_SUITE_P(
    Keys, RouteKeyTest,
    ::testing::Values(
        RouteCase {"Enter on Help starts the game", Named(KeyName::Enter), Help, P::Intro, true,
                   Command(KeyCommand::Enter)},
        RouteCase {"Enter on Instructor info too", Named(KeyName::Enter), InstructorInfo, P::Intro,
                   false, Command(KeyCommand::Enter)},
        RouteCase {"Enter on Restart presses it", Named(KeyName::Enter), Restart, P::Flying, false,
                   LeftToControl},
        RouteCase {"Space on Help presses it", Named(KeyName::Space), Help, P::Intro, false,
                   LeftToControl},
        RouteCase {"Enter with no focus", Named(KeyName::Enter), Window, P::Intro, false,
                   Command(KeyCommand::Enter)},
        RouteCase {"an arrow on a button flies", Named(KeyName::Up), Restart, P::Flying, true,
                   Command(KeyCommand::Thrust)},
        RouteCase {"A turns", Letter('A'), Thrust, P::Flying, false,
                   Command(KeyCommand::TurnCounterClockwise)},
        RouteCase {"an arrow in the heading box is the box's", Named(KeyName::Left), HeadingBox,
                   P::Flying, false, LeftToControl},
        RouteCase {"a letter in the heading box is the box's", Letter('W'), HeadingBox, P::Flying,
                   false, LeftToControl},
        RouteCase {"Esc leaves the heading box", Named(KeyName::Escape), HeadingBox, P::Flying,
                   true, Focus(FocusMove::FlightKeys)},
        RouteCase {"Enter in the name box presses OK", Named(KeyName::Enter), NameBox,
                   P::RaceComplete, true, Command(KeyCommand::PressOk)},
        RouteCase {"a digit after the race is the name's", Digit(), Window, P::RaceComplete, false,
                   Focus(FocusMove::NameBoxWithKey)},
        RouteCase {"W after the race is the name's", Letter('W'), Thrust, P::CodeShown, true,
                   Focus(FocusMove::NameBoxWithKey)},
        RouteCase {"a space on a flight button after the race too", Named(KeyName::Space), Coast,
                   P::RaceComplete, false, Focus(FocusMove::NameBoxWithKey)},
        RouteCase {"but a space on OK presses it", Named(KeyName::Space), Ok, P::RaceComplete,
                   false, LeftToControl},
        RouteCase {"the arrows still fly after the race", Named(KeyName::Down), Window,
                   P::RaceComplete, false, Command(KeyCommand::Coast)},
        RouteCase {"the help text keeps its keys", Named(KeyName::Down), HelpText, P::Intro, false,
                   LeftToControl},
        RouteCase {"Ctrl+H goes to the heading box", Letter('H', true), NameBox, P::Flying, false,
                   Focus(FocusMove::HeadingBox)},
        RouteCase {"but is the browser's", Letter('H', true), Window, P::Flying, true,
                   LeftToControl},
        RouteCase {"Ctrl+W flies nothing", Letter('W', true), Window, P::Flying, false,
                   LeftToControl},
        RouteCase {"Ctrl+R reads the state", Letter('R', true), HeadingBox, P::Flying, true,
                   Command(KeyCommand::ReadState)},
        RouteCase {"Alt+R does in a browser", Letter('R', false, true), Window, P::Flying, true,
                   Command(KeyCommand::ReadState)},
        RouteCase {"and nowhere else", Letter('R', false, true), Window, P::Flying, false,
                   LeftToControl},
        RouteCase {"Ctrl+E says where things are, from a text box too", Letter('E', true),
                   HeadingBox, P::Flying, true, Command(KeyCommand::DescribeSurroundings)},
        RouteCase {"the Menu key on a button opens the course's menu", Named(KeyName::Menu), Thrust,
                   P::Flying, false, Command(KeyCommand::CanvasMenu)},
        RouteCase {"but a text box's own", Named(KeyName::Menu), HeadingBox, P::Flying, false,
                   LeftToControl}),
    [](const ::testing::TestParamInfo<RouteCase> &info) {
        std::string name;
        bool upper = true;
        for (const char *c = info.param.what; *c != '\0'; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
                name += upper ? static_cast<char>(std::toupper(*c)) : *c;
                upper = false;
            } else {
                upper = true;
            }
        }
        return name;
    });

TEST(KeyFocusOfControl, NamesTheTablesControlsAsTheRouterReadsThem)
{
    EXPECT_EQ(KeyFocusOfControl("ButOk(1)"), KeyFocus::Help);
    EXPECT_EQ(KeyFocusOfControl("ButOk(2)"), KeyFocus::InstructorInfo);
    EXPECT_EQ(KeyFocusOfControl("ButAcc(1)"), KeyFocus::Thrust);
    EXPECT_EQ(KeyFocusOfControl("ButRotate(1)"), KeyFocus::TurnCounterClockwise);
    EXPECT_EQ(KeyFocusOfControl("TextAngle"), KeyFocus::HeadingBox);
    EXPECT_EQ(KeyFocusOfControl("TextOver"), KeyFocus::NameBox);
    EXPECT_EQ(KeyFocusOfControl("Help"), KeyFocus::HelpText);
    EXPECT_EQ(KeyFocusOfControl("LabOver(1)"), KeyFocus::Window);
    EXPECT_EQ(KeyFocusOfControl("Form1"), KeyFocus::Window);
}

TEST(RouteDemonstrationKey, SpaceRightHomeAndEscWorkWhereverTheFocusIsButSpaceOnAButton)
{
    using enum DemonstrationCommand;
    EXPECT_EQ(RouteDemonstrationKey(Named(KeyName::Space), false), TogglePause);
    EXPECT_EQ(RouteDemonstrationKey(Named(KeyName::Space), true), None);
    EXPECT_EQ(RouteDemonstrationKey(Named(KeyName::Right), true), Step);
    EXPECT_EQ(RouteDemonstrationKey(Named(KeyName::Home), false), StartAgain);
    EXPECT_EQ(RouteDemonstrationKey(Named(KeyName::Escape), true), Close);
    EXPECT_EQ(RouteDemonstrationKey(Named(KeyName::Left), false), None);
    EXPECT_EQ(RouteDemonstrationKey(Letter('R', true), false), None);
}

} // namespace
} // namespace astrodrift
