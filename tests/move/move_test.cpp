// One move of the control bar, on a recording canvas and without a window: the order in which
// a move marks, draws, takes fuel and flies, and what the end of the turn allows.

#include "display/palette.h"
#include "move/move.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/routes.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

namespace astrodrift {
namespace {

// Notes the fuel and the engine flag of the second being flown at each beam hit, so a test
// sees what the flight held while AdvanceOneSecond ran.
class FuelAtHit final : public HitOperations
{
public:
    explicit FuelAtHit(const FlightState &flight)
        : flight_(flight)
    {
    }
    void ShowExplosionAt(double, double) override { ++explosions; }
    void EraseBeam(int) override
    {
        // Read at the moment of the hit, since the fuel and the step index may have changed by the
        // time the move returns.
        fuelAtBeam.push_back(flight_.Fuel);
        engineAtBeam.push_back(flight_.StepLog[flight_.StepIndex].EngineOn);
    }

    std::vector<int> fuelAtBeam;
    std::vector<bool> engineAtBeam;
    int explosions = 0;

private:
    // A reference, not a copy, so each hit sees the flight as it is then; the flight must outlive
    // this object.
    const FlightState &flight_;
};

class MoveTest : public ::testing::Test
{
protected:
    MoveTest()
        : hits(flight)
    {
        // The left edge at x = 5, y = 68, heading right.
        ScriptedRandom random({0.9, 0.9, 0.5});
        NewGame(flight, course, random);
    }

    // Colour tells the parts of the drawing apart: ghost, ship, flames, rocks and beams. The count
    // covers everything recorded since the canvas was last forgotten.
    int SegmentsIn(Rgb color) const
    {
        int n = 0;
        for (const RecordingCanvas::Segment &s : canvas.Segments())
            n += s.color == color;
        return n;
    }

    // Declared before hits, which keeps a reference to it, so the flight is built first and
    // destroyed last.
    FlightState flight;
    Course course;
    RecordingCanvas canvas;
    FuelAtHit hits;
};

TEST_F(MoveTest, AThrustMarksTheEngineDrawsTheGhostTakesFuelThenFliesAndDrawsTheShip)
{
    // Taken before the move, because Now() refers to the new log entry afterwards.
    const double startX = flight.Now().PosX;
    ASSERT_TRUE(FlyOneSecond(flight, course, canvas, hits, true));

    EXPECT_EQ(flight.StepIndex, 2);
    EXPECT_EQ(flight.Fuel, StartingFuel - 1);
    // The engine mark stays with the second that was flown, entry 1, while the new entry 2 starts
    // with the engine off.
    EXPECT_TRUE(flight.StepLog[1].EngineOn);
    EXPECT_FALSE(flight.Now().EngineOn);
    // The ghost comes first, at the old position and with its flames; then the ship.
    const std::vector<RecordingCanvas::Segment> &drawn = canvas.Segments();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().color, GhostColor);
    EXPECT_NEAR(drawn.front().x1, startX, 4);
    EXPECT_EQ(drawn.back().color, ShipColor);
    EXPECT_GT(SegmentsIn(OuterFlameColor), 0);
    // firstShip starts at the segment count, meaning none found yet. Comparing the last ghost
    // segment with the first ship segment shows that the two drawings do not interleave, which the
    // front and back colours alone would not.
    std::size_t lastGhost = 0, firstShip = drawn.size();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].color == GhostColor)
            lastGhost = i;
        if (drawn[i].color == ShipColor && firstShip == drawn.size())
            firstShip = i;
    }
    EXPECT_LT(lastGhost, firstShip);
}

TEST_F(MoveTest, ACoastTakesNoFuelAndItsGhostHasNoFlames)
{
    ASSERT_TRUE(FlyOneSecond(flight, course, canvas, hits, false));
    EXPECT_EQ(flight.Fuel, StartingFuel);
    EXPECT_FALSE(flight.StepLog[1].EngineOn);
    EXPECT_EQ(SegmentsIn(OuterFlameColor), 0);
    EXPECT_EQ(SegmentsIn(CentreFlameColor), 0);
}

