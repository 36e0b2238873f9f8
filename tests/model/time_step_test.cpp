#include "model/course.h"
#include "model/flight_state.h"
#include "model/rounding.h"
#include "model/time_step.h"
#include "tests/model/recording_hits.h"
#include "tests/support/scripted_random.h"
#include "tests/support/start_draws.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace astrodrift {
namespace {

using Event = RecordingHits::Event;

// A flight on the real course, started on the top edge, with the ship then put wherever a
// test needs it.
class TimeStep : public testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedRandom random(TopEdgeStart);
        NewGame(flight, course, random);
    }

    void PlaceShip(double x, double y, double vx, double vy)
    {
        flight.Now().PosX = x;
        flight.Now().PosY = y;
        flight.VelX = vx;
        flight.VelY = vy;
    }

    bool Move(double accel) { return AdvanceOneSecond(flight, course, accel, hits); }

    // Makes the course one rock with the given outline (its last vertex repeating the first)
    // in a box far larger than it, x -100..500 and y 0..100, so only the outline decides a hit.
    void UseOnlyRock(std::initializer_list<std::pair<double, double>> outline)
    {
        course.RockLeft[1] = -100;
        course.RockTop[1] = 0;
        course.RockRight[1] = 500;
        course.RockBottom[1] = 100;
        course.RockFirst[1] = 1;
        course.RockLast[1] = static_cast<std::int16_t>(outline.size());
        int v = 1;
        for (const auto &[x, y] : outline) {
            course.VertX[v] = x;
            course.VertY[v] = y;
            ++v;
        }
        flight.RockCount = 1;
    }

    FlightState flight;
    Course course;
    RecordingHits hits;
};

// A course whose only rock is a flat outline along y = ProbeY from x = 0 to 400 inside a box
// far larger than it, and without beams: every sample point on that line reports an explosion
// at its own coordinates, so the reports show exactly which points a move tested.
constexpr double ProbeY = 50;

class SamplePoints : public TimeStep
{
protected:
    void SetUp() override
    {
        TimeStep::SetUp();
        UseOnlyRock({{0, ProbeY}, {400, ProbeY}, {0, ProbeY}});
        flight.BeamCount = 0;
    }

    // The distinct sample points reported, in order.
    std::vector<std::pair<double, double>> Samples() const
    {
        std::vector<std::pair<double, double>> points;
        for (const Event &e : hits.events)
            if (points.empty() || points.back() != std::pair(e.sx, e.sy))
                points.push_back({e.sx, e.sy});
        return points;
    }
};

TEST_F(SamplePoints, CoastFromRestTestsNoPointAndStaysPut)
{
    PlaceShip(100, ProbeY, 0, 0);
    ASSERT_TRUE(Move(CoastAcceleration));
    EXPECT_TRUE(hits.events.empty());
    EXPECT_FALSE(flight.Crashed);
    EXPECT_EQ(flight.StepIndex, 2);
    EXPECT_EQ(flight.StepLog[2].PosX, 100);
    EXPECT_EQ(flight.StepLog[2].PosY, ProbeY);
    EXPECT_EQ(flight.StepLog[2].HeadingRad, flight.StepLog[1].HeadingRad);
    EXPECT_FALSE(flight.StepLog[2].EngineOn);
}

TEST_F(SamplePoints, ThrustFromRestAtNinetyMovesAQuarterRightAndTestsOnlyTheStart)
{
    PlaceShip(100, ProbeY, 0, 0);
    flight.Now().EngineOn = true;
    ASSERT_TRUE(Move(ThrustAcceleration));
    EXPECT_EQ(flight.VelX, 0.5);
    EXPECT_NEAR(flight.VelY, 0, 1e-15);
    EXPECT_DOUBLE_EQ(flight.Now().PosX, 100.25);
    EXPECT_NEAR(flight.Now().PosY, ProbeY, 1e-15);
    EXPECT_EQ(Samples(), (std::vector<std::pair<double, double>> {{100, ProbeY}}));
    EXPECT_TRUE(flight.StepLog[1].EngineOn) << "the log keeps the engine of the second flown";
    EXPECT_FALSE(flight.Now().EngineOn);
    EXPECT_EQ(flight.Fuel, StartingFuel) << "fuel is the thrust command's to take";
}

struct SpeedCase
{
    const char *what;
    double vx; // mm/s along the probe line before the move
    int heading;
    double accel;
    int samples;
    double lastOffset; // x of the last sample, relative to the start, mm
};

