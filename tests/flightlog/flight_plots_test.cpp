// The two plots of the flight log on a recording canvas: axes, ticks and labels, and the
// geometry of what they show.

#include "flightlog/flight_plots.h"
#include "flightlog/plot_recording.h"
#include "tests/support/recording_plot_canvas.h"
#include "tests/support/routes.h"
#include "tests/support/scripted_random.h"
#include "tests/support/test_names.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace astrodrift {
namespace {

std::vector<LogRow> LogOf(const std::vector<double> &draws, std::string_view moves)
{
    FlightState flight;
    Course course;
    ScriptedRandom random(draws);
    NewGame(flight, course, random);
    FlightLog log;
    log.Follow(flight);
    NoHits hits;
    for (const RouteMove &move : ParseRouteMoves(moves)) {
        FlyRouteMove(move, flight, course, hits);
        log.Follow(flight);
    }
    return log.Rows();
}

const std::vector<double> LeftEdge {0.9, 0.9, 0.5};
constexpr PlotSize Size {340, 300};

float Length(const RecordingCanvas::Segment &s)
{
    return std::hypot(s.x2 - s.x1, s.y2 - s.y1);
}

struct NiceStepCase
{
    double least, step;
};

class NiceStepTest : public ::testing::TestWithParam<NiceStepCase>
{
};

TEST_P(NiceStepTest, IsTheSmallestOneTwoOrFiveTimesAPowerOfTenNotBelowTheLeast)
{
    EXPECT_EQ(NiceStep(GetParam().least), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Steps, NiceStepTest,
                         ::testing::Values(NiceStepCase {0, 1}, NiceStepCase {0.3, 1},
                                           NiceStepCase {1, 1}, NiceStepCase {1.5, 2},
                                           NiceStepCase {2, 2}, NiceStepCase {2.1, 5},
                                           NiceStepCase {7, 10}, NiceStepCase {12, 20},
                                           NiceStepCase {50, 50}, NiceStepCase {51, 100},
                                           NiceStepCase {180, 200}),
                         [](const ::testing::TestParamInfo<NiceStepCase> &info) {
                             return "Least" + TestName(info.param.least);
                         });

TEST(VelocityPlotTest, FiveThrustsDownAndFiveUpReturnTheArrowsToTheOrigin)
{
    const std::vector<LogRow> rows = LogOf(LeftEdge, "H180 T T T T T H0 T T T T T");
    const PlotFrame frame = VelocityPlotLayout(rows, Size);
    RecordingPlotCanvas canvas;
    DrawVelocityPlot(rows, Size, canvas);

    // Each arrow is its shaft and two strokes of its head.
    const auto arrows = canvas.SegmentsIn(ThrustArrowColor, 2);
    ASSERT_EQ(arrows.size(), 30u);
    const float arrowPixels = frame.Y(ThrustDeltaV) - frame.Y(0);
    ASSERT_GT(arrowPixels, 10);
    float x = frame.X(0), y = frame.Y(0);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("thrust " + std::to_string(i + 1));
        const RecordingCanvas::Segment &shaft = arrows[static_cast<std::size_t>(3 * i)];
        EXPECT_NEAR(shaft.x1, x, 1e-3);
        EXPECT_NEAR(shaft.y1, y, 1e-3);
        EXPECT_NEAR(Length(shaft), arrowPixels, 1e-3);
        // Down on the screen is down in the plot: the first five grow y, the last five shrink it.
        EXPECT_NEAR(shaft.y2 - shaft.y1, i < 5 ? arrowPixels : -arrowPixels, 1e-3);
        for (int stroke : {1, 2}) {
            const auto &head = arrows[static_cast<std::size_t>(3 * i + stroke)];
            EXPECT_EQ(head.x1, shaft.x2);
            EXPECT_EQ(head.y1, shaft.y2);
            EXPECT_LT(Length(head), Length(shaft) / 2);
        }
        x = shaft.x2;
        y = shaft.y2;
    }
    EXPECT_NEAR(x, frame.X(0), 1e-3);
    EXPECT_NEAR(y, frame.Y(0), 1e-3);
}

TEST(VelocityPlotTest, BothAxesShareOneScaleOnAWidePlot)
{
    const std::vector<LogRow> rows = LogOf(RecordRoute.startDraws, RecordRoute.moves);
    const PlotFrame frame = VelocityPlotLayout(rows, {600, 250});
    EXPECT_NEAR(frame.X(100) - frame.X(0), frame.Y(100) - frame.Y(0), 1e-3);
    // Every velocity of the flight lies inside the plot.
    for (const LogRow &row : rows) {
        EXPECT_GE(frame.X(row.VelX), frame.Left);
        EXPECT_LE(frame.X(row.VelX), frame.Right);
        EXPECT_GE(frame.Y(row.VelY), frame.Top);
        EXPECT_LE(frame.Y(row.VelY), frame.Bottom);
    }
}

// Axes, one labelled tick at every multiple of the step, and the axes' titles.
void ExpectAxesWithLabelledTicks(const RecordingPlotCanvas &canvas, const PlotFrame &frame,
                                 const std::vector<std::string> &titles)
{
    const auto ink = canvas.SegmentsIn(PlotInk, 1);
    const auto has = [&](RecordingCanvas::Segment s) {
        return std::find(ink.begin(), ink.end(), s) != ink.end();
    };
    EXPECT_TRUE(has({frame.Left, frame.Top, frame.Left, frame.Bottom, PlotInk, 1}));
    EXPECT_TRUE(has({frame.Left, frame.Bottom, frame.Right, frame.Bottom, PlotInk, 1}));
    const std::vector<double> xTicks = frame.XAxis.Ticks(), yTicks = frame.YAxis.Ticks();
    EXPECT_GE(xTicks.size(), 3u);
    EXPECT_GE(yTicks.size(), 3u);
    for (double tick : xTicks) {
        const float x = frame.X(tick);
        EXPECT_TRUE(has({x, frame.Bottom, x, frame.Bottom + 4, PlotInk, 1})) << tick;
        const auto *label = canvas.FindText(std::to_string(std::lround(tick)));
        ASSERT_NE(label, nullptr) << tick;
    }
    for (double tick : yTicks) {
        const float y = frame.Y(tick);
        EXPECT_TRUE(has({frame.Left - 4, y, frame.Left, y, PlotInk, 1})) << tick;
        EXPECT_NE(canvas.FindText(std::to_string(std::lround(tick))), nullptr) << tick;
    }
    for (const std::string &title : titles)
        EXPECT_NE(canvas.FindText(title), nullptr) << title;
}

TEST(FlightPlotsTest, BothPlotsDrawAxesWithLabelledTicksAndTitles)
{
    const std::vector<LogRow> rows = LogOf(RecordRoute.startDraws, RecordRoute.moves);
    RecordingPlotCanvas speed;
    DrawSpeedPlot(rows, Size, speed);
    ExpectAxesWithLabelledTicks(speed, SpeedPlotLayout(rows, Size),
                                {"speed (m/s)", "fuel (units)", "time (s)", "engine on"});
    // The time axis reaches past the flight's 73 s and the speed axis past its top speed.
    const SpeedPlotFrame frame = SpeedPlotLayout(rows, Size);
    EXPECT_GE(frame.XAxis.High, 73);
    EXPECT_GE(frame.YAxis.High, 201);
    for (int fuel : {0, 50, 100, 150, 200})
        EXPECT_NE(speed.FindText(std::to_string(fuel)), nullptr);

    RecordingPlotCanvas velocity;
    DrawVelocityPlot(rows, Size, velocity);
    ExpectAxesWithLabelledTicks(velocity, VelocityPlotLayout(rows, Size),
                                {"vx (m/s)", "vy (m/s), downward"});
}

TEST(SpeedPlotTest, MarksThrustSecondsBeamsAndTheRockAlongTheSpeedCurve)
{
    // Up through beam 4 in second 8, a coast, thrusts right into rock 8 in second 12.
    const std::vector<LogRow> rows
        = LogOf({0.5, 0.3, 0.25}, "H15 T H10 T H0 T R T T T T T T C H90 T T T");
    ASSERT_TRUE(rows[12].RockHit);
    const SpeedPlotFrame frame = SpeedPlotLayout(rows, Size);
    RecordingPlotCanvas canvas;
    DrawSpeedPlot(rows, Size, canvas);

    // The speed curve passes through each second's speed.
    const auto curve = canvas.SegmentsIn(SpeedCurveColor, 2);
    ASSERT_EQ(curve.size(), rows.size() - 1);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(curve[i].x1, frame.X(rows[i].Second));
        EXPECT_FLOAT_EQ(curve[i].y1, frame.Y(rows[i].Speed));
    }
    const auto fuel = canvas.SegmentsIn(FuelCurveColor, 1);
    EXPECT_FLOAT_EQ(fuel.front().y1, frame.FuelY(200));

