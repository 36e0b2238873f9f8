#pragma once

// The moves of a flight written as text, one token per move, so that a route can be kept as
// readable data, replayed and printed:
//   T     thrust: one second with the engine on (0.5 mm/s^2, one unit of fuel)
//   C     coast: one second with the engine off
//   R     turn clockwise 15 degrees
//   L     turn counter-clockwise 15 degrees
//   H135  typed heading, whole degrees 0..359
// and FlyRouteMove, the one function that makes a move on the model: the control bar, the
// planner's search, every replay and the demonstration all make their moves through it.

#include "course.h"
#include "flight_state.h"
#include "time_step.h"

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

// A thrust or a coast: one second of flight. Turns and typed headings take no time.
inline bool IsTimed(const RouteMove &move)
{
    return move.kind == RouteMove::Kind::Thrust || move.kind == RouteMove::Kind::Coast;
}

// Splits whitespace-separated tokens into moves; a token it does not know throws
// std::invalid_argument naming it.
std::vector<RouteMove> ParseRouteMoves(std::string_view moves);

// The token of one move, as ParseRouteMoves reads it.
std::string RouteMoveToken(const RouteMove &move);

// What a face draws around a move that FlyRouteMove makes. The control bar's drawing
// (move/move.cpp) is one; a replay whose pictures nobody looks at passes none.
class MoveSides
{
public:
    virtual ~MoveSides() = default;
    // The move will be made: a thrust or a coast has marked the engine in the current entry, and
    // nothing else has changed yet (heading, fuel and position are as they were).
    virtual void BeforeMove(const FlightState &flight, const RouteMove &move) = 0;
    // The move is made: a second flown, or the heading changed where the ship stands.
    virtual void AfterMove(const FlightState &flight, const RouteMove &move) = 0;
};

// Makes one move on the flight, as the control bar does: a thrust marks the engine and takes one
// unit of fuel before its second is flown through AdvanceOneSecond, a coast marks the engine off
// and flies its second, a turn or a typed heading (0..359) changes the heading and takes no time.
// A thrust or coast with a full step log, a thrust with no fuel left or a heading outside
// 0..359 is refused: it changes nothing, tells sides nothing and returns false.
bool FlyRouteMove(const RouteMove &move, FlightState &flight, const Course &course,
                  HitOperations &hits, MoveSides *sides = nullptr);

} // namespace astrodrift