TEST_F(SamplePoints, SamplesLieAboutOneUnitApartOnTheStraightPath)
{
    const SpeedCase cases[] = {
        {"speed at the threshold", 1e-8, 90, 0, 0, 0},
        {"speed just above the threshold", 2e-8, 90, 0, 1, 0},
        {"speed below 1", 0.6, 90, 0, 1, 0},
        {"speed exactly 1", 1, 90, 0, 2, 1},
        {"speed 2", 2, 90, 0, 3, 2},
        {"speed 4", 4, 90, 0, 5, 4},
        // 1/9 added up eight times already exceeds 8/9, and nine times exceeds 1: the end
        // point is not tested.
        {"speed 9", 9, 90, 0, 9, 8},
        {"speed 10", 10, 90, 0, 11, 10},
        {"leftwards at 10", -10, 90, 0, 11, -10},
        // Slowing from 3 to 2.5: t steps by 0.4 over a displacement of 2.75.
        {"slowing down", 3, 270, 0.5, 3, 0.8 * 2.75},
        // Speeding up from 2 to 2.5: t steps by 0.4 over a displacement of 2.25.
        {"speeding up", 2, 90, 0.5, 3, 0.8 * 2.25},
    };
    for (const SpeedCase &c : cases) {
        SCOPED_TRACE(c.what);
        hits.events.clear();
        flight.StepIndex = 1;
        PlaceShip(100, ProbeY, c.vx, 0);
        SetHeading(flight, c.heading);
        ASSERT_TRUE(Move(c.accel));
        const auto samples = Samples();
        ASSERT_EQ(static_cast<int>(samples.size()), c.samples);
        if (c.samples > 0) {
            EXPECT_EQ(samples.front().first, 100);
            EXPECT_NEAR(samples.back().first - 100, c.lastOffset, 1e-12);
            for (const auto &sample : samples)
                EXPECT_NEAR(sample.second, ProbeY, 1e-12);
        }
    }
}

TEST_F(SamplePoints, FiveThrustsDownAndFiveUpStopWithAResidueThatTestsNoPoint)
{
    PlaceShip(100, ProbeY - 12.5, 0, 0);
    SetHeading(flight, 180);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Move(ThrustAcceleration));
    EXPECT_EQ(SpeedReadout(flight), 50);
    EXPECT_EQ(CourseAngle(flight.VelX, flight.VelY), 180);
    SetHeading(flight, 0);
    ASSERT_TRUE(Move(ThrustAcceleration));
    EXPECT_EQ(SpeedReadout(flight), 40);
    EXPECT_EQ(CourseAngle(flight.VelX, flight.VelY), 180);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Move(ThrustAcceleration));

    EXPECT_EQ(SpeedReadout(flight), 0);
    EXPECT_EQ(flight.VelY, 0);
    EXPECT_NE(flight.VelX, 0) << "the sine of 180 degrees leaves a residue";
    EXPECT_LT(std::fabs(flight.VelX), 1e-12);
    EXPECT_EQ(CourseAngle(flight.VelX, flight.VelY), 180);
    EXPECT_DOUBLE_EQ(flight.Now().PosY, ProbeY);

    // The ship now sits on the probe line, yet the residue is far below 1e-8 mm/s.
    hits.events.clear();
    ASSERT_TRUE(Move(CoastAcceleration));
    EXPECT_TRUE(hits.events.empty());
}

TEST_F(SamplePoints, ATargetReachedAtTheEndOfASlowMoveIsHitAtTheStartOfTheNext)
{
    PlaceShip(100, ProbeY - 2.1, 0, 0.5); // just out of reach of the line, closing slowly
    ASSERT_TRUE(Move(CoastAcceleration));
    EXPECT_TRUE(hits.events.empty()) << "only the start point was tested";
    EXPECT_DOUBLE_EQ(flight.Now().PosY, ProbeY - 1.6);
    ASSERT_TRUE(Move(CoastAcceleration));
    ASSERT_EQ(Samples().size(), 1u);
    EXPECT_DOUBLE_EQ(Samples().front().second, ProbeY - 1.6);
}

struct BoxCase
{
    double sx, sy;
    bool hit;
};

// The probe line is walked at whole x from 0 to 400, so these points lie exactly 2 mm, or just
// beyond, from the nearest walked point.
TEST_F(SamplePoints, TheTouchSquareReachesTwoUnitsEitherWayInclusive)
{
    const BoxCase cases[] = {
        {100, ProbeY + 2, true},      {100, ProbeY - 2, true}, {100, ProbeY + 2.001, false},
        {100, ProbeY - 2.001, false}, {402, ProbeY, true},     {402.001, ProbeY, false},
        {-2, ProbeY + 2, true},       {-2.001, ProbeY, false},
    };
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.sx << ", " << c.sy << ")");
        flight.Crashed = false;
        CheckRockHits(flight, course, c.sx, c.sy, hits);
        EXPECT_EQ(flight.Crashed, c.hit);
    }
}