    // The engine ran in seconds 0 to 8 and 10 to 12: two runs along the time axis.
    const auto engine = canvas.SegmentsIn(EngineMarkColor, 4);
    ASSERT_EQ(engine.size(), 2u);
    EXPECT_FLOAT_EQ(engine[0].x1, frame.X(0));
    EXPECT_FLOAT_EQ(engine[0].x2, frame.X(9));
    EXPECT_FLOAT_EQ(engine[1].x1, frame.X(10));
    EXPECT_FLOAT_EQ(engine[1].x2, frame.X(13));
    EXPECT_GT(engine[0].y1, frame.Bottom - 5);

    // Beam 4 in the middle of second 8, numbered.
    const auto beams = canvas.SegmentsIn(BeamMarkColor, 1);
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_FLOAT_EQ(beams[0].x1, frame.X(8.5));
    const auto *number = canvas.FindText("4");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->color, BeamMarkColor);

    // The rock: a cross in the middle of second 12, on the curve between its two ends.
    const auto rock = canvas.SegmentsIn(RockMarkColor, 2);
    ASSERT_EQ(rock.size(), 2u);
    EXPECT_FLOAT_EQ((rock[0].x1 + rock[0].x2) / 2, frame.X(12.5));
    EXPECT_FLOAT_EQ((rock[0].y1 + rock[0].y2) / 2, frame.Y((rows[12].Speed + rows[13].Speed) / 2));
    EXPECT_NE(canvas.FindText("rock hit"), nullptr);
}

