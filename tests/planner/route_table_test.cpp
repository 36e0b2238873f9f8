#include "planner/bound.h"
#include "planner/route.h"
#include "planner/route_table.h"
#include "tests/planner/replay.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace astrodrift {
namespace {

// Every entry is a clean full race from its start, the last beam breaking in its last second,
// with the time and fuel it states, and no faster than the bound there.
TEST(RouteTable, EveryEntryReplaysClean)
{
    ASSERT_FALSE(RouteTable().empty());
    for (const TableRoute &entry : RouteTable()) {
        const StartPoint start {entry.x, entry.y};
        SCOPED_TRACE(testing::Message() << "start " << entry.x << ", " << entry.y);
        EXPECT_EQ(WhyNotAStart(entry.x, entry.y), "");
        ExpectACleanFullRace(ReplayRace(start, ParseRouteMoves(entry.moves)), entry.seconds,
                             entry.fuel);
        EXPECT_GE(entry.seconds, LeastRaceTime());
    }
}

// The bound is below every route found, at many starts along all three edges (every fourth
// entry, so that the test stays quick under the sanitizers).
TEST(RouteTable, NoEntryIsFasterThanTheBoundAtItsStart)
{
    const auto table = RouteTable();
    for (std::size_t i = 0; i < table.size(); i += 4)
        EXPECT_GE(table[i].seconds, RaceTimeBound({table[i].x, table[i].y}))
            << table[i].x << ", " << table[i].y;
}

// The planner repairs the nearest entries for a start, so no start may lie far from one.
TEST(RouteTable, CoversEachEdgeEndToEnd)
{
    std::map<int, std::vector<double>> along; // by edge: top, bottom, left
    for (const TableRoute &entry : RouteTable()) {
        if (entry.y == TopEdgeY)
            along[0].push_back(entry.x);
        if (entry.y == BottomEdgeY)
            along[1].push_back(entry.x);
        if (entry.x == LeftEdgeX)
            along[2].push_back(entry.y);
    }
    const double ends[3][2] = {{EdgeLowX, EdgeHighX}, {EdgeLowX, EdgeHighX}, {EdgeLowY, EdgeHighY}};
    for (int edge = 0; edge < 3; ++edge) {
        std::vector<double> &v = along[edge];
        ASSERT_GE(v.size(), 2u) << "edge " << edge;
        std::sort(v.begin(), v.end());
        EXPECT_LE(v.front() - ends[edge][0], 2.5) << "edge " << edge;
        EXPECT_LE(ends[edge][1] - v.back(), 2.5) << "edge " << edge;
        for (std::size_t i = 1; i < v.size(); ++i)
            EXPECT_LE(v[i] - v[i - 1], 5.0) << "edge " << edge << " at " << v[i];
    }
}

} // namespace
} // namespace astrodrift
