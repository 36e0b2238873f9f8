#include "planner/bound.h"
#include "scoring/race_limits.h"

#include <gtest/gtest.h>

namespace astrodrift {
namespace {

// The checker reads the least race time without the planner; the planner's bound, which its
// own tests recompute over every start, must say the same.
TEST(RaceLimits, TheLeastRaceTimeIsThePlannersBoundAndTheLongestFillsTheStepLog)
{
    EXPECT_EQ(LeastRaceSeconds, LeastRaceTimeSeconds);
    EXPECT_EQ(LongestRaceSeconds, 499);
}

} // namespace
} // namespace astrodrift
