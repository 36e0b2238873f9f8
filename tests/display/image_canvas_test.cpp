#include "display/image_canvas.h"
#include "display/palette.h"
#include "display/scene.h"
#include "display/ship.h"
#include "move/move.h"
#include "pixel_probe.h"
#include "samples/full_flight.h"
#include "tests/support/routes.h"
#include "tests/support/test_names.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QtMath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

namespace astrodrift {
namespace {

class ImageCanvasTest : public ::testing::TestWithParam<qreal>
{
protected:
    ImageCanvasTest()
        : canvas(ImageCanvas::DefaultLogicalSize, GetParam())
    {
        LoadCourse(course);
        flight.BeamActive.Fill(true);
    }

    // A point a fraction t of the way along beam k, screen millimetres on the left screen.
    QPointF AlongBeam(int k, double t) const
    {
        return {course.BeamAX[k] + t * (course.BeamBX[k] - course.BeamAX[k]),
                course.BeamAY[k] + t * (course.BeamBY[k] - course.BeamAY[k])};
    }

    FlightState flight;
    Course course;
    ImageCanvas canvas;
};

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, ImageCanvasTest, ::testing::Values(1.0, 2.0),
                         [](const auto &info) { return "Ratio" + TestName(info.param); });

TEST_P(ImageCanvasTest, StartsAsABlackImageOfTheLogicalSizeTimesTheRatio)
{
    const QImage &image = canvas.Image();
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.size(), ImageCanvas::DefaultLogicalSize * GetParam());
    EXPECT_EQ(image.devicePixelRatio(), GetParam());
    EXPECT_EQ(CountPixels(image, SpaceColor), image.width() * image.height());
}

TEST_P(ImageCanvasTest, ShowsStandingBeamsGreenAndErasedBeamsBlack)
{
    DrawScene(flight, course, canvas);
    for (int k = 1; k <= 5; ++k) {
        for (double t : {0.2, 0.5, 0.8}) {
            SCOPED_TRACE(::testing::Message() << "beam " << k << " at " << t);
            const QPointF p = AlongBeam(k, t);
            EXPECT_TRUE(ColorNear(canvas, p.x(), p.y(), BeamColor));
        }
    }

    // A trail across beam 2 is erased with it where they cross.
    const QPointF crossing = AlongBeam(2, 0.5);
    canvas.SetPenColor(GhostColor);
    canvas.Line(crossing.x(), crossing.y() - 5, crossing.x(), crossing.y() + 5);
    EraseBeam(flight, course, canvas, 2);
    EXPECT_FALSE(ColorNear(canvas, crossing.x(), crossing.y(), BeamColor));
    EXPECT_TRUE(ColorNear(canvas, crossing.x(), crossing.y() - 3, GhostColor));
    EXPECT_TRUE(ColorNear(canvas, AlongBeam(1, 0.5).x(), AlongBeam(1, 0.5).y(), BeamColor));

    // Beams 6 and 7 lie off the left screen, so once 1 to 5 are erased no green is left.
    for (int k : {1, 3, 4, 5})
        EraseBeam(flight, course, canvas, k);
    EXPECT_EQ(CountPixels(canvas.Image(), BeamColor), 0);
}

TEST_P(ImageCanvasTest, ShowsRockOutlinesWhiteWithTheirInsidesBlack)
{
    DrawScene(flight, course, canvas);
    for (int k : {1, 3, 4}) {
        for (int v = course.RockFirst[k]; v < course.RockLast[k]; ++v) {
            SCOPED_TRACE(::testing::Message() << "rock " << k << ", edge " << v);
            const double x = (course.VertX[v] + course.VertX[v + 1]) / 2;
            const double y = (course.VertY[v] + course.VertY[v + 1]) / 2;
            EXPECT_TRUE(ColorNear(canvas, x, y, RockColor));
        }
    }
    EXPECT_FALSE(ColorNear(canvas, 66, 96, RockColor)); // the middle of rock 1
}

