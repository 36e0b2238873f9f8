#include "key_router.h"

#include "control_table.h"

namespace astrodrift {
namespace {

bool IsButton(KeyFocus focus)
{
    switch (focus) {
    case KeyFocus::Coast:
    case KeyFocus::Thrust:
    case KeyFocus::TurnClockwise:
    case KeyFocus::TurnCounterClockwise:
    case KeyFocus::Restart:
    case KeyFocus::Exit:
    case KeyFocus::Help:
    case KeyFocus::InstructorInfo:
    case KeyFocus::StartGame:
    case KeyFocus::Ok:
    case KeyFocus::OtherButton:
        return true;
    default:
        return false;
    }
}

bool IsFlightButton(KeyFocus focus)
{
    return focus == KeyFocus::Coast || focus == KeyFocus::Thrust || focus == KeyFocus::TurnClockwise
        || focus == KeyFocus::TurnCounterClockwise;
}

bool IsTextControl(KeyFocus focus)
{
    return focus == KeyFocus::HeadingBox || focus == KeyFocus::NameBox
        || focus == KeyFocus::HelpText || focus == KeyFocus::OtherControl;
}

bool IsLetter(const KeyPress &press, char letter)
{
    return press.key == KeyName::Letter && press.letter == letter;
}

KeyAnswer Command(KeyCommand command)
{
    return {command, FocusMove::None};
}

KeyAnswer Focus(FocusMove move)
{
    return {KeyCommand::None, move};
}

// The keys that work wherever the focus is, text boxes too, with Ctrl or Alt held.
KeyAnswer ModifiedKey(const KeyInput &input)
{
    const KeyPress &press = input.press;
    const bool onlyCtrl = press.ctrl && !press.alt && !press.meta && !press.shift;
    const bool onlyAlt = press.alt && !press.ctrl && !press.meta && !press.shift;
    if (IsLetter(press, 'R') && (onlyCtrl || (onlyAlt && input.platformKeepsCtrlKeys)))
        return Command(KeyCommand::ReadState);
    if (IsLetter(press, 'E') && onlyCtrl)
        return Command(KeyCommand::DescribeSurroundings);
    // A Tab from the flight buttons would pass the turn buttons first, and from the intro
    // panel's buttons it would go round the whole window.
    if (IsLetter(press, 'H') && onlyCtrl && !input.platformKeepsCtrlKeys)
        return Focus(FocusMove::HeadingBox);
    return {};
}

// The flight keys and Enter, wherever the focus is outside the text boxes.
KeyAnswer GameKey(const KeyInput &input)
{
    const KeyPress &press = input.press;
    // While the race-complete panel is open, whatever is typed is the player's name: a letter
    // or digit goes into the name box and never flies the ship. The arrows still fly.
    const bool namePanelOpen
        = input.phase == GamePhase::RaceComplete || input.phase == GamePhase::CodeShown;
    if (namePanelOpen && press.printable)
        return Focus(FocusMove::NameBoxWithKey);
    if (press.key == KeyName::Up || IsLetter(press, 'W'))
        return Command(KeyCommand::Thrust);
    if (press.key == KeyName::Down || IsLetter(press, 'S'))
        return Command(KeyCommand::Coast);
    if (press.key == KeyName::Right || IsLetter(press, 'D'))
        return Command(KeyCommand::TurnClockwise);
    if (press.key == KeyName::Left || IsLetter(press, 'A'))
        return Command(KeyCommand::TurnCounterClockwise);
    // "Start Game" on the intro panel, whichever of its pages was last shown; "OK" when the
    // name is asked for.
    if (press.key == KeyName::Enter)
        return Command(KeyCommand::Enter);
    return {};
}

} // namespace

KeyAnswer RouteKey(const KeyInput &input)
{
    const KeyPress &press = input.press;
    if (press.ctrl || press.alt || press.meta)
        return ModifiedKey(input);
    // The Menu key opens the course's menu from every control but the text boxes, which have
    // menus of their own.
    if (press.key == KeyName::Menu)
        return IsTextControl(input.focus) ? KeyAnswer {} : Command(KeyCommand::CanvasMenu);
    switch (input.focus) {
    case KeyFocus::HeadingBox:
        // The box keeps every key it reads; Enter or Esc hands the focus back to the flight
        // keys.
        if (press.key == KeyName::Enter || press.key == KeyName::Escape)
            return Focus(FocusMove::FlightKeys);
        return {};
    case KeyFocus::NameBox:
        return press.key == KeyName::Enter ? Command(KeyCommand::PressOk) : KeyAnswer {};
    case KeyFocus::HelpText:
    case KeyFocus::OtherControl:
        return {};
    default:
        break;
    }
    if (IsButton(input.focus)) {
        // Enter on "Help" or "Instructor info" starts the game, as on the rest of the panel;
        // on any other button Enter and Space press that button.
        if (press.key == KeyName::Enter) {
            const bool introPage
                = input.focus == KeyFocus::Help || input.focus == KeyFocus::InstructorInfo;
            return introPage ? Command(KeyCommand::Enter) : KeyAnswer {};
        }
        // But for a space typed on a flight button while the name is asked for: that goes
        // into the name.
        const bool namePanelOpen
            = input.phase == GamePhase::RaceComplete || input.phase == GamePhase::CodeShown;
        if (press.key == KeyName::Space && !(IsFlightButton(input.focus) && namePanelOpen))
            return {};
    }
    return GameKey(input);
}

DemonstrationCommand RouteDemonstrationKey(const KeyPress &press, bool focusOnButton)
{
    if (press.ctrl || press.alt || press.meta)
        return DemonstrationCommand::None;
    switch (press.key) {
    case KeyName::Space:
        return focusOnButton ? DemonstrationCommand::None : DemonstrationCommand::TogglePause;
    case KeyName::Right:
        return DemonstrationCommand::Step;
    case KeyName::Home:
        return DemonstrationCommand::StartAgain;
    case KeyName::Escape:
        return DemonstrationCommand::Close;
    default:
        return DemonstrationCommand::None;
    }
}

KeyFocus KeyFocusOfControl(std::string_view name)
{
    const ControlRow *control = FindControl(name);
    if (control == nullptr)
        return KeyFocus::Window;
    if (control->role == ControlRole::TextArea)
        return KeyFocus::HelpText;
    if (!control->caption)
        return KeyFocus::Window;
    switch (*control->caption) {
    case GameControl::Coast:
        return KeyFocus::Coast;
    case GameControl::Thrust:
        return KeyFocus::Thrust;
    case GameControl::TurnClockwise:
        return KeyFocus::TurnClockwise;
    case GameControl::TurnCounterClockwise:
        return KeyFocus::TurnCounterClockwise;
    case GameControl::HeadingBox:
        return KeyFocus::HeadingBox;
    case GameControl::Restart:
        return KeyFocus::Restart;
    case GameControl::Exit:
        return KeyFocus::Exit;
    case GameControl::Help:
        return KeyFocus::Help;
    case GameControl::InstructorInfo:
        return KeyFocus::InstructorInfo;
    case GameControl::StartGame:
        return KeyFocus::StartGame;
    case GameControl::NameBox:
        return KeyFocus::NameBox;
    case GameControl::Ok:
        return KeyFocus::Ok;
    case GameControl::NameLabel:
        return KeyFocus::Window;
    }
    return KeyFocus::Window;
}

GameControl FlightKeysControl(const GameSession &session)
{
    for (GameControl control : {GameControl::Thrust, GameControl::Coast}) {
        if (session.Enabled(control))
            return control;
    }
    return GameControl::Restart;
}

} // namespace astrodrift
