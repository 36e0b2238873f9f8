#include "control_table.h"

#include <array>
#include <stdexcept>
#include <string>

namespace astrodrift {
namespace {

using enum ControlRole;
constexpr ControlFont Readout {FontFamily::MsSansSerif, 8.25, true};
constexpr ControlFont Plain {FontFamily::MsSansSerif, 8.25, false};
constexpr ControlFont Arrows {FontFamily::MsSansSerif, 9.75, false};
constexpr ControlFont ArialButton {FontFamily::Arial, 9.75, false};
constexpr ControlFont ArialBoldButton {FontFamily::Arial, 9.75, true};

constexpr std::array Controls {
    ControlSpec {"LabVelocity", "", Label, {150, 120, 2370, 255}, Readout, std::nullopt, 0},
    ControlSpec {"LabTime", "", Label, {150, 360, 1215, 225}, Readout, std::nullopt, 0},
    ControlSpec {"LabFuel", "", Label, {1350, 360, 1080, 225}, Readout, std::nullopt, 0},
    // Why thrust and coast went off once the step log is full, in the gap between "10 m/s/s"
    // and "Restart" where the explosion would stand after a crash.
    ControlSpec {"LabLimit",
                 "",
                 Label,
                 {6075, 90, 1800, 420},
                 {FontFamily::MsSansSerif, 7, false},
                 std::nullopt,
                 0},
    ControlSpec {"ButRotate(1)",
                 "",
                 Button,
                 {2730, 120, 345, 330},
                 Arrows,
                 GameControl::TurnCounterClockwise,
                 1},
    ControlSpec {
        "TextAngle", "", TextBox, {3120, 165, 480, 285}, Readout, GameControl::HeadingBox, 2},
    ControlSpec {
        "ButRotate(0)", "", Button, {3600, 120, 345, 330}, Arrows, GameControl::TurnClockwise, 3},
    ControlSpec {"ButAcc(0)", "", Button, {4095, 150, 945, 255}, Plain, GameControl::Coast, 4},
    ControlSpec {"ButAcc(1)", "", Button, {5160, 150, 855, 255}, Plain, GameControl::Thrust, 5},
    ControlSpec {"ImgExplode", "", Picture, {6240, 120, 315, 285}, Plain, std::nullopt, 0},
    ControlSpec {"ButRestart", "", Button, {7920, 150, 705, 255}, Plain, GameControl::Restart, 6},
    ControlSpec {"ButExit", "", Button, {8670, 135, 795, 270}, Plain, GameControl::Exit, 7},
    ControlSpec {"FrameHelp",
                 "",
                 Panel,
                 {1200, 600, 6870, 5655},
                 {FontFamily::MsSansSerif, 24, true},
                 std::nullopt,
                 0},
    ControlSpec {"LabCopyright(6)",
                 "FrameHelp",
                 Label,
                 {240, 480, 5175, 975},
                 {FontFamily::MsSansSerif, 12, true},
                 std::nullopt,
                 0},
    ControlSpec {"Image1", "FrameHelp", Picture, {4440, 600, 2175, 1695}, {}, std::nullopt, 0},
    ControlSpec {
        "LabCopyright(0)", "FrameHelp", Label, {240, 1560, 3375, 255}, Readout, std::nullopt, 0},
    ControlSpec {"Help",
                 "FrameHelp",
                 TextArea,
                 {240, 3120, 6495, 1935},
                 {FontFamily::Arial, 8.25, true},
                 std::nullopt,
                 8},
    ControlSpec {"ButOk(1)",
                 "FrameHelp",
                 Button,
                 {840, 5160, 855, 375},
                 ArialBoldButton,
                 GameControl::Help,
                 9},
    ControlSpec {"ButOk(2)",
                 "FrameHelp",
                 Button,
                 {2640, 5160, 1455, 375},
                 ArialButton,
                 GameControl::InstructorInfo,
                 10},
    ControlSpec {"ButOk(0)",
                 "FrameHelp",
                 Button,
                 {4920, 5160, 1455, 375},
                 ArialBoldButton,
                 GameControl::StartGame,
                 11},
    ControlSpec {"FrameWin", "", Panel, {1620, 2160, 5355, 2340}, Plain, std::nullopt, 0},
    ControlSpec {"LabOver(0)",
                 "FrameWin",
                 Label,
                 {135, 210, 5145, 1125},
                 {FontFamily::Arial, 9.75, true},
                 std::nullopt,
                 0},
    ControlSpec {
        "LabOver(1)", "FrameWin", Label, {120, 1380, 1335, 300}, Plain, GameControl::NameLabel, 0},
    ControlSpec {"TextOver",
                 "FrameWin",
                 TextBox,
                 {1440, 1350, 3135, 345},
                 {FontFamily::Arial, 8.25, true},
                 GameControl::NameBox,
                 12},
    ControlSpec {"LabOver(2)", "FrameWin", Label, {120, 1800, 4695, 375}, Readout, std::nullopt, 0},
    ControlSpec {
        "ButOver", "FrameWin", Button, {3720, 1800, 1095, 375}, ArialButton, GameControl::Ok, 13},
};

} // namespace

std::span<const ControlSpec> ControlTable()
{
    return Controls;
}

const ControlSpec &ControlNamed(std::string_view name)
{
    for (const ControlSpec &control : Controls) {
        if (control.name == name)
            return control;
    }
    throw std::out_of_range("no control named " + std::string(name));
}

TwipsBox HelpBoxTwips(const HelpBoxLayout &layout)
{
    const TwipsBox table = ControlNamed("Help").box;
    return {table.left, layout.topTwips, table.width, layout.heightTwips};
}

} // namespace astrodrift
