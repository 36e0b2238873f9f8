/*
 * Flies a recorded route through the model without drawing and checks where it ends: the time, the
 * fuel, the broken beams and the absence of a crash. Both route tests call StartRoute first, which
 * puts the flight and course in their starting state, and then pass the moves on, all at once
 * through FlyRoute or singly through FlyRouteMove. RecordingHits collects what the hit tests
 * report on the way. The last test covers only the parser that turns route text into moves.
 */
#include "model/course.h"
#include "model/flight_state.h"
#include "model/time_step.h"
#include "tests/model/recording_hits.h"
#include "tests/support/routes.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <vector>

namespace astrodrift {
namespace {

using Kind = RouteMove::Kind;

TEST(RecordRoute, BreaksAllSevenBeamsWithoutTouchingARock)
{
    FlightState flight;
    Course course;
    StartRoute(RecordRoute, flight, course);
    EXPECT_EQ(flight.StepLog[1].PosX, 41.75);
    EXPECT_EQ(flight.StepLog[1].PosY, 120);

    RecordingHits hits;
    FlyRoute(RecordRoute, flight, course, hits);

    EXPECT_EQ(ElapsedSeconds(flight), RecordRoute.expectedSeconds);
    // The literal pins the time itself; the line above alone would still pass if the route and its
    // expected value changed together.
    EXPECT_EQ(ElapsedSeconds(flight), 73);
    EXPECT_EQ(flight.Fuel, RecordRoute.expectedFuel);
    EXPECT_FALSE(flight.Crashed);
    EXPECT_EQ(hits.Explosions(), 0);
    EXPECT_EQ(flight.BeamsBroken, flight.BeamCount);
    // A set, because one beam can be reported at several sample points.
    std::set<int> erased;
    for (const auto &e : hits.events)
        erased.insert(e.beam);
    EXPECT_EQ(erased, (std::set<int> {1, 2, 3, 4, 5, 6, 7}));
    for (int k = 1; k <= CourseBeamCount; ++k)
        EXPECT_FALSE(flight.BeamActive[k]) << "beam " << k;
}

// The route's time is a record only if the race is not complete a move earlier.
TEST(RecordRoute, BreaksTheLastBeamInItsLastMoveAndUsesEveryKindOfMove)
{
    const std::vector<RouteMove> moves = ParseRouteMoves(RecordRoute.moves);
    std::set<Kind> kinds;
    for (const RouteMove &move : moves)
        kinds.insert(move.kind);
    EXPECT_EQ(kinds.size(), 5u) << "thrust, coast, both turns and a typed heading";

    FlightState flight;
    Course course;
    StartRoute(RecordRoute, flight, course);
    RecordingHits hits;
    int beamsBeforeLastSecond = -1;
    for (const RouteMove &move : moves) {
        // Only a thrust or a coast flies a second, so turns after it leave the count alone. The
        // loop ends with the count from just before the last flown second: 6 of the 7 beams.
        if (move.kind == Kind::Thrust || move.kind == Kind::Coast)
            beamsBeforeLastSecond = flight.BeamsBroken;
        FlyRouteMove(move, flight, course, hits);
    }
    EXPECT_EQ(beamsBeforeLastSecond, CourseBeamCount - 1);
    EXPECT_EQ(flight.BeamsBroken, CourseBeamCount);
}

TEST(RouteMoves, ReadTheTokensAndRejectAnyOther)
{
    const std::vector<RouteMove> moves = ParseRouteMoves(" T C\nR\tL H0 H359  ");
    ASSERT_EQ(moves.size(), 6u);
    EXPECT_EQ(moves[0].kind, Kind::Thrust);
    EXPECT_EQ(moves[1].kind, Kind::Coast);
    EXPECT_EQ(moves[2].kind, Kind::TurnClockwise);
    EXPECT_EQ(moves[3].kind, Kind::TurnCounterClockwise);
    EXPECT_EQ(moves[4].kind, Kind::Heading);
    EXPECT_EQ(moves[4].heading, 0);
    EXPECT_EQ(moves[5].heading, 359);
    EXPECT_TRUE(ParseRouteMoves("").empty());
    // H360 is one past the largest heading, and signs, trailing letters and lower case are refused
    // too.
    for (const char *bad : {"X", "TT", "H", "H360", "H-1", "H9x", "h90", "H+5"})
        EXPECT_THROW(ParseRouteMoves(bad), std::invalid_argument) << bad;
}

} // namespace
} // namespace astrodrift
