/*
 * Checks how a flight's logged steps become line segments on a canvas. The tests fill steps
 * through a shared fixture, set the view offset or the current step where a case needs it, call
 * the drawing code, and compare what the canvas recorded. Positions go in as world coordinates and
 * come out with the view offset subtracted from x. Drawing order counts as much as geometry: a
 * trail comes before its outline and flames come after it. Several tests find a segment by its
 * place in the list or by its width, 1 for trails and 2 for outlines and flames.
 */
#include "display/palette.h"
#include "display/ship.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>
#include <vector>

namespace astrodrift {
namespace {

using Kind = RecordingCanvas::Kind;
using Segment = RecordingCanvas::Segment;

constexpr double Pi = 3.14159265358979;

// End points may differ by 1e-4, since turning the outline and rounding to float leave small
// errors. Colour and width are picked rather than computed, so they must match exactly.
void ExpectSegmentNear(const Segment &actual, const Segment &expected)
{
    SCOPED_TRACE(::testing::Message() << "expected " << expected << ", drawn " << actual);
    EXPECT_NEAR(actual.x1, expected.x1, 1e-4);
    EXPECT_NEAR(actual.y1, expected.y1, 1e-4);
    EXPECT_NEAR(actual.x2, expected.x2, 1e-4);
    EXPECT_NEAR(actual.y2, expected.y2, 1e-4);
    EXPECT_EQ(actual.color, expected.color);
    EXPECT_EQ(actual.width, expected.width);
}

void ExpectSegmentsNear(const std::vector<Segment> &actual, const std::vector<Segment> &expected)
{
    // The fatal size check leaves this helper before the loop can index past the shorter list. It
    // does not stop the calling test. Segments are then compared in pairs, so the right lines in
    // the wrong order fail too.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSegmentNear(actual[i], expected[i]);
    }
}

class ShipTest : public ::testing::Test
{
protected:
    // Fills one log entry and nothing else: the current step and the view offset stay as they
    // were, and a test that needs them sets them itself. x and y are world coordinates. The
    // heading is given in degrees but stored in radians, so 90 becomes about 1.571.
    void Place(int step, double x, double y, int headingDeg = 0, bool engineOn = false)
    {
        StepEntry &entry = flight.StepLog[step];
        entry.PosX = x;
        entry.PosY = y;
        entry.HeadingRad = headingDeg * Pi / 180;
        entry.EngineOn = engineOn;
    }

    FlightState flight;
    RecordingCanvas canvas;
};

// RotatePoint changes x and y in place, so the new y has to be worked out from the x passed in,
// not from the x just written. For (-1, 1.5) by 30 degrees the right y is -0.5 + 1.299 = 0.799;
// using the new x of -1.616 would give 0.491. The 180 degree case alone could not show this,
// because its sine is zero.
TEST(RotatePoint, TurnsClockwiseOnTheScreenUsingTheGivenXForY)
{
    struct Case
    {
        double x, y, degrees, expectedX, expectedY;
    };
    const Case cases[] = {
        {0, -1.5, 90, 1.5, 0}, // the nose turns from up to right
        {1, 0, 90, 0, 1},
        {1, 2, 180, -1, -2},
        {-1, 1.5, 30, -1 * 0.8660254037844 - 1.5 * 0.5, -1 * 0.5 + 1.5 * 0.8660254037844},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " by " << c.degrees);
        double x = c.x;
        double y = c.y;
        RotatePoint(x, y, c.degrees * Pi / 180);
        EXPECT_NEAR(x, c.expectedX, 1e-9);
        EXPECT_NEAR(y, c.expectedY, 1e-9);
    }
}

struct GlyphCase
{
    int headingDeg;
    double viewOffset;
    double worldX;
    // The outline on the screen: nose to left foot, nose to right foot, crossbar.
    std::vector<Segment> outline;
};