TEST(FlightPlotsTest, AFlightOfOneSecondStillHasAxesAndTheStartPoint)
{
    const std::vector<LogRow> rows = LogOf(LeftEdge, "");
    RecordingPlotCanvas speed, velocity;
    DrawSpeedPlot(rows, Size, speed);
    DrawVelocityPlot(rows, Size, velocity);
    EXPECT_EQ(SpeedPlotLayout(rows, Size).XAxis.High, 10);
    EXPECT_FALSE(speed.SegmentsIn(SpeedCurveColor, 2).empty());
    EXPECT_EQ(velocity.SegmentsIn(VelocityNowColor, 2).size(), 2u);
}

} // namespace
} // namespace astrodrift

namespace astrodrift {
namespace {

// Two drawings of a plot compared: a new second of the record route changes a few strokes,
// near its own place on the time axis; the same flight changes nothing; a new size all.
TEST(PlotRecordingTest, ANewSecondChangesOnlyAFewStrokesNearItsPlace)
{
    const std::vector<LogRow> rows = LogOf({0.5, 0.3, 0.25}, RecordRoute.moves);
    const PlotTextWidth width = [](const std::string &text) { return 6.0f * text.size(); };
    const auto recorded = [&](std::size_t count, PlotSize size) {
        PlotRecording recording(size);
        DrawSpeedPlot({rows.begin(), rows.begin() + static_cast<long>(count)}, size, recording);
        return recording;
    };
    const PlotRecording before = recorded(66, Size), after = recorded(67, Size);
    EXPECT_TRUE(ChangedBoxes(before, recorded(66, Size), width).empty());
    const std::vector<PlotBox> boxes = ChangedBoxes(before, after, width);
    ASSERT_FALSE(boxes.empty());
    EXPECT_LE(boxes.size(), 4u);
    // Seconds 65 and 66 share their scales, so only the new second's strokes differ.
    const SpeedPlotFrame frame = SpeedPlotLayout({rows.begin(), rows.begin() + 67}, Size);
    ASSERT_EQ(frame.XAxis.High,
              SpeedPlotLayout({rows.begin(), rows.begin() + 66}, Size).XAxis.High);
    for (const PlotBox &box : boxes) {
        EXPECT_GT(box.Right, frame.X(65));
        EXPECT_LT(box.Left, frame.X(67));
    }
    const std::vector<PlotBox> resized = ChangedBoxes(before, recorded(66, {300, 300}), width);
    ASSERT_EQ(resized.size(), 1u);
    EXPECT_EQ(resized[0].Right, 300);
    EXPECT_EQ(resized[0].Bottom, 300);
}

// A plot last drawn at the flight's first second and drawn again after the whole record route
// (as when the log was hidden meanwhile) differs in far more strokes than the first drawing
// holds; every one of them has its box, and looking them up ends (it used to search forever).
TEST(PlotRecordingTest, ADrawingWithManyMoreStrokesThanTheLastHasABoxForEachNewOne)
{
    const std::vector<LogRow> rows = LogOf({0.5, 0.3, 0.25}, RecordRoute.moves);
    const PlotTextWidth width = [](const std::string &text) { return 6.0f * text.size(); };
    PlotRecording first(Size), last(Size);
    DrawSpeedPlot({rows.begin(), rows.begin() + 1}, Size, first);
    DrawSpeedPlot(rows, Size, last);
    ASSERT_GT(last.Strokes().size(), 2 * first.Strokes().size());
    const std::vector<PlotBox> boxes = ChangedBoxes(first, last, width);
    EXPECT_GE(boxes.size(), last.Strokes().size() - first.Strokes().size());
    EXPECT_LE(boxes.size(), last.Strokes().size() + first.Strokes().size());
    // Asked for at most 32, it stops at the 33rd.
    EXPECT_EQ(ChangedBoxes(first, last, width, 32).size(), 33u);
    EXPECT_EQ(ChangedBoxes(first, last, width, boxes.size()).size(), boxes.size());
}

// Drawings of a few short lines, each from (left, 10) to (left + 4, 14), and a copy changed in
// one place: at the start, in the middle, at the end, or in a line drawn twice. The strokes
// around the change are the same in both, and only the changed lines' boxes come back.
TEST(PlotRecordingTest, OnlyTheLinesAddedTakenAwayOrMovedHaveBoxesWhereverTheyAre)
{
    const PlotTextWidth width = [](const std::string &text) { return 6.0f * text.size(); };
    const auto drawing = [](const std::vector<float> &lefts) {
        PlotRecording recording(Size);
        recording.Clear();
        for (float left : lefts)
            recording.Line(left, 10, left + 4, 14);
        return recording;
    };
    const auto lefts = [](const std::vector<PlotBox> &boxes) {
        std::vector<float> found;
        for (const PlotBox &box : boxes)
            found.push_back(box.Left);
        std::sort(found.begin(), found.end());
        return found;
    };
    struct Case
    {
        const char *what;
        std::vector<float> before, after, changed;
    };
    const Case cases[] = {
        {"added at the start", {20, 30, 40}, {10, 20, 30, 40}, {10}},
        {"added in the middle", {10, 20, 40}, {10, 20, 30, 40}, {30}},
        {"added at the end", {10, 20, 30}, {10, 20, 30, 40}, {40}},
        {"taken from the start", {10, 20, 30, 40}, {20, 30, 40}, {10}},
        {"taken from the end", {10, 20, 30, 40}, {10, 20, 30}, {40}},
        {"moved in the middle", {10, 20, 30, 40}, {10, 20, 35, 40}, {30, 35}},
        {"drawn twice, then once", {10, 20, 20, 30}, {10, 20, 30}, {20}},
        {"drawn once, then twice", {10, 20, 30}, {10, 20, 20, 30}, {20}},
        {"the same", {10, 20, 20, 30}, {10, 20, 20, 30}, {}},
    };
    for (const Case &c : cases) {
        const std::vector<PlotBox> boxes = ChangedBoxes(drawing(c.before), drawing(c.after), width);
        std::vector<PlotBox> expected;
        for (float left : c.changed)
            expected.push_back(StrokeBox(drawing({left}).Strokes()[1], Size, width));
        EXPECT_EQ(lefts(boxes), lefts(expected)) << c.what;
    }
}

} // namespace
} // namespace astrodrift
