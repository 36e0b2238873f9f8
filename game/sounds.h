#pragma once

// What the game plays after each action, for a player by ear: a short sound for each event of
// the move, and a beacon tone that points to the nearest standing beam. Decided here from the
// session's news, so the page and the window play the same; how a sound is made (Web Audio,
// Qt Multimedia) is each face's own.

#include "model/flight_state.h"

#include <optional>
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

} // namespace astrodrift
