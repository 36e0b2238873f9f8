/*
 * Drives a FlightState through its free functions and compares the results exactly. NewGame takes
 * its start from scripted draws, turns change the heading, AdvanceOneSecond moves on to a new log
 * entry, and CourseAngle and SpeedReadout turn velocities into whole numbers. The heading is kept
 * twice, in degrees on the flight and in radians in the current log entry, so the turning tests
 * check both.
 */
#include "model/course.h"
#include "model/flight_state.h"
#include "model/rounding.h"
#include "model/time_step.h"
#include "tests/model/recording_hits.h"
#include "tests/support/scripted_random.h"
#include "tests/support/start_draws.h"

#include <gtest/gtest.h>
#include <vector>

namespace astrodrift {
namespace {

TEST(NewGame, ResetsAFlownFlightToAFreshStart)
{
    FlightState flight;
    Course course;
    ScriptedRandom random(TopEdgeStart);
    // The second start is on another edge than the first, so a position left over from the first
    // game would show.
    random.Append(LeftEdgeStart); // for the second game
    NewGame(flight, course, random);
    RecordingHits hits;
    SetHeading(flight, 180);
    for (int i = 0; i < 30; ++i)
        AdvanceOneSecond(flight, course, ThrustAcceleration, hits);
    // These fields are set by hand, so the reset is tested whatever the thirty seconds of flight
    // did to them.
    flight.Fuel = 3;
    flight.Crashed = true;
    flight.ViewOffset = RightScreenOffset;
    flight.BeamActive[4] = false;
    flight.BeamsBroken = 1;
    flight.Now().EngineOn = true;
    // A new game starts on entry 1, so its flag is set too. Clearing the entry that was current
    // before the reset would not be enough.
    flight.StepLog[1].EngineOn = true;

    NewGame(flight, course, random);

    EXPECT_EQ(flight.StepIndex, 1);
    EXPECT_EQ(ElapsedSeconds(flight), 0);
    EXPECT_EQ(flight.StepLog[1].PosX, 5);
    // The draw of 0.5 puts the ship halfway down the left edge, at 13 + 55 = 68.
    EXPECT_EQ(flight.StepLog[1].PosY, static_cast<double>(13.0f + 110.0f * 0.5f));
    EXPECT_EQ(flight.HeadingDeg, 90);
    EXPECT_EQ(flight.StepLog[1].HeadingRad, Pi / 2);
    EXPECT_FALSE(flight.StepLog[1].EngineOn);
    EXPECT_EQ(flight.VelX, 0);
    EXPECT_EQ(flight.VelY, 0);
    EXPECT_EQ(SpeedReadout(flight), 0);
    EXPECT_EQ(CourseAngle(flight.VelX, flight.VelY), 0);
    EXPECT_EQ(flight.Fuel, StartingFuel);
    EXPECT_EQ(flight.RockCount, 9);
    EXPECT_EQ(flight.BeamCount, 7);
    EXPECT_EQ(flight.BeamsBroken, 0);
    EXPECT_FALSE(flight.Crashed);
    EXPECT_EQ(flight.ViewOffset, 0);
    for (int k = 1; k <= CourseBeamCount; ++k)
        EXPECT_TRUE(flight.BeamActive[k]) << "beam " << k;
    // Two games have used up exactly the two scripted starts.
    EXPECT_EQ(random.Remaining(), 0u);
}

// Computes the expected coordinate in float and widens it only at the end, so that it can be
// compared for equality with a position worked out in single precision.
double Single(double draw, float base, float span)
{
    return static_cast<double>(base + span * static_cast<float>(draw));
}

struct StartCase
{
    const char *what;
    std::vector<double> draws; // exactly the draws NewGame must take
    double x, y;
};

// The draws are compared and scaled in single precision: 0.299999999 and 0.599999999 are below
// 0.3 and 0.6 as doubles but round to 0.3f and 0.6f, so they choose the next branch.
TEST(NewGame, StartEdgeAndCoordinateComeFromTheDrawsInSinglePrecision)
{
    // A first draw below 0.3 chooses the top, where the next draw gives x = 3 + 155 * draw.
    // Otherwise a second draw below 0.6 chooses the bottom, with x found the same way, and the
    // rest go to the left edge with y = 13 + 110 * draw. The top therefore takes two draws and the
    // others three: {0.3, 0.6, 0.37} ends at x 5 and y about 53.7.
    const StartCase cases[] = {
        {"top, lowest draws", {0.0, 0.0}, 3, 13},
        {"top", {0.29999998, 0.37}, Single(0.37, 3, 155), 13},
        {"top, a draw that rounds up to 1", {0.1, 0.99999999}, 158, 13},
        {"bottom at the top's boundary", {0.3, 0.0, 0.37}, Single(0.37, 3, 155), 120},
        {"bottom, single-precision boundary", {0.299999999, 0.59999998, 0.5}, 80.5, 120},
        {"left at the bottom's boundary", {0.3, 0.6, 0.37}, 5, Single(0.37, 13, 110)},
        {"left, single-precision boundary", {0.5, 0.599999999, 0.0}, 5, 13},
        {"left, highest draws", {0.9999, 0.9999, 0.99999999}, 5, 123},
    };
    // The single-precision sum is not the double one, so the cases above tell them apart.
    ASSERT_NE(Single(0.37, 3, 155), 3 + 155 * 0.37);
    ASSERT_NE(Single(0.37, 13, 110), 13 + 110 * 0.37);
    for (const StartCase &c : cases) {
        SCOPED_TRACE(c.what);
        FlightState flight;
        Course course;
        std::vector<double> draws = c.draws;
        draws.push_back(0.5); // must be left for whoever draws next
        ScriptedRandom random(draws);
        NewGame(flight, course, random);
        EXPECT_EQ(flight.StepLog[1].PosX, c.x);
        EXPECT_EQ(flight.StepLog[1].PosY, c.y);
        // Just the spare draw is left, so NewGame took neither more nor fewer than the case lists.
        EXPECT_EQ(random.Remaining(), 1u);
    }
}

struct TurnCase
{
    int from;
    void (*turn)(FlightState &);
    int to;
};

TEST(Turning, StepsFifteenDegreesAndWrapsAroundNorth)
{
    // Results wrap into 0 to 359: 10 - 15 = -5 becomes 355, and 359 + 15 = 374 becomes 14.
    // Headings need not be multiples of 15, and a turn does not snap them to one.
    const TurnCase cases[] = {
        {0, TurnCounterClockwise, 345},  {345, TurnClockwise, 0},
        {90, TurnClockwise, 105},        {90, TurnCounterClockwise, 75},
        {10, TurnCounterClockwise, 355}, {15, TurnCounterClockwise, 0},
        {350, TurnClockwise, 5},         {359, TurnClockwise, 14},
    };
    for (const TurnCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
        FlightState flight;
        SetHeading(flight, c.from);
        c.turn(flight);
        EXPECT_EQ(flight.HeadingDeg, c.to);
        // The order of multiplying and dividing matters for exact equality, since another order
        // could round to a different last bit.
        EXPECT_EQ(flight.Now().HeadingRad, c.to * Pi / 180);
    }
}

TEST(Turning, TwentyFourTurnsEitherWayComeBackToTheStartingHeading)
{
    for (auto turn : {TurnClockwise, TurnCounterClockwise}) {
        FlightState flight;
        // Starting at 7 shows that the full circle of 24 * 15 = 360 degrees keeps an odd heading,
        // and the check inside the loop shows that no earlier turn returns to it.
        SetHeading(flight, 7);
        for (int i = 0; i < 24; ++i) {
            turn(flight);
            if (i < 23) {
                EXPECT_NE(flight.HeadingDeg, 7);
            }
        }
        EXPECT_EQ(flight.HeadingDeg, 7);
        EXPECT_EQ(flight.Now().HeadingRad, 7 * Pi / 180);
    }
}

TEST(Turning, ChangesOnlyTheCurrentEntrysHeading)
{
    FlightState flight;
    Course course;
    ScriptedRandom random(TopEdgeStart);
    NewGame(flight, course, random);
    RecordingHits hits;
    // One second of coasting makes entry 2 the current one, so the turns that follow must leave
    // entry 1 alone.
    AdvanceOneSecond(flight, course, CoastAcceleration, hits);
    TurnClockwise(flight);
    SetHeading(flight, 359);
    EXPECT_EQ(flight.StepLog[1].HeadingRad, Pi / 2) << "the heading the ship left entry 1 with";
    EXPECT_EQ(flight.StepLog[2].HeadingRad, 359 * Pi / 180);
    EXPECT_EQ(flight.HeadingDeg, 359);
    // The one elapsed second comes from coasting. Turning costs neither time nor fuel.
    EXPECT_EQ(ElapsedSeconds(flight), 1);
    EXPECT_EQ(flight.Fuel, StartingFuel);
}

struct AngleCase
{
    double vx, vy;
    int degrees;
};

TEST(CourseAngle, ReadsWholeDegreesClockwiseFromUp)
{
    // The angle of the slope vy / vx is rounded first, then 90 is added for motion to the right or
    // 270 for motion to the left. For (0.5, 1) that is 63 + 90 = 153, and for (-0.5, 1) it is -63
    // + 270 = 207. A ship at rest is a case of its own and reads 0, while a tiny sideways drift
    // alone reads 180.
    const AngleCase cases[] = {
        {0, 0, 0},
        {0.5, 0, 90},
        {0, 1, 180},
        {0.5, 1, 153},
        {-0.5, -0.5, 315},
        {0, -1, 0},
        {-1, 0, 270},
        {1, -1, 45},
        {1, 1, 135},
        {-1, 1, 225},
        {-0.5, 1, 207},
        // Slopes whose angle comes out exactly 22.5 and 0.5 degrees: ties go to even.
        {1, 0x1.a827999fcef2ap-2, 112},
        {-1, -0x1.a827999fcef2ap-2, 292},
        {1, 0x1.1df645e10066ap-7, 90},
        // Below 0.00001 sideways the course counts as vertical, even with no vertical speed.
        {0.000009, -1, 0},
        {-0.000009, 1, 180},
        {0.000001, 0, 180},
        {-0.000001, 0, 180},
        // Just outside it the slope is rounded first: -90 + 90 reads 0, 90 + 270 reads 360.
        {0.00002, -1, 0},
        {-0.0001, -1, 360},
        {-0.00002, 1, 180},
    };
    for (const AngleCase &c : cases)
        EXPECT_EQ(CourseAngle(c.vx, c.vy), c.degrees) << "(" << c.vx << ", " << c.vy << ")";
}

struct SpeedCase
{
    double vx, vy;
    int readout;
};

TEST(SpeedReadout, IsTwentyTimesTheSpeedRoundedHalfToEven)
{
    // The ties show the rounding: 1.125 gives 22.5 and reads 22, 0.875 gives 17.5 and reads 18,
    // and 0.625 gives 12.5 and reads 12.
    const SpeedCase cases[] = {
        {0, 0, 0},      {0.5, 1, 22},   {0, 2.5, 50},   {0.6, -0.8, 20},   {-1.125, 0, 22},
        {0, 0.875, 18}, {0.625, 0, 12}, {100, 0, 2000}, {0.0000001, 0, 0},
    };
    for (const SpeedCase &c : cases) {
        FlightState flight;
        flight.VelX = c.vx;
        flight.VelY = c.vy;
        EXPECT_EQ(SpeedReadout(flight), c.readout) << "(" << c.vx << ", " << c.vy << ")";
    }
}

} // namespace
} // namespace astrodrift
