/*
 * Paints lines into an RGBA buffer for the page to copy. Line keeps each line in millimetres as
 * well as painting it, so SetScale can repaint the picture sharply at another size, until Clear
 * forgets the lines. Painting widens a single dirty rectangle, which TakeDirtyRect hands out and
 * resets.
 */
#include "pixel_canvas.h"

#include "display/palette.h"

#include <algorithm>
#include <cmath>

namespace astrodrift {

PixelCanvas::PixelCanvas(double scale)
{
    SetScale(scale);
}

void PixelCanvas::SetScale(double scale)
{
    scale_ = scale;
    // At least one pixel each way, so a tiny scale still leaves a buffer.
    width_ = std::max(1, static_cast<int>(std::lround(LogicalWidth * scale)));
    height_ = std::max(1, static_cast<int>(std::lround(LogicalHeight * scale)));
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    Fill(SpaceColor);
    // Repainted in the order drawn, so later lines again cover earlier ones.
    for (const KeptLine &line : kept_)
        Rasterise(line);
    MarkDirty(0, 0, width_, height_);
}

void PixelCanvas::Clear()
{
    kept_.clear();
    Fill(SpaceColor);
    MarkDirty(0, 0, width_, height_);
}

void PixelCanvas::SetPenColor(Rgb color)
{
    pen_ = color;
}

void PixelCanvas::SetPenWidth(int pixels)
{
    penWidth_ = pixels;
}

void PixelCanvas::Line(float x1, float y1, float x2, float y2)
{
    // The pen is stored with the line, since it may have changed by the time of a repaint.
    kept_.push_back({x1, y1, x2, y2, pen_, penWidth_});
    Rasterise(kept_.back());
}

void PixelCanvas::MoveTo(float x, float y)
{
    currentX_ = x;
    currentY_ = y;
}

void PixelCanvas::LineTo(float x, float y)
{
    Line(currentX_, currentY_, x, y);
    MoveTo(x, y);
}

Rgb PixelCanvas::PixelAt(int x, int y) const
{
    // Unchecked: x and y must lie on the canvas. At width 100, pixel (3, 2) starts at byte (200 +
    // 3) * 4 = 812.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)
                            + static_cast<std::size_t>(x))
        * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
}

PixelCanvas::Rect PixelCanvas::TakeDirtyRect()
{
    Rect rect;
    if (dirtyLeft_ < dirtyRight_ && dirtyTop_ < dirtyBottom_)
        rect = {dirtyLeft_, dirtyTop_, dirtyRight_ - dirtyLeft_, dirtyBottom_ - dirtyTop_};
    dirtyLeft_ = dirtyRight_ = dirtyTop_ = dirtyBottom_ = 0;
    return rect;
}

void PixelCanvas::Fill(Rgb color)
{
    for (std::size_t at = 0; at < pixels_.size(); at += 4) {
        pixels_[at] = color.r;
        pixels_[at + 1] = color.g;
        pixels_[at + 2] = color.b;
        // Opaque; Rasterise writes only the colours and relies on this.
        pixels_[at + 3] = 255;
    }
}

void PixelCanvas::MarkDirty(int left, int top, int right, int bottom)
{
    if (left >= right || top >= bottom)
        return;
    // Nothing is dirty yet, so the new rectangle is taken as it is; merging with the reset zeros
    // would stretch it to the corner.
    if (dirtyLeft_ >= dirtyRight_) {
        dirtyLeft_ = left;
        dirtyTop_ = top;
        dirtyRight_ = right;
        dirtyBottom_ = bottom;
        return;
    }
    dirtyLeft_ = std::min(dirtyLeft_, left);
    dirtyTop_ = std::min(dirtyTop_, top);
    dirtyRight_ = std::max(dirtyRight_, right);
    dirtyBottom_ = std::max(dirtyBottom_, bottom);
}

