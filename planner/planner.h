#pragma once

// A fast flight from any start, the quickest we know: the nearest routes of the table,
// repaired for the exact start by a short search that follows each of them.

#include "route.h"
#include "search.h"

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace astrodrift {

struct PlannedRace
{
    std::vector<std::string> moves; // tokens; flown from the start they make a clean full race
    int seconds = 0;
    int fuel = 0; // left at the end
};

struct FollowSettings
{
    int width = 110; // states the search keeps each second
    double positionWeight = 1.0; // seconds per millimetre off the followed route
    double velocityWeight = 2.0; // seconds per mm/s off its velocity
    int window = 15; // seconds either side of the present one where the route is matched
    int headingSpread = 30; // degrees either side of the route's heading tried, in steps of 5
    const std::atomic<bool> *stop = nullptr; // see BeamSearchSettings
};

// A clean full race from start that follows the reference route (flown from referenceStart),
// or nothing if the search finds none.
std::optional<FoundRoute> FollowRoute(StartPoint start, StartPoint referenceStart,
                                      const std::vector<int> &reference,
                                      const FollowSettings &settings = {});

// The table routes the planner follows from a start: the nearest few, and the fastest few within
// a reach (mm) along the same edge when they are faster than the nearest.
inline constexpr std::size_t NearestRoutes = 2;
inline constexpr std::size_t FastRoutes = 1;
inline constexpr double FastRouteReach = 12;

// Thrown by PlanRace once stop is set: nobody waits for the race any more.
struct PlanningStopped : std::runtime_error
{
    PlanningStopped()
        : std::runtime_error("planning stopped")
    {
    }
};

// The planned race for a start on an edge. Throws std::invalid_argument for a position that is
// no start (see WhyNotAStart), and PlanningStopped when stop (if given) is set, from another
// thread, before it is done.
PlannedRace PlanRace(StartPoint start, const std::atomic<bool> *stop = nullptr);

} // namespace astrodrift
