#pragma once

// Races written as route tokens (model/route_moves.h: T, C, R, L, H<deg>), flown through the
// model as the control bar flies them. Plain C++ beside the model: no Qt, no drawing.

#include "model/course.h"
#include "model/flight_state.h"
#include "model/route_moves.h"
#include "model/time_step.h"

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

// Thirty starts spread along the three edges, ten each at the middle of each tenth of the edge
// (top, bottom, then left), so none is a start of the route table: the starts the planner's
// figures are measured on.
std::vector<StartPoint> ThirtyStarts();

// A new game as NewGame leaves it, moved to start.
void StartFlightAt(FlightState &flight, Course &course, StartPoint start);

// What flying a list of tokens came to.
struct RaceOutcome
{
    bool crashed = false;
    int beamsBroken = 0;
    int seconds = 0;
    int fuel = 0;
    int secondsLeft = 0; // thrusts and coasts after the race ended, which were not flown
    int refused = 0; // moves FlyRouteMove refused (a thrust with no fuel left, a full step log)
    bool Clean() const { return !crashed && beamsBroken == CourseBeamCount; }
};

// One move per token, each read by ParseRouteMoves. Throws std::invalid_argument on a token
// that is not exactly one move.
std::vector<RouteMove> ParseRouteTokens(const std::vector<std::string> &tokens);

// The replay of a route: a new game moved to start, then every move through FlyRouteMove,
// stopping at a crash or when the last beam breaks.
RaceOutcome ReplayRoute(StartPoint start, const std::vector<RouteMove> &moves, HitOperations &hits);
// The same for tokens; throws std::invalid_argument on a token it does not know, before anything
// is flown.
RaceOutcome FlyTokens(StartPoint start, const std::vector<std::string> &tokens);

// Flies one token as the control bar does (FlyRouteMove), with no drawing.
void FlyToken(const std::string &token, FlightState &flight, const Course &course);

// Seconds of flight the tokens take (one per T or C).
int TokenSeconds(const std::vector<std::string> &tokens);

} // namespace astrodrift