void PixelCanvas::Rasterise(const KeptLine &line)
{
    const double toDevice = PixelsPerMillimetre * scale_;
    const double ax = line.x1 * toDevice, ay = line.y1 * toDevice;
    const double bx = line.x2 * toDevice, by = line.y2 * toDevice;
    // Whole device pixels, at least one: width 3 at scale 1.5 is 4.5, rounded to 5, so half is
    // 2.5.
    const double half = std::max(1.0, std::round(line.width * scale_)) / 2;

    // The pen's rectangle: along the line from a to b, widened by half the pen on every side
    // (the square caps). A line of no length is a square of the pen's width.
    double ux = bx - ax, uy = by - ay;
    const double length = std::hypot(ux, uy);
    if (length > 0) {
        ux /= length;
        uy /= length;
    } else {
        ux = 1;
        uy = 0;
    }
    // The line's direction turned by a right angle, for the pen's width.
    const double vx = -uy, vy = ux;
    const double corners[4][2] = {
        {ax - ux * half + vx * half, ay - uy * half + vy * half},
        {bx + ux * half + vx * half, by + uy * half + vy * half},
        {bx + ux * half - vx * half, by + uy * half - vy * half},
        {ax - ux * half - vx * half, ay - uy * half - vy * half},
    };
    double minY = corners[0][1], maxY = corners[0][1];
    for (const auto &c : corners) {
        minY = std::min(minY, c[1]);
        maxY = std::max(maxY, c[1]);
    }
    // Infinite or NaN coordinates cannot become row numbers.
    if (!std::isfinite(minY) || !std::isfinite(maxY))
        return;
    // Clamped before becoming whole numbers: a line may reach far beyond the surface.
    const auto rowAt = [this](double y) { return std::clamp(y, -1.0, height_ + 1.0); };
    const auto columnAt = [this](double x) { return std::clamp(x, -1.0, width_ + 1.0); };
    // A pixel is the pen's when its centre lies in [from, to) across and down, give or take the
    // rounding of float millimetres: a pen of n pixels covers n of them.
    constexpr double Slack = 1e-3;
    // For a span from 2.0 to 5.0, first gives ceil(1.499) = 2 and last gives ceil(4.499) - 1 = 4:
    // three pixels.
    const auto first = [](double from) { return static_cast<int>(std::ceil(from - 0.5 - Slack)); };
    const auto last = [](double to) { return static_cast<int>(std::ceil(to - 0.5 - Slack)) - 1; };
    const int top = std::max(0, first(rowAt(minY)));
    const int bottom = std::min(height_ - 1, last(rowAt(maxY)));
    int dirtyLeft = width_, dirtyRight = 0;
    for (int row = top; row <= bottom; ++row) {
        // The span of the convex rectangle on the row through the pixel centres.
        const double y = row + 0.5 + Slack;
        // Starts inside out, so a row no edge crosses fails the test below.
        double from = HUGE_VAL, to = -HUGE_VAL;
        for (int i = 0; i < 4; ++i) {
            const auto &p = corners[i];
            const auto &q = corners[(i + 1) % 4];
            if ((p[1] <= y && y <= q[1]) || (q[1] <= y && y <= p[1])) {
                // A level edge gives both its ends, which also avoids dividing by zero.
                const double x = p[1] == q[1] ? std::min(p[0], q[0])
                                              : p[0] + (y - p[1]) * (q[0] - p[0]) / (q[1] - p[1]);
                const double x2 = p[1] == q[1] ? std::max(p[0], q[0]) : x;
                from = std::min(from, x);
                to = std::max(to, x2);
            }
        }
        if (!(from <= to))
            continue;
        const int left = std::max(0, first(columnAt(from)));
        const int right = std::min(width_ - 1, last(columnAt(to)));
        if (left > right)
            continue;
        std::uint8_t *pixel = pixels_.data()
            + (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_)
               + static_cast<std::size_t>(left))
                * 4;
        for (int column = left; column <= right; ++column, pixel += 4) {
            pixel[0] = line.color.r;
            pixel[1] = line.color.g;
            pixel[2] = line.color.b;
        }
        dirtyLeft = std::min(dirtyLeft, left);
        dirtyRight = std::max(dirtyRight, right + 1);
    }
    // Right and bottom are exclusive. If no pixel was painted, left is still width_ and right 0,
    // which MarkDirty ignores.
    MarkDirty(dirtyLeft, top, dirtyRight, bottom + 1);
}

} // namespace astrodrift
