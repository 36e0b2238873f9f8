/*
 * Checks what DrawScene and EraseBeam send to a canvas by recording the operations and comparing
 * them with lists worked out from the course data, so no pixels are involved. The fixture supplies
 * a freshly loaded course with its beams standing; a test then changes the view offset, the beams
 * or a rock before it draws and reads the recorder. The recorder keeps adding to its list, so a
 * test that draws more than once calls Forget between passes. Coordinates are compared exactly,
 * which works because the expected values are also subtracted as doubles and only then narrowed to
 * float.
 */
#include "display/palette.h"
#include "display/scene.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>
#include <vector>

namespace astrodrift {
namespace {

using Kind = RecordingCanvas::Kind;
using Segment = RecordingCanvas::Segment;

class SceneTest : public ::testing::Test
{
protected:
    SceneTest()
    {
        LoadCourse(course);
        flight.BeamActive.Fill(true);
    }

    // Moves rock k sideways so that its first vertex lies at x0.
    void ShiftRock(int k, double x0)
    {
        // Taken before the loop, which overwrites the first vertex. With that vertex at 100 and x0
        // at 170, every vertex moves by 70. The loop includes RockLast because that entry repeats
        // the first vertex to close the outline; left behind, it would pull the outline open.
        const double shift = x0 - course.VertX[course.RockFirst[k]];
        for (int v = course.RockFirst[k]; v <= course.RockLast[k]; ++v)
            course.VertX[v] += shift;
    }

    int OutlinesStartingAt(float x, float y) const
    {
        int count = 0;
        for (const auto &operation : canvas.Operations()) {
            if (operation.kind == Kind::MoveTo && operation.x1 == x && operation.y1 == y)
                ++count;
        }
        return count;
    }

