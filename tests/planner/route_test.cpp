#include "planner/route.h"
#include "planner/search.h"
#include "tests/planner/replay.h"
#include "tests/support/routes.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace astrodrift {
namespace {

TEST(FlyTokens, FliesTheRecordRouteToItsKnownEnd)
{
    std::vector<std::string> tokens;
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves))
        tokens.push_back(RouteMoveToken(move));
    const RaceOutcome outcome = FlyTokens({41.75, 120}, tokens);
    EXPECT_TRUE(outcome.Clean());
    EXPECT_EQ(outcome.seconds, RecordRoute.expectedSeconds);
    EXPECT_EQ(outcome.fuel, RecordRoute.expectedFuel);
    EXPECT_EQ(TokenSeconds(tokens), RecordRoute.expectedSeconds);

    // Written as search moves and back, the route flies the same: turns of 15 and 30 degrees
    // stay turns and every other change a typed heading.
    const std::vector<std::string> again = MovesToTokens(TokensToMoves(tokens));
    const RaceOutcome outcomeAgain = FlyTokens({41.75, 120}, again);
    EXPECT_EQ(outcomeAgain.seconds, outcome.seconds);
    EXPECT_EQ(outcomeAgain.fuel, outcome.fuel);
    EXPECT_TRUE(outcomeAgain.Clean());
    // FlyTokens gives no count of explosions, so the route is flown once more with hits recorded.
    EXPECT_EQ(ReplayRace({41.75, 120}, again).explosions, 0);
}

// The replay ends with the race: moves after the last beam are counted, not flown.
TEST(FlyTokens, StopsAtTheLastBeam)
{
    std::vector<std::string> tokens;
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves))
        tokens.push_back(RouteMoveToken(move));
    // C and T take a second each and the turn R takes none, so these three tokens leave 2 seconds
    // over.
    tokens.insert(tokens.end(), {"C", "R", "T"});
    const RaceOutcome outcome = FlyTokens({41.75, 120}, tokens);
    EXPECT_TRUE(outcome.Clean());
    EXPECT_EQ(outcome.seconds, RecordRoute.expectedSeconds);
    EXPECT_EQ(outcome.fuel, RecordRoute.expectedFuel);
    EXPECT_EQ(outcome.secondsLeft, 2);
    EXPECT_EQ(outcome.refused, 0);
}

TEST(FlyTokens, RefusesAnUnknownToken)
{
    // The number after H must be there, lie below 360, have no sign and end the token. An empty
    // token is refused too, not skipped.
    for (const char *token : {"X", "H", "H360", "H-5", "H12a", ""})
        EXPECT_THROW(FlyTokens({41.75, 120}, {"T", token}), std::invalid_argument) << token;
}

TEST(MovesToTokens, WritesSmallTurnsAsTurnsAndOthersAsHeadings)
{
    // The ship points to 90 at first, so the first move needs no turn. From 105 to 75 is 30
    // degrees, written as two L; from 45 to 200 is 155, written as H200. The coast between them
    // leaves the heading alone.
    EXPECT_EQ(MovesToTokens({90, 105, 75, 45, CoastMove, 200, 90}),
              (std::vector<std::string> {"T", "R", "T", "L", "L", "T", "L", "L", "T", "C", "H200",
                                         "T", "H90", "T"}));
}

// The search's one-second step agrees with the model flown entry by entry.
TEST(Stepper, FollowsTheModelSecondBySecond)
{
    const std::vector<int> moves = SearchMoves(ParseRouteMoves(RecordRoute.moves));
    const std::vector<ShipState> states = Trajectory(StartState({41.75, 120}), moves);
    // Trajectory gives the start and then one state after each move. Stop here if the count is
    // off, since the loop below indexes the log by it.
    ASSERT_EQ(states.size(), moves.size() + 1);
    FlightState flight;
    Course course;
    StartFlightAt(flight, course, {41.75, 120});
    NoHits hits;
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves))
        FlyRouteMove(move, flight, course, hits);
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        // State 0 is the start, which the log keeps in entry 1, hence the offset of one.
        EXPECT_EQ(states[i].x, flight.StepLog[i + 1].PosX) << "second " << i;
        EXPECT_EQ(states[i].y, flight.StepLog[i + 1].PosY) << "second " << i;
    }
    EXPECT_EQ(states.back().mask, AllBeamsMask);
    EXPECT_EQ(states.back().fuel, RecordRoute.expectedFuel);
}

} // namespace
} // namespace astrodrift
