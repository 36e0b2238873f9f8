#include "display/image_canvas.h"
#include "display/palette.h"
#include "display/scene.h"
#include "display/ship.h"
#include "pixel_probe.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, ImageCanvasTest, ::testing::Values(1.0, 2.0));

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

} // namespace
} // namespace astrodrift