class ShipGlyphTest : public ShipTest, public ::testing::WithParamInterface<GlyphCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    Headings, ShipGlyphTest,
    ::testing::Values(GlyphCase {0,
                                 0,
                                 50,
                                 {{50, 58.5, 49, 61.5, ShipColor, 2},
                                  {50, 58.5, 51, 61.5, ShipColor, 2},
                                  {49.5, 60.5, 50.5, 60.5, ShipColor, 2}}},
                      GlyphCase {90,
                                 0,
                                 50,
                                 {{51.5, 60, 48.5, 59, ShipColor, 2},
                                  {51.5, 60, 48.5, 61, ShipColor, 2},
                                  {49.5, 59.5, 49.5, 60.5, ShipColor, 2}}},
                      GlyphCase {180,
                                 0,
                                 50,
                                 {{50, 61.5, 51, 58.5, ShipColor, 2},
                                  {50, 61.5, 49, 58.5, ShipColor, 2},
                                  {50.5, 59.5, 49.5, 59.5, ShipColor, 2}}},
                      // The same ship on the right screen, shifted by the view offset.
                      GlyphCase {90,
                                 169,
                                 219,
                                 {{51.5, 60, 48.5, 59, ShipColor, 2},
                                  {51.5, 60, 48.5, 61, ShipColor, 2},
                                  {49.5, 59.5, 49.5, 60.5, ShipColor, 2}}}),
    [](const ::testing::TestParamInfo<GlyphCase> &info) {
        // Two cases share heading 90, so the view offset is part of the name to keep the names
        // unique, as GoogleTest requires.
        return "Heading" + TestName(info.param.headingDeg) + "_ViewOffset"
            + TestName(info.param.viewOffset);
    });

// The mode draws no trail, so step 1 can stand alone without an earlier position. The engine is
// off, and the list comparison also fails if a trail or a flame turns up beside the three outline
// lines.
TEST_P(ShipGlyphTest, PointsTheNoseAlongTheHeading)
{
    flight.ViewOffset = GetParam().viewOffset;
    Place(1, GetParam().worldX, 60, GetParam().headingDeg);
    DrawShip(flight, canvas, 1, ShipAfterTurn);
    ExpectSegmentsNear(canvas.Segments(), GetParam().outline);
}

// The outline's colour and whether a trail goes with it, for one drawing mode. The trail has no
// colour here because it is GhostColor even when the outline is ShipColor.
struct ModeCase
{
    int mode;
    Rgb outline;
    bool trail;
};

class ShipModeTest : public ShipTest, public ::testing::WithParamInterface<ModeCase>
{
};

INSTANTIATE_TEST_SUITE_P(EveryMode, ShipModeTest,
                         ::testing::Values(ModeCase {GhostNoTrail, GhostColor, false},
                                           ModeCase {ShipAtStart, ShipColor, false},
                                           ModeCase {ShipAfterTurn, ShipColor, false},
                                           ModeCase {GhostWithTrail, GhostColor, true},
                                           ModeCase {ShipWithTrail, ShipColor, true}),
                         [](const ::testing::TestParamInfo<ModeCase> &info) -> std::string {
                             // Gives test names in words. A mode without a case here falls through
                             // to its number, so it still gets a usable name; the lambda states
                             // its return type because the two kinds of return differ.
                             switch (info.param.mode) {
                             case GhostNoTrail:
                                 return "GhostNoTrail";
                             case ShipAtStart:
                                 return "ShipAtStart";
                             case ShipAfterTurn:
                                 return "ShipAfterTurn";
                             case GhostWithTrail:
                                 return "GhostWithTrail";
                             case ShipWithTrail:
                                 return "ShipWithTrail";
                             }
                             return "Mode" + std::to_string(info.param.mode);
                         });

TEST_P(ShipModeTest, DrawsTrailFirstThenOutlineAndFlamesOnlyWhenTheEngineFired)
{
    const ModeCase mode = GetParam();
    for (bool engineOn : {false, true}) {
        SCOPED_TRACE(engineOn ? "engine on" : "engine off");
        // Both passes share one canvas, so the first pass's segments must go or they would be
        // counted in the second.
        canvas.Forget();
        Place(1, 40, 70);
        Place(2, 50, 60, 0, engineOn);
        DrawShip(flight, canvas, 2, mode.mode);

        std::vector<Segment> expected;
        if (mode.trail)
            expected.push_back({40, 70, 50, 60, GhostColor, 1});
        expected.push_back({50, 58.5, 49, 61.5, mode.outline, 2});
        expected.push_back({50, 58.5, 51, 61.5, mode.outline, 2});
        expected.push_back({49.5, 60.5, 50.5, 60.5, mode.outline, 2});
        // Flames depend on the engine of the step being drawn, in ghost modes as well. They start
        // at the feet, y 60 + 1.5 = 61.5, and the centre one reaches 63 while the outer two stop
        // at 62.5.
        if (engineOn) {
            expected.push_back({49.5, 61.5, 49.5, 62.5, OuterFlameColor, 2});
            expected.push_back({50, 61.5, 50, 63, CentreFlameColor, 2});
            expected.push_back({50.5, 61.5, 50.5, 62.5, OuterFlameColor, 2});
        }
        ExpectSegmentsNear(canvas.Segments(), expected);
    }
}

