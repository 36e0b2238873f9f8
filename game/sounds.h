#pragma once

// What the game plays after each action, for a player by ear: a short sound for each event of
// the move, and a beacon tone that points to the nearest standing beam. Decided here from the
// session's news, so the page and the window play the same; how a sound is made (Web Audio,
// Qt Multimedia) is each face's own.

#include "model/flight_state.h"
#include "translations/translatable.h"

#include <optional>
#include <string>
#include <vector>

namespace astrodrift {

struct GameNews;

enum class GameSound {
    Engine, // a second flown with the engine on
    BeamBroken,
    Crash,
    RaceEnd, // the race-complete panel opened
};

// The sounds of one action, in the order they are played; none for a turn, a coast or a new
// game.
std::vector<GameSound> SoundsAfter(const GameNews &news);

// The beacon after a second flown: a tone from the direction of the nearest standing beam.
struct Beacon
{
    double Pan = 0; // -1 left .. 1 right: the beam's direction across the screen
    double Pitch = 0; // 0 far .. 1 at the beam: higher as the ship comes nearer
};

// None after anything but a second flown, and once every beam is broken.
std::optional<Beacon> BeaconAfter(const GameNews &news, const FlightState &flight);

// The listener's switches, beside the game's own controls in each face (the canvas menu, the
// bar beside the page's game). They hold for the session only.
enum class ListeningSwitch {
    Speak, // the game's own voice says what the screen reader would; off at the start
    Sounds, // the event sounds; on at the start unless the system asks for less
    Beacon, // the beacon tone; off at the start
    LongMoves, // each move says the whole read-outs; off at the start
};

// The switch's label, in the language translate speaks.
std::string SwitchLabel(ListeningSwitch which, TranslateText translate = KeepEnglish);

} // namespace astrodrift
