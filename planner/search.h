#pragma once

// A beam search over whole seconds, shared by the planner (one core, a narrow beam that follows
// a known route) and the offline tool that builds the route table (a wide beam and a map of the
// way still to go). Every move is flown through the model's own AdvanceOneSecond, so a route
// it returns replays exactly.

#include "model/course.h"
#include "model/flight_state.h"
#include "route.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace astrodrift {

inline constexpr int AllBeamsMask = (1 << CourseBeamCount) - 1;
// A search move: CoastMove, or the heading in degrees (0..359) of a thrust.
inline constexpr int CoastMove = -1;

// The flight between moves: what the next second depends on.
struct ShipState
{
    double x = 0, y = 0; // millimetres
    double vx = 0, vy = 0; // millimetres per second
    double headingRad = 0;
    int headingDeg = 90;
    int mask = 0; // bit k - 1 set once beam k is broken
    int fuel = StartingFuel;
};

ShipState StartState(StartPoint start);

// Flies one second from a state through the model's FlyRouteMove, as the control bar would: a
// typed heading, when the thrust's differs, then the thrust or coast. Holds one flight and the
// course, so a search reuses them instead of building a 500-entry step log for every move.
class Stepper
{
public:
    Stepper();
    // False when the second crashes or the move is refused (a thrust with no fuel left); next
    // is then unspecified.
    bool Step(const ShipState &from, int move, ShipState &next);

private:
    FlightState flight_;
    Course course_;
};

struct BeamSearchSettings
{
    int width = 200; // states kept after each second
    int maxSeconds = 200;
    double positionCell = 0.5; // states in the same cell of position (mm), velocity (mm/s) and
    double velocityCell = 0.25; // broken beams are merged, the better kept
    // Once this is true (set from another thread), the search ends at its next second.
    const std::atomic<bool> *stop = nullptr;
};

// Lower is better: an estimate of the seconds still needed from a state reached at second.
using StateEstimate = std::function<double(const ShipState &state, int second)>;
// The moves tried from a state reached at second.
using MoveChoice = std::function<void(const ShipState &state, int second, std::vector<int> &moves)>;

struct FoundRoute
{
    std::vector<int> moves; // one per second
    int fuel = 0;
};

// The first second at which some state has broken every beam ends the search; of those, the
// one with most fuel left wins. Empty when the beam dies out or runs out of seconds, or when a
// stop is requested.
std::optional<FoundRoute> BeamSearch(const ShipState &start, const BeamSearchSettings &settings,
                                     const StateEstimate &estimate, const MoveChoice &choose);

// Writes search moves as tokens from the start heading of 90 degrees: a change of 15 or 30
// degrees as turns, any other as a typed heading; a thrust at the present heading needs none.
std::vector<std::string> MovesToTokens(const std::vector<int> &moves);
// The inverse, for routes kept as moves or as tokens (each read by ParseRouteMoves; an unknown
// token throws std::invalid_argument).
std::vector<int> SearchMoves(const std::vector<RouteMove> &route);
std::vector<int> TokensToMoves(const std::vector<std::string> &tokens);

// The states a list of moves passes through, the start first; stops early at a crash.
std::vector<ShipState> Trajectory(const ShipState &start, const std::vector<int> &moves);

} // namespace astrodrift