    FlightState flight;
    Course course;
    RecordingCanvas canvas;
};

struct ScreenRocks
{
    // Subtracted from a course x to give the screen x: 0 shows the left screen, 169 the right.
    double viewOffset;
    // In drawing order, since the test compares the whole sequence of operations.
    std::vector<int> rocks;
};

class SceneRocksTest : public SceneTest, public ::testing::WithParamInterface<ScreenRocks>
{
};

// Rocks with first vertices at 13 to 138 belong to the left screen, 247 to 330 to the right.
INSTANTIATE_TEST_SUITE_P(BothScreens, SceneRocksTest,
                         ::testing::Values(ScreenRocks {0, {1, 3, 4, 5, 7, 8}},
                                           ScreenRocks {169, {2, 6, 9}}),
                         [](const ::testing::TestParamInfo<ScreenRocks> &info) {
                             return "ViewOffset" + TestName(info.param.viewOffset);
                         });

TEST_P(SceneRocksTest, DrawsOnlyTheCurrentScreensRocksAsClosedOutlinesThenTheBeams)
{
    flight.ViewOffset = GetParam().viewOffset;
    DrawScene(flight, course, canvas);

    std::vector<Kind> expectedKinds {Kind::SetPenWidth, Kind::SetPenColor};
    for (int k : GetParam().rocks) {
        expectedKinds.push_back(Kind::MoveTo);
        // The MoveTo uses up the first vertex, so a rock with vertices 11 to 15 takes four LineTo
        // calls.
        expectedKinds.insert(expectedKinds.end(), course.RockLast[k] - course.RockFirst[k],
                             Kind::LineTo);
    }
    expectedKinds.insert(expectedKinds.end(), {Kind::SetPenWidth, Kind::SetPenColor});
    // All beams are expected at either offset: unlike rocks, they are not picked by screen.
    expectedKinds.insert(expectedKinds.end(), CourseBeamCount, Kind::Line);
    // Stops the test on a mismatch, because the loop below indexes the operations by position and
    // could run past a shorter list.
    ASSERT_EQ(canvas.Kinds(), expectedKinds);

    // Each outline starts at its first vertex and its last LineTo returns there.
    const auto &operations = canvas.Operations();
    // Skips the two pen operations. At the top of each pass i is at a rock's MoveTo.
    std::size_t i = 2;
    for (int k : GetParam().rocks) {
        SCOPED_TRACE(k);
        const int first = course.RockFirst[k];
        const float x0 = static_cast<float>(course.VertX[first] - flight.ViewOffset);
        const float y0 = static_cast<float>(course.VertY[first]);
        EXPECT_EQ(operations[i].x1, x0);
        EXPECT_EQ(operations[i].y1, y0);
        for (int v = first + 1; v <= course.RockLast[k]; ++v) {
            ++i;
            EXPECT_EQ(operations[i].x1, static_cast<float>(course.VertX[v] - flight.ViewOffset));
            EXPECT_EQ(operations[i].y1, static_cast<float>(course.VertY[v]));
            EXPECT_EQ(operations[i].color, RockColor);
            EXPECT_EQ(operations[i].width, 2);
        }
        // Here i is still at the rock's last LineTo; the increment below moves it on to the next
        // rock's MoveTo.
        EXPECT_EQ(operations[i].x1, x0);
        EXPECT_EQ(operations[i].y1, y0);
        ++i;
    }
}

struct RockPlacement
{
    double viewOffset;
    // In course coordinates, before the view offset is taken off. Both limits are exclusive: 175
    // is already off the left screen and 165 is not yet on the right.
    double firstVertexX;
    bool drawn;
};

class SceneRockPlacementTest : public SceneTest, public ::testing::WithParamInterface<RockPlacement>
{
};

// Between 165 and 175 a rock would show on both screens.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, SceneRockPlacementTest,
    ::testing::Values(RockPlacement {0, 174.9, true}, RockPlacement {0, 175, false},
                      RockPlacement {0, 170, true}, RockPlacement {169, 165, false},
                      RockPlacement {169, 165.1, true}, RockPlacement {169, 170, true},
                      RockPlacement {169, 13, false}),
    [](const ::testing::TestParamInfo<RockPlacement> &info) {
        return "ViewOffset" + TestName(info.param.viewOffset) + "_FirstVertexX"
            + TestName(info.param.firstVertexX);
    });

TEST_P(SceneRockPlacementTest, DecidesByTheRocksFirstVertexWhetherToDrawIt)
{
    const RockPlacement placement = GetParam();
    ShiftRock(4, placement.firstVertexX);
    flight.ViewOffset = placement.viewOffset;
    DrawScene(flight, course, canvas);
    // A first vertex at 170 starts its outline at 170 with offset 0, and at 1 with offset 169.
    const float x0 = static_cast<float>(placement.firstVertexX - placement.viewOffset);
    EXPECT_EQ(OutlinesStartingAt(x0, static_cast<float>(course.VertY[course.RockFirst[4]])),
              placement.drawn ? 1 : 0);
}

TEST_F(SceneTest, DrawsStandingBeamsOnlyFromEndAToEndBAtTheViewOffset)
{
    flight.BeamActive[2] = false;
    flight.BeamActive[6] = false;
    for (double offset : {0.0, 169.0}) {
        SCOPED_TRACE(offset);
        flight.ViewOffset = offset;
        // Without this the second pass would also collect the beams drawn at offset 0.
        canvas.Forget();
        DrawScene(flight, course, canvas);

        std::vector<Segment> beams;
        for (const Segment &segment : canvas.Segments()) {
            if (segment.color == BeamColor)
                beams.push_back(segment);
        }
        std::vector<Segment> expected;
        for (int k : {1, 3, 4, 5, 7}) {
            expected.push_back({static_cast<float>(course.BeamAX[k] - offset),
                                static_cast<float>(course.BeamAY[k]),
                                static_cast<float>(course.BeamBX[k] - offset),
                                static_cast<float>(course.BeamBY[k]), BeamColor, 1});
        }
        EXPECT_EQ(beams, expected);
    }
}

TEST_F(SceneTest, EraseBeamDrawsExactlyTheSceneLineInSpaceColorAndLeavesThatPen)
{
    for (double offset : {0.0, 169.0}) {
        flight.ViewOffset = offset;
        canvas.Forget();
        DrawScene(flight, course, canvas);
        const std::vector<Segment> scene = canvas.Segments();
        // The beams are the last segments of the scene, one for each beam because all are standing
        // here.
        const std::size_t firstBeam = scene.size() - CourseBeamCount;

        for (int k = 1; k <= CourseBeamCount; ++k) {
            SCOPED_TRACE(::testing::Message() << "offset " << offset << ", beam " << k);
            // A new recorder for each beam, so that it holds the erasing operations alone.
            RecordingCanvas erasing;
            EraseBeam(flight, course, erasing, k);
            ASSERT_EQ(erasing.Kinds(),
                      (std::vector {Kind::SetPenColor, Kind::SetPenWidth, Kind::Line}));
            // Beams count from 1, so beam 1 is at firstBeam itself.
            Segment drawn = scene[firstBeam + static_cast<std::size_t>(k) - 1];
            // Only the colour may differ. An erasing line with other ends or another width could
            // leave some of the beam's pixels behind.
            drawn.color = SpaceColor;
            EXPECT_EQ(erasing.Segments().front(), drawn);
        }
    }
}

} // namespace
} // namespace astrodrift
