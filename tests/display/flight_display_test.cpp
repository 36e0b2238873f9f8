#include "display/image_canvas.h"
#include "display/palette.h"
#include "display/scene.h"
#include "display/ship.h"
#include "model/time_step.h"
#include "move/move.h"
#include "pixel_probe.h"
#include "tests/support/scripted_random.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

namespace astrodrift {
namespace {

// The display's side of the hit operations, as the window wires it.
class CanvasHits final : public HitOperations
{
public:
    CanvasHits(const FlightState &flight, const Course &course, Canvas &canvas)
        : flight_(flight)
        , course_(course)
        , canvas_(canvas)
    {
    }

    void ShowExplosionAt(double, double) override { ++explosions; }
    void EraseBeam(int k) override { astrodrift::EraseBeam(flight_, course_, canvas_, k); }

    int explosions = 0;

private:
    const FlightState &flight_;
    const Course &course_;
    Canvas &canvas_;
};

// A flight along y = 60 from the left edge, drawn move by move as the window draws it.
class FlightDisplayTest : public ::testing::TestWithParam<qreal>
{
protected:
    FlightDisplayTest()
        : canvas(ImageCanvas::DefaultLogicalSize, GetParam())
        , hits(flight, course, canvas)
    {
        // Not the top edge, not the bottom edge: the left edge at x = 5, y = 13 + 110 r.
        ScriptedRandom random({0.5, 0.7, 47.0 / 110});
        NewGame(flight, course, random);
        DrawScene(flight, course, canvas);
        DrawShip(flight, canvas, 1, ShipAtStart);
    }

    // One move as the control bar makes it, with the end of the turn's drawing. Returns
    // whether the view flipped.
    bool Move(double accel)
    {
        EXPECT_TRUE(FlyOneSecond(flight, course, canvas, hits, accel > 0));
        return DrawEndOfTurn(flight, course, canvas);
    }

    // Moves until the view flips; returns the number of moves made.
    int MoveUntilFlip(double accel)
    {
        for (int moves = 1; moves <= 100; ++moves) {
            if (Move(accel))
                return moves;
        }
        ADD_FAILURE() << "the view never flipped";
        return 0;
    }

    double ScreenX(double worldX) const { return worldX - flight.ViewOffset; }

    FlightState flight;
    Course course;
    ImageCanvas canvas;
    CanvasHits hits;
};

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, FlightDisplayTest, ::testing::Values(1.0, 2.0),
                         [](const auto &info) { return "Ratio" + TestName(info.param); });

TEST_P(FlightDisplayTest, ShowsTheNewScreenAfterEachFlipWithOnlyStandingBeams)
{
    const double y = flight.Now().PosY;
    ASSERT_NEAR(y, 60, 1e-4);
    // Beam 1 crosses y = 60 near x = 75.6; at y = 70 it lies at x = 73.1, clear of the trail.
    const double beamX = 69.6 + (84.1 - 70) / (84.1 - 44.2) * 10;

    for (int i = 0; i < 10; ++i)
        ASSERT_FALSE(Move(ThrustAcceleration)); // 5 mm/s to the right, at x = 30
    while (flight.Now().PosX < 100)
        ASSERT_FALSE(Move(CoastAcceleration));
    EXPECT_EQ(flight.BeamsBroken, 1);
    EXPECT_FALSE(ColorNear(canvas, beamX, 70, BeamColor));
    EXPECT_TRUE(ColorNear(canvas, 52.5, y, GhostColor)); // trail between the ghosts at 50 and 55

    MoveUntilFlip(CoastAcceleration);
    EXPECT_EQ(flight.ViewOffset, 169);
    EXPECT_GT(flight.Now().PosX, 169);
    // The left screen is gone: its trail and rock 1 are cleared.
    EXPECT_FALSE(ColorNear(canvas, 52.5, y, GhostColor));
    EXPECT_FALSE(ColorNear(canvas, course.VertX[1], course.VertY[1], RockColor));
    // The right screen's rock 2 and beams 6 and 7 are drawn, and the current ship with its nose
    // pointing right.
    EXPECT_TRUE(ColorNear(canvas, ScreenX(course.VertX[18]), course.VertY[18], RockColor));
    EXPECT_TRUE(ColorNear(canvas, ScreenX((course.BeamAX[6] + course.BeamBX[6]) / 2),
                          (course.BeamAY[6] + course.BeamBY[6]) / 2, BeamColor));
    EXPECT_TRUE(ColorNear(canvas, ScreenX((course.BeamAX[7] + course.BeamBX[7]) / 2),
                          (course.BeamAY[7] + course.BeamBY[7]) / 2, BeamColor));
    EXPECT_TRUE(ColorNear(canvas, ScreenX(flight.Now().PosX + 1.5), y, ShipColor));

    // On along the right screen, then back: turn round, brake and return to the left screen.
    for (int i = 0; i < 6; ++i)
        Move(CoastAcceleration);
    SetHeading(flight, 270);
    for (int i = 0; i < 20; ++i)
        ASSERT_FALSE(Move(ThrustAcceleration));
    ASSERT_LT(flight.VelX, 0);
    MoveUntilFlip(CoastAcceleration);

    EXPECT_EQ(flight.ViewOffset, 0);
    EXPECT_LT(flight.Now().PosX, 169);
    EXPECT_FALSE(flight.Crashed);
    EXPECT_EQ(hits.explosions, 0);
    // The history redraw brings back the left screen's trail, the broken beam stays erased and
    // the standing ones and the rocks are drawn again.
    EXPECT_TRUE(ColorNear(canvas, 52.5, y, GhostColor));
    EXPECT_FALSE(ColorNear(canvas, beamX, 70, BeamColor));
    EXPECT_TRUE(ColorNear(canvas, (course.BeamAX[2] + course.BeamBX[2]) / 2,
                          (course.BeamAY[2] + course.BeamBY[2]) / 2, BeamColor));
    EXPECT_TRUE(ColorNear(canvas, course.VertX[1], course.VertY[1], RockColor));
    EXPECT_TRUE(ColorNear(canvas, flight.Now().PosX - 1.5, y, ShipColor));
    // Nothing of the right screen is left: rock 2 would be here.
    EXPECT_FALSE(ColorNear(canvas, course.VertX[18] - 169, course.VertY[18], RockColor));
}

} // namespace
} // namespace astrodrift
