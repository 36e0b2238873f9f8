#pragma once

// Races written as route tokens (model/route_moves.h: T, C, R, L, H<deg>), flown through the
// model as the control bar flies them. Plain C++ beside the model: no Qt, no drawing.

#include "model/course.h"
#include "model/flight_state.h"
#include "model/race_rules.h"
#include "model/route_moves.h"
#include "model/time_step.h"

#include <optional>
#include <string>
#include <vector>

namespace astrodrift {

// Thirty starts spread along the three edges, ten each at the middle of each tenth of the edge
// (top, bottom, then left), so none is a start of the route table: the starts the planner's
// figures are measured on.
std::vector<StartPoint> ThirtyStarts();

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