TEST_F(MoveTest, TheFuelIsTakenBeforeTheSecondIsFlown)
{
    // Beam 1 lies across y = 68 near x = 72; fly there with thrusts to see the flight at the hit.
    int thrusts = 0;
    // The step limit ends the loop if the beam is never met, and the assertion after it then
    // fails. From rest, n thrusts cover n * n / 4 mm, so x = 5 becomes 69 after 16 thrusts and
    // 77.25 after 17, well within the limit.
    while (hits.fuelAtBeam.empty() && flight.StepIndex < 40) {
        ASSERT_TRUE(FlyOneSecond(flight, course, canvas, hits, true));
        ++thrusts;
    }
    // The beam may be reported at several sample points of the same second.
    ASSERT_FALSE(hits.fuelAtBeam.empty());
    // The count already includes the thrust that met the beam. If fuel were taken after the
    // flight, the value seen here would be one higher.
    EXPECT_EQ(hits.fuelAtBeam.front(), StartingFuel - thrusts);
    EXPECT_TRUE(hits.engineAtBeam.front());
}

TEST_F(MoveTest, TurnsAndTypedHeadingsDrawAGhostThenTheTurnedShipAndTakeNoTime)
{
    TurnShip(flight, canvas, true);
    EXPECT_EQ(flight.HeadingDeg, 105);
    ASSERT_FALSE(canvas.Segments().empty());
    EXPECT_EQ(canvas.Segments().front().color, GhostColor);
    EXPECT_EQ(canvas.Segments().back().color, ShipColor);

    // Two turns back rather than one, 105 to 90 to 75, so the result differs from the starting
    // heading.
    TurnShip(flight, canvas, false);
    TurnShip(flight, canvas, false);
    EXPECT_EQ(flight.HeadingDeg, 75);
    // Without this, the front segment checked below would still be the ghost of the first turn.
    canvas.Forget();
    TakeHeading(flight, canvas, 200);
    EXPECT_EQ(flight.HeadingDeg, 200);
    EXPECT_EQ(canvas.Segments().front().color, GhostColor);
    EXPECT_EQ(canvas.Segments().back().color, ShipColor);
    EXPECT_EQ(flight.StepIndex, 1);
    EXPECT_EQ(flight.Fuel, StartingFuel);
}

TEST_F(MoveTest, AMoveWithAFullStepLogIsRefusedAndChangesNothing)
{
    flight.StepIndex = StepLogCapacity;
    // Now() refers to the last log entry here, which no move has filled. The copy gives it a real
    // position with the engine off, so an engine mark left by a refused thrust would show below.
    flight.Now() = flight.StepLog[1];
    const int fuel = flight.Fuel;
    for (bool engineOn : {true, false}) {
        EXPECT_FALSE(FlyOneSecond(flight, course, canvas, hits, engineOn));
        // The route's way into a move must refuse as well as the direct one, for a thrust and for
        // a coast.
        EXPECT_FALSE(MakeRouteMove({engineOn ? RouteMove::Kind::Thrust : RouteMove::Kind::Coast},
                                   flight, course, canvas, hits));
    }
    EXPECT_EQ(flight.Fuel, fuel);
    EXPECT_FALSE(flight.Now().EngineOn);
    // The refusal has to come before the ghost is drawn, or the canvas would hold segments.
    EXPECT_TRUE(canvas.Empty());
}

TEST_F(MoveTest, AThrustWithNoFuelLeftIsRefusedAndChangesNothing)
{
    flight.Fuel = 0;
    // A copy of the whole flight, so a change to any compared field shows, not just to fuel or
    // step index.
    const FlightState before = flight;
    EXPECT_FALSE(FlyOneSecond(flight, course, canvas, hits, true));
    EXPECT_FALSE(MakeRouteMove({RouteMove::Kind::Thrust}, flight, course, canvas, hits));
    EXPECT_TRUE(flight == before) << "no fuel taken, no second flown, no engine marked";
    EXPECT_TRUE(canvas.Empty());
    // A coast still flies.
    EXPECT_TRUE(FlyOneSecond(flight, course, canvas, hits, false));
    EXPECT_EQ(flight.StepIndex, 2);
}

