#pragma once

// Flying the sample routes (samples/record_route.h) in the tests: the model tests call
// FlyRoute, the window tests turn each move into the matching button press or typed heading.

#include "model/course.h"
#include "model/flight_state.h"
#include "model/route_moves.h"
#include "model/time_step.h"
#include "samples/record_route.h"
#include "tests/support/scripted_random.h"

#include <string_view>
#include <vector>

namespace astrodrift {

// Starts a new game at the route's start position.
inline void StartRoute(const Route &route, FlightState &flight, Course &course)
{
    ScriptedRandom random(route.startDraws);
    NewGame(flight, course, random);
}

// Flies all of the route's moves from wherever the flight stands.
inline void FlyRoute(const Route &route, FlightState &flight, const Course &course,
                     HitOperations &hits)
{
    for (const RouteMove &move : ParseRouteMoves(route.moves))
        FlyRouteMove(move, flight, course, hits);
}

} // namespace astrodrift