// Rock 4's box is (10, 25) to (15, 30) and its outline touches every side of it, at
// (13, 25), (15, 28), (12, 30) and (10, 29).
TEST_F(TimeStep, APointOnOrOutsideARockBoxNeverHitsIt)
{
    const BoxCase cases[] = {
        {13, 25, false},    {15, 28, false},    {12, 30, false},    {10, 29, false},
        {13, 24.9, false},  {15.5, 28, false},  {12, 31, false},    {9.5, 29, false},
        {13, 25.001, true}, {14.999, 28, true}, {12, 29.999, true}, {10.001, 29, true},
    };
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.sx << ", " << c.sy << ")");
        flight.Crashed = false;
        hits.events.clear();
        CheckRockHits(flight, course, c.sx, c.sy, hits);
        EXPECT_EQ(flight.Crashed, c.hit);
        if (c.hit) {
            ASSERT_GT(hits.Explosions(), 0);
            EXPECT_EQ(hits.events.front().sx, c.sx);
            EXPECT_EQ(hits.events.front().sy, c.sy);
        } else {
            EXPECT_TRUE(hits.events.empty());
        }
    }
}

// A triangle whose first edge runs right to left from (10.3, 50) to (0, 50): walked from its
// first vertex in steps of -1, that edge reaches (10.3, 50) itself, while the other two edges
// come no nearer than 2.05 mm in x to the sample point (12.2, 50).
TEST_F(TimeStep, AnEdgeRunningRightToLeftIsWalkedFromItsFirstVertex)
{
    UseOnlyRock({{10.3, 50}, {0, 50}, {5, 40}, {10.3, 50}});
    CheckRockHits(flight, course, 12.2, 50, hits);
    EXPECT_TRUE(flight.Crashed);
    EXPECT_EQ(hits.Explosions(), 1);
}

// A vertical edge from (20, 40) down to (20, 50) is walked along y at whole units, so it is
// touched from within two units of x = 20 and of the edge's y range, and from no farther; the
// same edge walked upwards reports the same points in the other order.
TEST_F(TimeStep, AVerticalEdgeIsWalkedAlongYAndTouchedWithinReach)
{
    const BoxCase cases[] = {
        {22, 45, true},      {18, 45, true},      {22.001, 45, false},
        {17.999, 45, false}, {20, 38, true},      {20, 52, true},
        {20, 37.999, false}, {20, 52.001, false}, {21.5, 51.5, true},
    };
    for (bool upwards : {false, true}) {
        if (upwards)
            UseOnlyRock({{20, 50}, {20, 40}});
        else
            UseOnlyRock({{20, 40}, {20, 50}});
        for (const BoxCase &c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (upwards ? "up " : "down ") << "(" << c.sx << ", " << c.sy << ")");
            flight.Crashed = false;
            hits.events.clear();
            CheckRockHits(flight, course, c.sx, c.sy, hits);
            EXPECT_EQ(flight.Crashed, c.hit);
        }
    }
    // Walked at 40, 41, ... 50: the point (20, 45) is within reach of 43 to 47.
    UseOnlyRock({{20, 40}, {20, 50}});
    hits.events.clear();
    CheckRockHits(flight, course, 20, 45, hits);
    EXPECT_EQ(hits.Explosions(), 5);
}

// Hit tests work in world coordinates whichever screen is in view: each rock is hit from the
// other screen, and the explosion is reported at the world point.
TEST_F(TimeStep, EveryRockIsHitInWorldCoordinatesFromEitherScreen)
{
    for (int k = 1; k <= CourseRockCount; ++k) {
        SCOPED_TRACE(testing::Message() << "rock " << k);
        const int first = course.RockFirst[k];
        const double sx
            = std::clamp(course.VertX[first], course.RockLeft[k] + 0.5, course.RockRight[k] - 0.5);
        const double sy
            = std::clamp(course.VertY[first], course.RockTop[k] + 0.5, course.RockBottom[k] - 0.5);
        flight.ViewOffset = sx > RightScreenOffset ? 0 : RightScreenOffset;
        flight.Crashed = false;
        hits.events.clear();
        CheckRockHits(flight, course, sx, sy, hits);
        EXPECT_TRUE(flight.Crashed);
        ASSERT_GT(hits.Explosions(), 0);
        EXPECT_EQ(hits.Explosions(), static_cast<int>(hits.events.size()));
        EXPECT_EQ(hits.events.back().sx, sx);
        EXPECT_EQ(hits.events.back().sy, sy);
    }
}

