#include "display/palette.h"
#include "web/pixel_canvas.h"

#include <gtest/gtest.h>
#include <string>

namespace astrodrift {
namespace {

constexpr Rgb Red {255, 0, 0};

// Millimetres of a logical pixel's centre, so a line lies exactly where a test expects it.
float Mm(double logicalPixel)
{
    return static_cast<float>((logicalPixel + 0.5) / PixelCanvas::PixelsPerMillimetre);
}

// The columns x0..x1 of one row as '#' (pen colour) and '.' (anything else).
std::string Row(const PixelCanvas &canvas, int y, int x0, int x1, Rgb pen)
{
    std::string row;
    for (int x = x0; x <= x1; ++x)
        row += canvas.PixelAt(x, y) == pen ? '#' : '.';
    return row;
}

TEST(PixelCanvas, AOnePixelPenDrawsOneRowOfSharpPixelsAtEveryScale)
{
    for (const int scale : {1, 2, 3}) {
        PixelCanvas canvas(scale);
        EXPECT_EQ(canvas.Width(), 640 * scale);
        EXPECT_EQ(canvas.Height(), 489 * scale);
        canvas.SetPenColor(Red);
        canvas.SetPenWidth(1);
        canvas.Line(Mm(10), Mm(20), Mm(30), Mm(20));
        // The pen is one logical pixel: scale device rows, nothing antialiased above or below.
        int rows = 0;
        for (int y = 15 * scale; y < 25 * scale; ++y) {
            const Rgb middle = canvas.PixelAt(20 * scale, y);
            EXPECT_TRUE(middle == Red || middle == SpaceColor) << "scale " << scale << " row " << y;
            rows += middle == Red ? 1 : 0;
        }
        EXPECT_EQ(rows, scale) << "scale " << scale;
    }
}

TEST(PixelCanvas, LinesHaveSquareCapsAndATwoPixelPenIsTwoPixelsWide)
{
    PixelCanvas canvas(1);
    canvas.SetPenColor(Red);
    canvas.SetPenWidth(2);
    canvas.Line(Mm(10), Mm(20), Mm(14), Mm(20));
    // Half the pen beyond each end, and two rows deep.
    EXPECT_EQ(Row(canvas, 18, 7, 17, Red), "...........");
    EXPECT_EQ(Row(canvas, 19, 7, 17, Red), "..######...");
    EXPECT_EQ(Row(canvas, 20, 7, 17, Red), "..######...");
    EXPECT_EQ(Row(canvas, 21, 7, 17, Red), "...........");
    // A line of no length is a dot of the pen's size.
    canvas.Line(Mm(50), Mm(50), Mm(50), Mm(50));
    EXPECT_EQ(Row(canvas, 49, 47, 53, Red), "..##...");
    EXPECT_EQ(Row(canvas, 50, 47, 53, Red), "..##...");
}

TEST(PixelCanvas, ADiagonalLineLeavesNoGap)
{
    PixelCanvas canvas(1);
    canvas.SetPenColor(Red);
    canvas.SetPenWidth(1);
    canvas.Line(Mm(100), Mm(100), Mm(160), Mm(130));
    for (int x = 100; x <= 160; ++x) {
        bool any = false;
        for (int y = 95; y < 135; ++y)
            any = any || canvas.PixelAt(x, y) == Red;
        EXPECT_TRUE(any) << "column " << x;
    }
}

TEST(PixelCanvas, ANewScaleKeepsThePictureAndClearForgetsIt)
{
    PixelCanvas canvas(1);
    canvas.SetPenColor(Red);
    canvas.MoveTo(Mm(10), Mm(10));
    canvas.LineTo(Mm(10), Mm(40));
    canvas.LineTo(Mm(40), Mm(40));
    EXPECT_EQ(canvas.KeptLines(), 2U);
    canvas.SetScale(2);
    EXPECT_EQ(canvas.PixelAt(21, 50), Red);
    EXPECT_EQ(canvas.PixelAt(60, 81), Red);
    const PixelCanvas::Rect whole = canvas.TakeDirtyRect();
    EXPECT_EQ(whole.w, canvas.Width());
    EXPECT_EQ(whole.h, canvas.Height());
    EXPECT_EQ(canvas.TakeDirtyRect().w, 0) << "nothing drawn since";

    canvas.Clear();
    EXPECT_EQ(canvas.KeptLines(), 0U);
    EXPECT_EQ(canvas.PixelAt(21, 50), SpaceColor);
    canvas.SetScale(1);
    EXPECT_EQ(canvas.PixelAt(10, 25), SpaceColor);
}

TEST(PixelCanvas, TheDirtyRectangleHoldsWhatALineChanged)
{
    PixelCanvas canvas(1);
    canvas.TakeDirtyRect();
    canvas.SetPenColor(Red);
    canvas.Line(Mm(100), Mm(50), Mm(120), Mm(60));
    const PixelCanvas::Rect dirty = canvas.TakeDirtyRect();
    EXPECT_LE(dirty.x, 100);
    EXPECT_LE(dirty.y, 50);
    EXPECT_GE(dirty.x + dirty.w, 121);
    EXPECT_GE(dirty.y + dirty.h, 61);
    EXPECT_LE(dirty.w, 24);
    EXPECT_LE(dirty.h, 14);
}

// Only proves that lines reaching far beyond the surface are clipped without a fault.
TEST(PixelCanvas, LinesBeyondTheSurfaceAreClipped)
{
    PixelCanvas canvas(2);
    canvas.SetPenColor(Red);
    canvas.SetPenWidth(2);
    canvas.Line(-1000, -1000, 1000, 1000);
    canvas.Line(-5, 50, 500, 50);
    canvas.Line(1e30f, 0, -1e30f, 0);
    SUCCEED();
}

} // namespace
} // namespace astrodrift