TEST_P(ImageCanvasTest, ScalesPenWidthsWithTheRatio)
{
    const int column = static_cast<int>(20 * ImageCanvas::PixelsPerMillimetre * GetParam());
    for (int width : {1, 2}) {
        SCOPED_TRACE(width);
        canvas.Clear();
        canvas.SetPenColor(RockColor);
        canvas.SetPenWidth(width);
        canvas.Line(10, 50.3f, 30, 50.3f);
        int covered = 0;
        for (int y = 0; y < canvas.Image().height(); ++y) {
            if (PixelRgb(canvas.Image(), column, y) == RockColor)
                ++covered;
        }
        EXPECT_EQ(covered, static_cast<int>(width * GetParam()));
    }
}

TEST_P(ImageCanvasTest, KeepsWhatWasDrawnUntilClear)
{
    DrawScene(flight, course, canvas);
    const QPointF beam = AlongBeam(1, 0.5);
    // More drawing elsewhere, and pen changes, leave the beam alone.
    for (int j = 1; j <= 3; ++j) {
        flight.StepLog[j].PosX = 120 + 10 * j;
        flight.StepLog[j].PosY = 110;
        flight.StepLog[j].EngineOn = true;
    }
    flight.StepIndex = 3;
    RedrawHistory(flight, canvas);
    EXPECT_TRUE(ColorNear(canvas, beam.x(), beam.y(), BeamColor));

    canvas.Clear();
    EXPECT_EQ(CountPixels(canvas.Image(), SpaceColor),
              canvas.Image().width() * canvas.Image().height());
}

TEST_P(ImageCanvasTest, ReportsEveryChangedPixelInsideTheDirtyRect)
{
    EXPECT_EQ(canvas.TakeDirtyRect(), QRect(QPoint(0, 0), ImageCanvas::DefaultLogicalSize));
    EXPECT_TRUE(canvas.TakeDirtyRect().isEmpty());

    flight.StepLog[1] = {40, 70, 0, false};
    flight.StepLog[2] = {50, 60, 0.7, true};
    const QImage before = canvas.Image().copy();
    DrawShip(flight, canvas, 2, ShipWithTrail);
    const QRect device = canvas.DeviceRect(canvas.TakeDirtyRect()).toAlignedRect();
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != canvas.Image().pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(device.contains(x, y)) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_TRUE(canvas.TakeDirtyRect().isEmpty());
}

TEST(ImageCanvasRatio, KeepsTheDrawingWhenTheRatioChanges)
{
    Course course;
    LoadCourse(course);
    FlightState flight;
    flight.BeamActive.Fill(true);
    ImageCanvas canvas;
    DrawScene(flight, course, canvas);

    canvas.SetDevicePixelRatio(2);
    EXPECT_EQ(canvas.Image().size(), ImageCanvas::DefaultLogicalSize * 2);
    EXPECT_EQ(canvas.DevicePixelRatio(), 2);
    EXPECT_TRUE(ColorNear(canvas, (course.BeamAX[1] + course.BeamBX[1]) / 2,
                          (course.BeamAY[1] + course.BeamBY[1]) / 2, BeamColor));
    EXPECT_TRUE(ColorNear(canvas, course.VertX[1], course.VertY[1], RockColor));
    EXPECT_EQ(canvas.TakeDirtyRect(), QRect(QPoint(0, 0), ImageCanvas::DefaultLogicalSize));
}

// The canvas as it first drew, opening a painter for each line: the image canvas must give the
// same image, pixel for pixel, however it batches its painting.
class PerLinePainterCanvas final : public Canvas
{
public:
    explicit PerLinePainterCanvas(qreal ratio)
        : image_(qCeil(ImageCanvas::DefaultLogicalSize.width() * ratio),
                 qCeil(ImageCanvas::DefaultLogicalSize.height() * ratio), QImage::Format_RGB32)
    {
        image_.setDevicePixelRatio(ratio);
        Clear();
    }

    void Clear() override { image_.fill(ToQColor(SpaceColor)); }
    void SetPenColor(Rgb color) override { pen_ = color; }
    void SetPenWidth(int pixels) override { width_ = pixels; }
    void Line(float x1, float y1, float x2, float y2) override
    {
        Draw(ImageCanvas::ToPixels(x1, y1), ImageCanvas::ToPixels(x2, y2));
    }
    void MoveTo(float x, float y) override { current_ = ImageCanvas::ToPixels(x, y); }
    void LineTo(float x, float y) override
    {
        const QPointF end = ImageCanvas::ToPixels(x, y);
        Draw(current_, end);
        current_ = end;
    }