// Only the current position decides whether a ship is drawn. The earlier one may lie outside the
// screen, and the trail still starts at its true coordinates, not at a point moved to the edge.
TEST_F(ShipTest, DrawsTheTrailFromAPreviousPositionOffTheScreen)
{
    Place(1, -20, 140);
    Place(2, 5, 50);
    DrawShip(flight, canvas, 2, ShipWithTrail);
    ASSERT_FALSE(canvas.Segments().empty());
    ExpectSegmentNear(canvas.Segments().front(), {-20, 140, 5, 50, GhostColor, 1});
}

// A position on or just past a limit. The cases put y from 0 to 135 and the right limit at 175
// after the offset is taken off, so 344 passes at offset 169 and 344.1 does not. The left limit is
// on the world x itself: 100 at offset 169 is -69 on the screen and is still drawn.
struct Placement
{
    double viewOffset;
    double px;
    double py;
    bool drawn;
};

class ShipPlacementTest : public ShipTest, public ::testing::WithParamInterface<Placement>
{
};

INSTANTIATE_TEST_SUITE_P(
    Limits, ShipPlacementTest,
    ::testing::Values(Placement {0, 50, 136, false}, Placement {0, -0.1, 50, false},
                      Placement {0, 50, -0.1, false}, Placement {0, 175.1, 50, false},
                      Placement {0, 0, 50, true}, Placement {0, 50, 0, true},
                      Placement {0, 50, 135, true}, Placement {0, 175, 50, true},
                      Placement {169, 344, 50, true}, Placement {169, 344.1, 50, false},
                      // Left of the boundary on the right screen: drawn, the canvas hides it.
                      Placement {169, 100, 50, true}, Placement {169, -0.1, 50, false}),
    [](const ::testing::TestParamInfo<Placement> &info) {
        return "ViewOffset" + TestName(info.param.viewOffset) + "_X" + TestName(info.param.px)
            + "_Y" + TestName(info.param.py);
    });

TEST_P(ShipPlacementTest, LeavesOutShipsOffTheScreenTrailIncluded)
{
    const Placement placement = GetParam();
    flight.ViewOffset = placement.viewOffset;
    // The previous ship is always well inside the view, at screen x 80, so an empty canvas can
    // only come from the current position.
    Place(1, placement.viewOffset + 80, 60);
    Place(2, placement.px, placement.py, 0, true);
    DrawShip(flight, canvas, 2, ShipWithTrail);
    if (placement.drawn)
        EXPECT_EQ(canvas.Segments().size(), 7u); // trail, outline and flames
    else
        EXPECT_TRUE(canvas.Empty());
}

// A view before and after one sync. Exactly 169 flips from neither side, so a ship resting on the
// boundary keeps the screen it came from.
struct FlipCase
{
    double viewOffset;
    double x;
    bool flips;
    double offsetAfter;
};

class SyncViewTest : public ShipTest, public ::testing::WithParamInterface<FlipCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    AcrossTheBoundary, SyncViewTest,
    ::testing::Values(FlipCase {0, 168, false, 0}, FlipCase {0, 171, true, 169},
                      FlipCase {169, 171, false, 169}, FlipCase {169, 168, true, 0},
                      FlipCase {0, 169, false, 0}, FlipCase {169, 169, false, 169}),
    [](const ::testing::TestParamInfo<FlipCase> &info) {
        return "ViewOffset" + TestName(info.param.viewOffset) + "_X" + TestName(info.param.x);
    });

