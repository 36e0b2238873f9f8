#pragma once

// The race's own rules, in one place: where a new game can start, a flight started at a chosen
// point, when every beam is broken and when the flight can go no further. The session, the
// control bar's moves, the planner and the route tools all ask here.

#include "model/course.h"
#include "model/flight_state.h"

#include <optional>
#include <string>
#include <vector>

namespace astrodrift {

// A start position, world millimetres.
struct StartPoint
{
    double x = 0;
    double y = 0;
};

// The edges a new game starts on, always on the left screen.
inline constexpr double TopEdgeY = 13;
inline constexpr double BottomEdgeY = 120;
inline constexpr double LeftEdgeX = 5;
inline constexpr double EdgeLowX = 3; // top and bottom edges: 3 <= x <= 158
inline constexpr double EdgeHighX = 158;
inline constexpr double EdgeLowY = 13; // left edge: 13 <= y <= 123
inline constexpr double EdgeHighY = 123;

// Empty when (x, y) lies on an edge a new game can start on; otherwise why not, in one line.
std::string WhyNotAStart(double x, double y);

// The start NewGame makes from these draws (two for the top edge, three otherwise).
// Empty, with the reason in why, when the draws cannot make a start.
std::optional<StartPoint> StartFromDraws(const std::vector<double> &draws, std::string &why);

// A new game as NewGame leaves it, moved to start.
void StartFlightAt(FlightState &flight, Course &course, StartPoint start);

// Every beam is broken: the race-complete panel opens.
bool RaceIsComplete(const FlightState &flight);
// The race is decided: the ship crashed or every beam is broken.
bool RaceIsOver(const FlightState &flight);
// No move is left to make: the race is over or the step log is full.
bool FlightIsOver(const FlightState &flight);

} // namespace astrodrift
