#pragma once

// What a face shows after one command, taken in one piece: the phase, every control's caption
// and enabled state, the read-outs, the two panels, the explosion, where the focus is to go and
// the news of what changed. A face shows the snapshot instead of asking the session for each
// piece in turn, so both faces read the same answer. Taking one never changes the session.

#include "game/game_session.h"
#include "game/help_pages.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace astrodrift {

// Every control the session writes a caption or an enabled state for, in GameControl's order.
inline constexpr std::array AllGameControls = {
    GameControl::Coast,
    GameControl::Thrust,
    GameControl::TurnClockwise,
    GameControl::TurnCounterClockwise,
    GameControl::HeadingBox,
    GameControl::Restart,
    GameControl::Exit,
    GameControl::Help,
    GameControl::InstructorInfo,
    GameControl::StartGame,
    GameControl::NameLabel,
    GameControl::NameBox,
    GameControl::Ok,
};
static_assert(static_cast<std::size_t>(AllGameControls.back()) + 1 == AllGameControls.size(),
              "AllGameControls lists every control, in GameControl's order");

// The focus wish as the page's script names it: "" to keep the focus, "StartGame", "Thrust",
// "NameBox", "NameBoxUnlessTypingHeading".
std::string_view FocusWishName(FocusWish wish);

// One control as a face shows it.
struct ShownControl
{
    std::string Caption; // UTF-8, in the reader's language; empty for the turn arrows
    bool Enabled = true;
};

struct FaceSnapshot
{
    GamePhase Phase = GamePhase::Intro;
    std::string_view PhaseName; // "intro", "flying"…, as PhaseName writes it

    // By GameControl: Controls[static_cast<int>(GameControl::Thrust)]; see Control.
    std::array<ShownControl, AllGameControls.size()> Controls;
    const ShownControl &Control(GameControl control) const
    {
        return Controls[static_cast<std::size_t>(control)];
    }

    // The read-outs, as the control bar shows them.
    std::string Velocity; // "Velocity: 10 m/s at 90°"
    std::string Time; // "Time: 12s"
    std::string Fuel; // "Fuel: 188"
    std::string Heading; // the heading box's text, "90°"
    std::string HeadingReadout; // "Heading: 90°", for a face that shows it in a label
    std::string Limit; // why thrust and coast are off when the step log is full; else empty

    bool IntroPanelOpen = false;
    HelpBoxLayout HelpBox; // where the intro panel's box sits and the page it shows

    bool RaceCompletePanelOpen = false;
    std::string RaceMessage;
    std::string Rating;
    std::string Name; // the name box, UTF-8
    std::string CodeLabel; // "Your Code is: " and the code
    std::string Code; // empty until a code is made

    std::optional<ExplosionSpot> Explosion;
    bool FlightHasEnded = false; // a crash, the race complete or a full step log

    FocusWish Focus = FocusWish::Keep; // the news's wish, where the face moves the focus
    GameNews News; // what the command changed
};

// The snapshot of what session shows now, after the command whose news is news.
FaceSnapshot TakeSnapshot(const GameSession &session, const GameNews &news);

} // namespace astrodrift