    const QImage &Image() const { return image_; }

private:
    void Draw(QPointF from, QPointF to)
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(QPen(ToQColor(pen_), width_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawLine(QLineF(from, to));
    }

    QImage image_;
    Rgb pen_ {255, 255, 255};
    int width_ = 1;
    QPointF current_;
};

int DifferingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

class SameImageAsPerLinePainting : public ::testing::TestWithParam<qreal>
{
};

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, SameImageAsPerLinePainting,
                         ::testing::Values(1.0, 1.5, 2.0),
                         [](const auto &info) { return "Ratio" + TestName(info.param); });

// A flip redraws 499 ships, ghosts and trails and the scene over them; then a move erases a
// beam, reads the image half-way through its drawing, and draws the ghost, the ship and the
// scene. Both images match the per-line painting bit for bit.
TEST_P(SameImageAsPerLinePainting, AFullFlipAndTheMoveAfterIt)
{
    Course course;
    LoadCourse(course);
    FlightState flight = FullFlight();
    ImageCanvas canvas(ImageCanvas::DefaultLogicalSize, GetParam());
    PerLinePainterCanvas reference(GetParam());

    for (Canvas *c : {static_cast<Canvas *>(&canvas), static_cast<Canvas *>(&reference)}) {
        c->Clear();
        RedrawHistory(flight, *c);
        DrawScene(flight, course, *c);
    }
    EXPECT_GT(CountPixels(canvas.Image(), GhostColor), 1000) << "the ghosts were drawn";
    EXPECT_EQ(canvas.Image().format(), reference.Image().format());
    EXPECT_EQ(DifferingPixels(canvas.Image(), reference.Image()), 0) << "after the flip";
    EXPECT_TRUE(canvas.Image() == reference.Image());

    flight.BeamActive[2] = false;
    flight.BeamsBroken = 1;
    for (Canvas *c : {static_cast<Canvas *>(&canvas), static_cast<Canvas *>(&reference)}) {
        EraseBeam(flight, course, *c, 2);
        DrawShip(flight, *c, flight.StepIndex - 1, GhostNoTrail);
        if (c == &canvas) {
            EXPECT_EQ(canvas.Image().pixel(0, 0), qRgb(0, 0, 0));
        }
        DrawShip(flight, *c, flight.StepIndex, ShipWithTrail);
        DrawScene(flight, course, *c);
    }
    EXPECT_EQ(DifferingPixels(canvas.Image(), reference.Image()), 0) << "after the move";
    EXPECT_TRUE(canvas.Image() == reference.Image());
}

// Batches of lines read back after each batch, as the window reads the canvas after each move:
// a white line and a green one crossing it, redrawn the same, in the other order, or one of
// them alone. Each line replaces the pixels beneath it, whichever lines the canvas leaves out.
struct ScriptedLine
{
    Rgb color;
    int width;
    float x1, y1, x2, y2; // millimetres
};
using Batch = std::vector<ScriptedLine>;

void PrintTo(const ScriptedLine &line, std::ostream *out)
{
    *out << "rgb(" << int {line.color.r} << "," << int {line.color.g} << "," << int {line.color.b}
         << ") " << line.width << " px (" << line.x1 << "," << line.y1 << ")-(" << line.x2 << ","
         << line.y2 << ")";
}

class RedrawnLinesTest : public ::testing::TestWithParam<std::vector<Batch>>
{
};

const ScriptedLine WhiteAcross {RockColor, 2, 10, 20, 60, 20};
const ScriptedLine GreenDown {BeamColor, 1, 30, 5, 30, 40};
const ScriptedLine GreenAlong {BeamColor, 2, 20, 20, 50, 20};
const ScriptedLine GreyFar {GhostColor, 2, 100, 100, 120, 110};