// The one move on the model: what the drawing around it sees, and when.
TEST_F(MoveTest, TheMoveTellsItsSidesBeforeAndAfterWithTheEngineMarkedFirst)
{
    struct Sides final : MoveSides
    {
        void BeforeMove(const FlightState &f, const RouteMove &) override
        {
            // Copies the values, since the flight goes on changing after the call.
            seen.push_back({f.StepIndex, f.Fuel, f.Now().EngineOn, f.HeadingDeg});
        }
        void AfterMove(const FlightState &f, const RouteMove &) override
        {
            seen.push_back({f.StepIndex, f.Fuel, f.Now().EngineOn, f.HeadingDeg});
        }
        struct Seen
        {
            int step, fuel;
            bool engine;
            int heading;
            // Lets the whole sequence be compared with the expected one in a single check.
            bool operator==(const Seen &) const = default;
        };
        std::vector<Seen> seen;
    } sides;
    ASSERT_TRUE(FlyRouteMove({RouteMove::Kind::Thrust}, flight, course, hits, &sides));
    ASSERT_TRUE(FlyRouteMove({RouteMove::Kind::Heading, 200}, flight, course, hits, &sides));
    ASSERT_TRUE(
        FlyRouteMove({RouteMove::Kind::TurnCounterClockwise}, flight, course, hits, &sides));
    // 360 lies outside 0 to 359. The refused move must not notify the sides either: the list below
    // holds just six entries, a before and an after for each of the three accepted moves.
    EXPECT_FALSE(FlyRouteMove({RouteMove::Kind::Heading, 360}, flight, course, hits, &sides));
    using S = Sides::Seen;
    // The first entry has the engine on but the fuel still full and the step still 1, so the mark
    // comes before the call and the fuel is taken after it. The turn takes 15 degrees off the
    // typed heading, 200 to 185.
    EXPECT_EQ(sides.seen,
              (std::vector<S> {{1, StartingFuel, true, 90},
                               {2, StartingFuel - 1, false, 90},
                               {2, StartingFuel - 1, false, 90},
                               {2, StartingFuel - 1, false, 200},
                               {2, StartingFuel - 1, false, 200},
                               {2, StartingFuel - 1, false, 185}}));
}

TEST_F(MoveTest, TheEndOfTheTurnRedrawsTheSceneAndFlipsOnlyPastTheBoundary)
{
    // The ship is still near the left edge, so the view stays, yet the rocks and beams are drawn
    // again.
    EXPECT_FALSE(DrawEndOfTurn(flight, course, canvas));
    EXPECT_GT(SegmentsIn(RockColor), 0);
    EXPECT_GT(SegmentsIn(BeamColor), 0);

    flight.Now().PosX = 170;
    // Forgets the first redraw, so the first recorded operation below belongs to the flip.
    canvas.Forget();
    EXPECT_TRUE(DrawEndOfTurn(flight, course, canvas));
    EXPECT_EQ(flight.ViewOffset, RightScreenOffset);
    // The flip has to clear before it draws, or lines of the other screen would stay under the new
    // one.
    EXPECT_EQ(canvas.Kinds().front(), RecordingCanvas::Kind::Clear);
}

struct ControlsCase
{
    // Also the source of the generated test name, so it must stay unique once spaces and
    // punctuation have become underscores.
    const char *what;
    bool crashed;
    int fuel;
    int stepIndex;
    FlightControls now;
    FlightControls expected;
};

class ControlsAfterTurnTest : public ::testing::TestWithParam<ControlsCase>
{
};

// Starting with every flag on shows exactly which ones a state takes away.
constexpr FlightControls AllOn {true, true, true};

// An empty tank clears only the second flag, a full log the first two, and a crash all three,
// whatever else holds. The last two cases start with flags off in a state that would permit them,
// and they must stay off.
INSTANTIATE_TEST_SUITE_P(
    States, ControlsAfterTurnTest,
    ::testing::Values(
        ControlsCase {"flying", false, 200, 10, AllOn, AllOn},
        ControlsCase {"out of fuel", false, 0, 10, AllOn, {true, false, true}},
        ControlsCase {"crashed", true, 150, 10, AllOn, {false, false, false}},
        ControlsCase {"full step log", false, 20, StepLogCapacity, AllOn, {false, false, true}},
        ControlsCase {"crashed with a full log and no fuel",
                      true,
                      0,
                      StepLogCapacity,
                      AllOn,
                      {false, false, false}},
        // The end of a turn never enables: "Start Game" does.
        ControlsCase {"intro panel", false, 200, 1, {}, {}},
        ControlsCase {
            "thrust off stays off", false, 200, 10, {true, false, true}, {true, false, true}}),
    [](const ::testing::TestParamInfo<ControlsCase> &info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores here. The cast matters because
        // isalnum is undefined for negative char values.
        for (const char *c = info.param.what; *c != '\0'; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_P(ControlsAfterTurnTest, DisablesWhatTheStateNoLongerAllowsAndEnablesNothing)
{
    FlightState flight;
    flight.Crashed = GetParam().crashed;
    flight.Fuel = GetParam().fuel;
    flight.StepIndex = GetParam().stepIndex;
    EXPECT_EQ(ControlsAfterTurn(flight, GetParam().now), GetParam().expected);
}

} // namespace
} // namespace astrodrift