TEST_F(TimeStep, EveryBeamBreaksAtItsMiddleFromEitherScreenAndOnlyThatBeam)
{
    for (int k = 1; k <= CourseBeamCount; ++k) {
        SCOPED_TRACE(testing::Message() << "beam " << k);
        ScriptedRandom random(TopEdgeStart);
        NewGame(flight, course, random);
        const double sx = (course.BeamAX[k] + course.BeamBX[k]) / 2;
        const double sy = (course.BeamAY[k] + course.BeamBY[k]) / 2;
        flight.ViewOffset = sx > RightScreenOffset ? 0 : RightScreenOffset;
        hits.events.clear();
        CheckBeamHits(flight, course, sx, sy, hits);
        EXPECT_EQ(flight.BeamsBroken, 1);
        for (int other = 1; other <= CourseBeamCount; ++other)
            EXPECT_EQ(flight.BeamActive[other], other != k) << "beam " << other;
        ASSERT_GT(hits.BeamErasures(), 0);
        for (const Event &e : hits.events)
            EXPECT_EQ(e.beam, k);
    }
}

TEST_F(TimeStep, ABeamCountsOnceHoweverOftenItIsTouched)
{
    const double sx = (course.BeamAX[2] + course.BeamBX[2]) / 2;
    const double sy = (course.BeamAY[2] + course.BeamBY[2]) / 2;
    CheckBeamHits(flight, course, sx, sy, hits);
    EXPECT_GT(hits.BeamErasures(), 1) << "several walked points lie within reach";
    EXPECT_EQ(flight.BeamsBroken, 1);
    hits.events.clear();
    CheckBeamHits(flight, course, sx, sy, hits);
    EXPECT_TRUE(hits.events.empty()) << "a broken beam is skipped";

    // Flying along beam 2 touches it at many samples of one move.
    ScriptedRandom random(TopEdgeStart);
    NewGame(flight, course, random);
    hits.events.clear();
    PlaceShip(90, 40.5, 20, -1.5);
    ASSERT_TRUE(Move(CoastAcceleration));
    EXPECT_FALSE(flight.Crashed);
    EXPECT_GT(hits.BeamErasures(), 1);
    EXPECT_EQ(flight.BeamsBroken, 1);
    EXPECT_FALSE(flight.BeamActive[2]);
}

TEST_F(TimeStep, ABeamBreaksOnlyInsideItsBoxWidenedByOneUnit)
{
    // Beam 2 runs from (83.1, 41) to (135.2, 37): its widened box is 82.1 < x < 136.2 and
    // 36 < y < 42.
    const BoxCase cases[] = {
        {82.0, 41, false},   {82.2, 41, true},   {135.2, 35.9, false},
        {135.2, 36.1, true}, {100, 36.5, false}, // inside the box but 3 mm from the line
        {100, 39.7, true},
    };
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.sx << ", " << c.sy << ")");
        flight.BeamActive.Fill(true);
        flight.BeamsBroken = 0;
        hits.events.clear();
        CheckBeamHits(flight, course, c.sx, c.sy, hits);
        EXPECT_EQ(!flight.BeamActive[2], c.hit);
        EXPECT_EQ(flight.BeamsBroken, c.hit ? 1 : 0);
    }
}

// Flying left at 20 mm/s along y = 38.5 from x = 152 crosses rock 3 (box 135..145 by 32..43)
// and then beam 2, which ends at the rock's left side.
TEST_F(TimeStep, ACrashStillCompletesTheSecondAndBreaksABeamBehindTheRock)
{
    PlaceShip(152, 38.5, -20, 0);
    ASSERT_TRUE(Move(CoastAcceleration));
    EXPECT_TRUE(flight.Crashed);
    EXPECT_FALSE(flight.BeamActive[2]);
    EXPECT_EQ(flight.BeamsBroken, 1);
    EXPECT_EQ(flight.Now().PosX, 132);
    EXPECT_EQ(flight.Now().PosY, 38.5);
    ASSERT_FALSE(hits.events.empty());
    EXPECT_EQ(hits.events.front().kind, Event::Kind::Explosion);
    EXPECT_EQ(hits.events.back().kind, Event::Kind::Beam);
    for (const Event &e : hits.events) {
        if (e.kind == Event::Kind::Explosion) {
            EXPECT_GT(e.sx, 135);
            EXPECT_LT(e.sx, 145);
            EXPECT_EQ(e.sy, 38.5);
        }
    }
}

