#pragma once

// What a key does in the game window, wherever the focus is: a command of the game, a move of
// the focus, or nothing the game takes, so the focused control has it. Both faces translate
// their platform's key events into a KeyPress, ask RouteKey and act on the answer; the rules of
// the keyboard are written here once.

#include "game/game_session.h"

#include <string_view>

namespace astrodrift {

// The keys the game knows by their place on the keyboard; every other key is Other.
enum class KeyName {
    Other,
    Up,
    Down,
    Left,
    Right,
    Enter, // either Enter key
    Escape,
    Space,
    Menu, // the context-menu key
    Home,
    Letter, // a letter key, named by KeyPress::letter
};

// Where the keyboard focus is when the key comes.
enum class KeyFocus {
    Window, // no control: the course, or the window itself
    Coast, // "Zero m/s/s", ButAcc(0)
    Thrust, // "10 m/s/s", ButAcc(1)
    TurnClockwise, // ButRotate(0)
    TurnCounterClockwise, // ButRotate(1)
    HeadingBox, // TextAngle
    Restart,
    Exit,
    Help, // the intro panel's "Help", ButOk(1)
    InstructorInfo, // ButOk(2)
    StartGame, // ButOk(0)
    HelpText, // the intro panel's text box
    NameBox, // TextOver
    Ok, // ButOver
    OtherButton, // a button of the face's own, beside the game's controls
    OtherControl, // a face's own control that reads keys itself (a list of languages, say)
};

struct KeyPress
{
    KeyName key = KeyName::Other;
    char letter = 0; // 'A' to 'Z' for KeyName::Letter, whatever the case typed
    bool printable = false; // the key types a printable character (a letter, a digit, a space)
    bool ctrl = false;
    bool alt = false;
    bool meta = false; // the Windows, Command or Super key
    bool shift = false;
};

struct KeyInput
{
    KeyPress press;
    KeyFocus focus = KeyFocus::Window;
    GamePhase phase = GamePhase::Intro;
    // The platform keeps Ctrl+H and Ctrl+L for itself (a browser's history and address bar);
    // there Alt+R stands in beside Ctrl+R, which a browser may leave to the page.
    bool platformKeepsCtrlKeys = false;
};

enum class KeyCommand {
    None,
    Coast, // press "Zero m/s/s" as a click would
    Thrust, // press "10 m/s/s"
    TurnClockwise,
    TurnCounterClockwise,
    Enter, // the session's Enter: "Start Game" on the intro panel, "OK" while the name is asked
    PressOk, // press "OK"
    ReadState, // have the screen reader read the whole state
    DescribeSurroundings, // have the screen reader say where the nearest beam and rock are
    CanvasMenu, // open the course's menu
};

enum class FocusMove {
    None,
    FlightKeys, // to the first of "10 m/s/s", "Zero m/s/s" and "Restart" that is enabled
    HeadingBox, // to the heading box, its whole text selected so that typing replaces it
    NameBoxWithKey, // to the name box, which takes this key too
};

struct KeyAnswer
{
    KeyCommand command = KeyCommand::None;
    FocusMove focus = FocusMove::None;
    // No command and no focus move: the focused control (or the platform) has the key.
    bool LeftToControl() const { return command == KeyCommand::None && focus == FocusMove::None; }
    bool operator==(const KeyAnswer &) const = default;
};

KeyAnswer RouteKey(const KeyInput &input);

// The demonstration's keys, which work wherever its focus is while it is shown.
enum class DemonstrationCommand {
    None, // not the demonstration's key, or the focused button's own
    TogglePause, // Space: pause or continue
    Step, // the Right arrow: one move, then paused
    StartAgain, // Home
    Close, // Esc
};

// focusOnButton: one of the demonstration's buttons has the focus, and Space presses it.
DemonstrationCommand RouteDemonstrationKey(const KeyPress &press, bool focusOnButton);

// What the router calls the control table's control of that name; Window for a control that
// reads no key (a label, a picture) or a name the table has not.
KeyFocus KeyFocusOfControl(std::string_view name);

// The control FocusMove::FlightKeys goes to, by what the session has enabled now.
GameControl FlightKeysControl(const GameSession &session);

} // namespace astrodrift
