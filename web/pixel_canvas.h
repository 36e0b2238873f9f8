#pragma once

// The page's drawing surface: plain C++ with no browser in it, so it is tested natively too.

#include "display/canvas.h"

#include <cstdint>
#include <vector>

namespace astrodrift {

// A canvas that keeps what was drawn in RGBA pixels (4 bytes each, rows top to bottom), which the
// page copies onto its HTML canvas a dirty rectangle at a time.
//
// World millimetres map to logical pixels at 96 per inch, as on the desktop, and logical pixels
// to device pixels by the scale the page shows the window at (its fit to the browser window
// times the device pixel ratio). Lines are aliased, so they stay sharp at any ratio: a line
// fills the device pixels whose centres lie in its pen's rectangle, square caps included, in
// copy mode. Pen widths are logical pixels and scale with the rest.
//
// Every line since the last Clear is kept, so a new scale draws the same picture again.
class PixelCanvas final : public Canvas
{
public:
    // The window's drawing area: 9600 x 7330 twips at 96 logical pixels per inch.
    static constexpr int LogicalWidth = 640;
    static constexpr int LogicalHeight = 489;
    static constexpr double PixelsPerMillimetre = 96.0 / 25.4;

    // scale: device pixels per logical pixel, > 0.
    explicit PixelCanvas(double scale = 1);

    void Clear() override;
    void SetPenColor(Rgb color) override;
    void SetPenWidth(int pixels) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;

    // Changes the scale, keeping the picture: everything since the last Clear is drawn again.
    void SetScale(double scale);
    double Scale() const { return scale_; }

    int Width() const { return width_; } // device pixels
    int Height() const { return height_; }
    const std::uint8_t *Pixels() const { return pixels_.data(); }
    Rgb PixelAt(int x, int y) const;

    // Device pixels changed since the previous call, and forgets them; empty (w = 0) when
    // nothing changed. Clear and a new scale mark the whole surface.
    struct Rect
    {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };
    Rect TakeDirtyRect();

    // Lines kept for drawing again at a new scale.
    std::size_t KeptLines() const { return kept_.size(); }

private:
    struct KeptLine
    {
        float x1, y1, x2, y2;
        Rgb color;
        int width;
    };

    void Fill(Rgb color);
    void Rasterise(const KeptLine &line);
    void MarkDirty(int left, int top, int right, int bottom);

    double scale_ = 1;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::vector<KeptLine> kept_;
    Rgb pen_ {255, 255, 255};
    int penWidth_ = 1;
    float currentX_ = 0;
    float currentY_ = 0;
    // Dirty box in device pixels, right and bottom exclusive; empty when left >= right.
    int dirtyLeft_ = 0;
    int dirtyTop_ = 0;
    int dirtyRight_ = 0;
    int dirtyBottom_ = 0;
};

} // namespace astrodrift