INSTANTIATE_TEST_SUITE_P(
    Scripts, RedrawnLinesTest,
    ::testing::Values(
        std::vector<Batch> {{WhiteAcross, GreenDown}, {WhiteAcross, GreenDown}, {WhiteAcross}},
        std::vector<Batch> {{WhiteAcross, GreenDown}, {GreenDown, WhiteAcross}},
        std::vector<Batch> {{WhiteAcross, GreenAlong},
                            {WhiteAcross, GreenAlong},
                            {GreyFar},
                            {WhiteAcross},
                            {GreenAlong, WhiteAcross, GreenAlong}},
        std::vector<Batch> {{WhiteAcross}, {GreenAlong}, {GreyFar, WhiteAcross, GreyFar}},
        std::vector<Batch> {{GreenDown, WhiteAcross, GreenDown},
                            {WhiteAcross},
                            {GreenDown, WhiteAcross},
                            {GreenDown}}),
    [](const auto &info) { return "Script" + std::to_string(info.index + 1); });

TEST_P(RedrawnLinesTest, ShowTheSameImageAsPerLinePaintingAfterEveryBatch)
{
    ImageCanvas canvas;
    PerLinePainterCanvas reference(1);
    int batch = 0;
    for (const Batch &lines : GetParam()) {
        for (Canvas *c : {static_cast<Canvas *>(&canvas), static_cast<Canvas *>(&reference)}) {
            for (const ScriptedLine &line : lines) {
                c->SetPenColor(line.color);
                c->SetPenWidth(line.width);
                c->Line(line.x1, line.y1, line.x2, line.y2);
            }
        }
        EXPECT_EQ(DifferingPixels(canvas.Image(), reference.Image()), 0) << "batch " << batch;
        ++batch;
    }
}

// The beams a flight breaks are erased on the canvas it is drawn on, as the window does.
class ErasingHits final : public HitOperations
{
public:
    ErasingHits(const FlightState &flight, const Course &course, Canvas &canvas)
        : flight_(flight)
        , course_(course)
        , canvas_(canvas)
    {
    }

    void ShowExplosionAt(double, double) override { }
    void EraseBeam(int k) override { astrodrift::EraseBeam(flight_, course_, canvas_, k); }

private:
    const FlightState &flight_;
    const Course &course_;
    Canvas &canvas_;
};

// The canvas leaves out lines that could change no pixel: off the image, or redrawn over
// themselves. A whole game shows the same image as the per-line painting after every move:
// the record route with its flip to the right screen and its seven broken beams, then back
// over the boundary so the flip redraws the left screen's history in view, turning and
// flying on over the ghosts.
TEST_P(SameImageAsPerLinePainting, AfterEveryMoveOfAGameAcrossBothScreens)
{
    struct Side
    {
        FlightState flight;
        Course course;
        std::unique_ptr<ErasingHits> hits;
    };
    ImageCanvas canvas(ImageCanvas::DefaultLogicalSize, GetParam());
    PerLinePainterCanvas reference(GetParam());
    Side sides[2];
    Canvas *canvases[2] = {&canvas, &reference};
    for (int i : {0, 1}) {
        StartRoute(RecordRoute, sides[i].flight, sides[i].course);
        sides[i].hits
            = std::make_unique<ErasingHits>(sides[i].flight, sides[i].course, *canvases[i]);
        canvases[i]->Clear();
        DrawEndOfTurn(sides[i].flight, sides[i].course, *canvases[i]);
        DrawShip(sides[i].flight, *canvases[i], 1, ShipAtStart);
    }

    int compared = 0;
    const auto fly = [&](std::string_view moves) {
        for (const RouteMove &move : ParseRouteMoves(moves)) {
            for (int i : {0, 1})
                MakeRouteMove(move, sides[i].flight, sides[i].course, *canvases[i], *sides[i].hits);
            ASSERT_TRUE(canvas.Image() == reference.Image())
                << DifferingPixels(canvas.Image(), reference.Image())
                << " pixels differ after move " << compared << " at "
                << ElapsedSeconds(sides[0].flight) << " s";
            ++compared;
        }
    };
    fly(RecordRoute.moves);
    // Back to the left: heading a little below due left, braking and then drifting home.
    fly("H268");
    for (int thrusts = 0; thrusts < 40; ++thrusts)
        fly("T");
    for (int coasts = 0; coasts < 150 && sides[0].flight.ViewOffset != 0; ++coasts)
        fly("C");
    fly("L T R T H200 T C");
    EXPECT_EQ(sides[0].flight.BeamsBroken, 7);
    EXPECT_EQ(sides[0].flight.ViewOffset, 0) << "the flight came back to the left screen";
    EXPECT_GT(CountPixels(canvas.Image(), GhostColor), 1000) << "the left screen's ghosts";
}

