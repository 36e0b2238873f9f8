#pragma once

// The planner's replay (ReplayRoute) with the rock hits counted, for the tests of planned races
// and of the route table.

#include "model/route_moves.h"
#include "planner/route.h"
#include "tests/model/recording_hits.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace astrodrift {

inline void PrintTo(const StartPoint &start, std::ostream *out)
{
    *out << "(" << start.x << ", " << start.y << ")";
}

struct Replay : RaceOutcome
{
    int explosions = 0;
};

inline Replay ReplayRace(StartPoint start, const std::vector<RouteMove> &moves)
{
    RecordingHits hits;
    Replay replay {ReplayRoute(start, moves, hits)};
    replay.explosions = hits.Explosions();
    return replay;
}

inline Replay ReplayRace(StartPoint start, const std::vector<std::string> &tokens)
{
    return ReplayRace(start, ParseRouteTokens(tokens));
}

// Every beam broken, no rock touched, the last beam in the last second, nothing refused, and the
// time and fuel the race claims.
inline void ExpectACleanFullRace(const Replay &replay, int seconds, int fuel)
{
    EXPECT_FALSE(replay.crashed);
    EXPECT_EQ(replay.explosions, 0);
    EXPECT_EQ(replay.beamsBroken, CourseBeamCount);
    EXPECT_EQ(replay.secondsLeft, 0);
    EXPECT_EQ(replay.refused, 0);
    EXPECT_EQ(replay.seconds, seconds);
    EXPECT_EQ(replay.fuel, fuel);
}

} // namespace astrodrift