// The top-edge start at y = 13 is clear of everything along the row, so 499 slow moves to the
// right test only open space.
TEST_F(TimeStep, AFullStepLogRefusesTheNextMoveAndChangesNothing)
{
    ASSERT_TRUE(Move(ThrustAcceleration));
    for (int move = 2; move < StepLogCapacity; ++move) {
        ASSERT_TRUE(MoveIsPossible(flight)) << "move " << move;
        ASSERT_TRUE(Move(CoastAcceleration)) << "move " << move;
    }
    EXPECT_EQ(flight.StepIndex, StepLogCapacity);
    EXPECT_EQ(ElapsedSeconds(flight), StepLogCapacity - 1);
    EXPECT_FALSE(MoveIsPossible(flight));

    flight.Now().EngineOn = true;
    const FlightState before = flight;
    hits.events.clear();
    EXPECT_FALSE(Move(ThrustAcceleration));
    EXPECT_FALSE(Move(CoastAcceleration));
    EXPECT_TRUE(flight == before);
    EXPECT_TRUE(hits.events.empty());
}

// Folds every report and the flight's outcome into one 64-bit FNV-1a value, bit for bit.
class HitDigest
{
public:
    void Add(const void *bytes, std::size_t size)
    {
        const auto *p = static_cast<const unsigned char *>(bytes);
        for (std::size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211u;
        }
    }
    template<typename T> void Add(T v) { Add(&v, sizeof v); }
    void Add(const std::vector<Event> &events)
    {
        for (const Event &e : events) {
            Add(static_cast<int>(e.kind));
            Add(e.sx);
            Add(e.sy);
            Add(e.beam);
        }
    }

    std::uint64_t value = 14695981039346656037u;
};

// Pins the hit tests' answers over the whole course: fast moves in six directions from a 12 mm
// grid of starts, and single points on a 0.5 mm grid over every rock box and every beam box
// widened by three units. The digest was taken from the walk of every edge and beam, so any
// shortcut in the hit tests must give the same reports at the same points, to the last bit.
TEST_F(TimeStep, AGridOfMovesAndPointsGivesTheRecordedReportsBitForBit)
{
    HitDigest moves;
    int explosions = 0;
    int erasures = 0;
    for (double x = 2; x < 338; x += 12) {
        for (double y = 2; y < 130; y += 12) {
            for (int heading = 15; heading < 360; heading += 60) {
                const double h = DegreesToRadians(heading);
                flight.StepIndex = 1;
                flight.Crashed = false;
                flight.BeamActive.Fill(true);
                flight.BeamsBroken = 0;
                PlaceShip(x, y, 60 * std::sin(h), -60 * std::cos(h));
                hits.events.clear();
                ASSERT_TRUE(Move(CoastAcceleration));
                moves.Add(hits.events);
                moves.Add(flight.Crashed);
                moves.Add(flight.BeamsBroken);
                explosions += hits.Explosions();
                erasures += hits.BeamErasures();
            }
        }
    }

    HitDigest points;
    const auto probe = [&](double left, double top, double right, double bottom) {
        for (double x = left; x <= right; x += 0.5) {
            for (double y = top; y <= bottom; y += 0.5) {
                flight.Crashed = false;
                flight.BeamActive.Fill(true);
                flight.BeamsBroken = 0;
                hits.events.clear();
                CheckRockHits(flight, course, x, y, hits);
                CheckBeamHits(flight, course, x, y, hits);
                points.Add(hits.events);
                explosions += hits.Explosions();
                erasures += hits.BeamErasures();
            }
        }
    };
    for (int k = 1; k <= CourseRockCount; ++k)
        probe(course.RockLeft[k], course.RockTop[k], course.RockRight[k], course.RockBottom[k]);
    for (int k = 1; k <= CourseBeamCount; ++k) {
        probe(std::fmin(course.BeamAX[k], course.BeamBX[k]) - 3,
              std::fmin(course.BeamAY[k], course.BeamBY[k]) - 3,
              std::fmax(course.BeamAX[k], course.BeamBX[k]) + 3,
              std::fmax(course.BeamAY[k], course.BeamBY[k]) + 3);
    }

    EXPECT_EQ(explosions, 37024);
    EXPECT_EQ(erasures, 41023);
    EXPECT_EQ(moves.value, 10277235771711623285u);
    EXPECT_EQ(points.value, 5488437856147161908u);
}

} // namespace
} // namespace astrodrift