// The window repaints only what TakeDirtyRegion marks. A display that copies the image under
// the marked region after each move must show the image itself after every move of a game
// across both screens, flips included, and a flip must mark less than the whole surface.
TEST_P(SameImageAsPerLinePainting, TheDirtyRegionCoversEveryChangeOfAGameAcrossBothScreens)
{
    ImageCanvas canvas(ImageCanvas::DefaultLogicalSize, GetParam());
    FlightState flight;
    Course course;
    StartRoute(RecordRoute, flight, course);
    ErasingHits hits(flight, course, canvas);
    canvas.Clear();
    DrawEndOfTurn(flight, course, canvas);
    DrawShip(flight, canvas, 1, ShipAtStart);
    QImage shown(canvas.Image().size(), canvas.Image().format());
    shown.fill(Qt::magenta);
    const QRect whole(QPoint(0, 0), ImageCanvas::DefaultLogicalSize);
    int flips = 0;
    const auto show = [&] {
        const QRegion dirty = canvas.TakeDirtyRegion();
        // Device pixel for device pixel.
        QImage image = canvas.Image();
        image.setDevicePixelRatio(1);
        QPainter painter(&shown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &rect : dirty) {
            const QRect device = canvas.DeviceRect(rect).toAlignedRect();
            painter.drawImage(device.topLeft(), image, device);
        }
        return dirty;
    };
    EXPECT_EQ(show(), QRegion(whole)) << "a new canvas is marked whole";
    int moves = 0;
    const auto fly = [&](std::string_view script) {
        for (const RouteMove &move : ParseRouteMoves(script)) {
            const double offset = flight.ViewOffset;
            MakeRouteMove(move, flight, course, canvas, hits);
            const QRegion dirty = show();
            if (flight.ViewOffset != offset) {
                ++flips;
                int area = 0;
                for (const QRect &rect : dirty)
                    area += rect.width() * rect.height();
                EXPECT_LT(area, whole.width() * whole.height()) << "the flip at move " << moves;
            }
            ASSERT_TRUE(shown == canvas.Image()) << DifferingPixels(shown, canvas.Image())
                                                 << " pixels not shown after move " << moves;
            ++moves;
        }
    };
    fly(RecordRoute.moves);
    fly("H268");
    for (int thrusts = 0; thrusts < 40; ++thrusts)
        fly("T");
    for (int coasts = 0; coasts < 150 && flight.ViewOffset != 0; ++coasts)
        fly("C");
    EXPECT_EQ(flips, 2);
}

// Lines painted into the image before a Clear but not yet taken, then drawn the same after
// it, are marked although the image holds them before and after: the display never showed
// them.
TEST_P(SameImageAsPerLinePainting, MarksLinesDrawnAgainAfterAClearBeforeTheyWereShown)
{
    ImageCanvas canvas(ImageCanvas::DefaultLogicalSize, GetParam());
    canvas.TakeDirtyRegion();
    const auto line = [&canvas] {
        canvas.SetPenColor(RockColor);
        canvas.SetPenWidth(2);
        canvas.Line(20, 30, 60, 35);
    };
    line();
    canvas.Image(); // painted into the image, as a frame asks for it
    canvas.Clear();
    line();
    const QRegion dirty = canvas.TakeDirtyRegion();
    const QPointF middle = ImageCanvas::ToPixels(40, 32.5);
    EXPECT_TRUE(dirty.contains(middle.toPoint()));
    EXPECT_TRUE(canvas.TakeDirtyRegion().isEmpty());
}

} // namespace
} // namespace astrodrift