TEST_P(SyncViewTest, FlipsOnlyWhenTheShipHasCrossedX169)
{
    const FlipCase flip = GetParam();
    flight.ViewOffset = flip.viewOffset;
    flight.StepIndex = 2;
    Place(1, 160, 60, 90);
    Place(2, flip.x, 60, 90);

    EXPECT_EQ(SyncView(flight, canvas), flip.flips);
    EXPECT_EQ(flight.ViewOffset, flip.offsetAfter);
    // Without a flip the canvas must stay untouched, since the picture already on it still holds.
    if (!flip.flips) {
        EXPECT_TRUE(canvas.Empty());
        return;
    }
    // Cleared first, then the history at the new offset, ending with the current ship.
    ASSERT_FALSE(canvas.Empty());
    EXPECT_EQ(canvas.Operations().front().kind, Kind::Clear);
    // Step 1 has no trail and its engine is off, so it takes segments 0 to 2 and the trail of step
    // 2 is segment 3. After a flip to 169 with x 171 that trail runs from 160 - 169 = -9 to 2. It
    // keeps this index only because a ship left of the boundary is still drawn.
    const Segment &trail = canvas.Segments().at(3);
    ExpectSegmentNear(trail,
                      {static_cast<float>(160 - flip.offsetAfter), 60,
                       static_cast<float>(flip.x - flip.offsetAfter), 60, GhostColor, 1});
    EXPECT_EQ(canvas.Segments().back().color, ShipColor);
}

// One flight is synced after each step, so every result depends on the offset left by the step
// before. The last move, from 168 to 169, reaches the boundary without passing it and stays on the
// left screen.
TEST_F(ShipTest, FlipsOverTheBoundaryAndBackAsTheShipMoves)
{
    const double path[] = {160, 168, 171, 168, 169};
    const double offsetAfter[] = {0, 0, 169, 0, 0};
    for (int j = 1; j <= 5; ++j) {
        SCOPED_TRACE(j);
        Place(j, path[j - 1], 60, 90);
        flight.StepIndex = j;
        SyncView(flight, canvas);
        EXPECT_EQ(flight.ViewOffset, offsetAfter[j - 1]);
    }
}

TEST_F(ShipTest, RedrawsTheHistoryAsGhostsWithTrailsAndTheCurrentShipLast)
{
    flight.StepIndex = 5;
    for (int j = 1; j <= 5; ++j)
        Place(j, 10.0 * j, 60, 90);
    RedrawHistory(flight, canvas);

    // Step 1 has no trail; each later step has its trail from the step before, then its
    // outline: ghosts for steps 1 to 4, the current colour for step 5.
    std::vector<Segment> trails;
    std::vector<Rgb> outlineColors;
    for (const Segment &segment : canvas.Segments()) {
        // Width tells trails from outlines here; flames would share width 2, but every step has
        // its engine off.
        if (segment.width == 1)
            trails.push_back(segment);
        else
            outlineColors.push_back(segment.color);
    }
    ASSERT_EQ(trails.size(), 4u);
    for (int j = 2; j <= 5; ++j)
        ExpectSegmentNear(trails[j - 2], {10.0f * (j - 1), 60, 10.0f * j, 60, GhostColor, 1});
    // Three outline lines for each of five steps: twelve ghost entries, then three in the current
    // colour. The current ship comes last so that no ghost is drawn over it.
    const std::vector<Rgb> expectedColors {GhostColor, GhostColor, GhostColor, GhostColor,
                                           GhostColor, GhostColor, GhostColor, GhostColor,
                                           GhostColor, GhostColor, GhostColor, GhostColor,
                                           ShipColor,  ShipColor,  ShipColor};
    EXPECT_EQ(outlineColors, expectedColors);
    // No trail before the first outline.
    EXPECT_EQ(canvas.Segments().front().width, 2);
}

// The current step is left at its default, as in a flight that has not moved. Step 1 is then both
// the first and the current ship: it gets the current colour and has no earlier position for a
// trail to start from.
TEST_F(ShipTest, RedrawsAFlightWithoutMovesAsTheCurrentShipAtTheStart)
{
    Place(1, 50, 60, 90);
    RedrawHistory(flight, canvas);
    ASSERT_FALSE(canvas.Segments().empty());
    for (const Segment &segment : canvas.Segments())
        EXPECT_EQ(segment.width, 2) << "no trail";
    EXPECT_EQ(canvas.Segments().back().color, ShipColor);
}

} // namespace
} // namespace astrodrift
