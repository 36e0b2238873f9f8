#pragma once

// The moves of a flight written as text, one token per move, so that a route can be kept as
// readable data, replayed and printed:
//   T     thrust: one second with the engine on (0.5 mm/s^2, one unit of fuel)
//   C     coast: one second with the engine off
//   R     turn clockwise 15 degrees
//   L     turn counter-clockwise 15 degrees
//   H135  typed heading, whole degrees 0..359

#include <string>
#include <string_view>
#include <vector>

namespace astrodrift {

struct RouteMove
{
    enum class Kind { Thrust, Coast, TurnClockwise, TurnCounterClockwise, Heading };
    Kind kind;
    int heading = 0; // degrees, for Kind::Heading only

    friend bool operator==(const RouteMove &, const RouteMove &) = default;
};

// Splits whitespace-separated tokens into moves; a token it does not know throws
// std::invalid_argument naming it.
std::vector<RouteMove> ParseRouteMoves(std::string_view moves);

// The token of one move, as ParseRouteMoves reads it.
std::string RouteMoveToken(const RouteMove &move);

} // namespace astrodrift
