#pragma once

#include "canvas.h"

#include <QImage>
#include <QPointF>
#include <QSize>

namespace astrodrift {

// The window's drawing surface: a QImage backing store that keeps every line until Clear,
// sized for the window's visible area at the screen's device pixel ratio.
// World millimetres map to logical pixels at 96 per inch (1 mm = 96 / 25.4 px).
class ImageCanvas final : public Canvas
{
public:
    // logicalSize in logical pixels; devicePixelRatio >= 1 (1.5 and 2 on high-density screens).
    explicit ImageCanvas(QSize logicalSize = DefaultLogicalSize, qreal devicePixelRatio = 1);

    static constexpr QSize DefaultLogicalSize {640, 489};
    static constexpr double PixelsPerMillimetre = 96.0 / 25.4;

    void Clear() override;
    void SetPenColor(Rgb color) override;
    void SetPenWidth(int pixels) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;

    // The backing store, at device resolution, with its device pixel ratio set.
    const QImage &Image() const { return image_; }
    qreal DevicePixelRatio() const { return image_.devicePixelRatio(); }
    // Moves to another device pixel ratio, keeping what was drawn (rescaled).
    void SetDevicePixelRatio(qreal devicePixelRatio);

    // Logical pixel of a screen point in millimetres.
    static QPointF ToPixels(float x, float y);

private:
    QImage image_;
    Rgb pen_ {255, 255, 255};
    int penWidth_ = 1;
    QPointF current_;
};

} // namespace astrodrift
