#pragma once

// Where things are, in words, for a player by ear: the nearest standing beam, the rock the ship
// is flying towards and the ship's place on its screen, from the flight record and the course.
// Distances are read as the read-outs read speeds: one world millimetre is 20 metres.

#include "model/course.h"
#include "model/flight_state.h"
#include "translations/translatable.h"

#include <optional>
#include <string>

namespace astrodrift {

// The visible area of one screen in world millimetres: the window's 9600 by 7330 twips at
// 56.7 twips to the millimetre.
inline constexpr double ScreenWidth = 9600 / 56.7;
inline constexpr double ScreenHeight = 7330 / 56.7;

// Metres of the read-outs per world millimetre.
inline constexpr double MetresPerWorldUnit = 20;

// The standing beam nearest to the ship, measured to the nearest point of the beam.
struct NearestBeam
{
    int Number = 0; // 1..7
    int HeadingDeg = 0; // 0..359, clockwise from up, from the ship to that point
    double Distance = 0; // world millimetres
    double DeltaX = 0; // world millimetres from the ship to that point, x right
    double DeltaY = 0; // y down
};

// None once every beam is broken.
std::optional<NearestBeam> FindNearestBeam(const FlightState &flight, const Course &course);

// The first rock outline the ship's straight path at its present velocity meets, as seconds
// from now; none when the ship stands still or no rock lies on its path.
std::optional<double> SecondsToRockAhead(const FlightState &flight, const Course &course);

// One or two sentences: "Nearest beam: beam 3, at 45 degrees, 340 metres. A rock ahead in 4
// seconds. On the left screen, near the bottom edge." The course is the fixed one.
std::string SurroundingsAnnouncement(const FlightState &flight,
                                     TranslateText translate = KeepEnglish);

} // namespace astrodrift
