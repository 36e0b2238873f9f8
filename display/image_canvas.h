#pragma once

#include "canvas.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <memory>
#include <vector>

namespace astrodrift {

QColor ToQColor(Rgb color);

// The window's drawing surface: a QImage backing store that keeps every line until Clear,
// sized for the window's visible area at the screen's device pixel ratio.
// World millimetres map to logical pixels at 96 per inch (1 mm = 96 / 25.4 px).
//
// Pen widths are logical pixels and scale with the device pixel ratio: at ratio 2 a 1-pixel
// pen covers 2 device pixels and the 2-pixel pen 4, so lines keep their thickness on the
// screen and stay sharp. Lines are aliased and drawn in copy mode, with square caps so the
// separately drawn segments of a 2-pixel outline meet without notches at the corners.
//
// Lines drawn one after another share one painter: it is opened on the first line and ended
// before the image is read, cleared or rescaled, and when the canvas goes. Lines of one pen
// are handed to it together, in the order they were drawn.
//
// The window shows it as Qt's scribble example does: after drawing it calls
// update(TakeDirtyRect()), and its paintEvent copies the exposed rectangle with
// painter.drawImage(rect, Image(), DeviceRect(rect)).
class ImageCanvas final : public Canvas
{
public:
    // logicalSize in logical pixels; devicePixelRatio >= 1 (1.5 and 2 on high-density screens).
    explicit ImageCanvas(QSize logicalSize = DefaultLogicalSize, qreal devicePixelRatio = 1);
    ~ImageCanvas() override;
    ImageCanvas(const ImageCanvas &) = delete;
    ImageCanvas &operator=(const ImageCanvas &) = delete;

    // 9600 x 7330 twips at 96 logical pixels per inch.
    static constexpr QSize DefaultLogicalSize {640, 489};
    static constexpr double PixelsPerMillimetre = 96.0 / 25.4;

    void Clear() override;
    void SetPenColor(Rgb color) override;
    void SetPenWidth(int pixels) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;

    // The backing store, at device resolution, with its device pixel ratio set. Ends the
    // painter first, so the image holds every line drawn so far.
    const QImage &Image() const;
    QSize LogicalSize() const { return logicalSize_; }
    qreal DevicePixelRatio() const { return image_.devicePixelRatio(); }
    // Moves to another device pixel ratio, keeping what was drawn (rescaled).
    void SetDevicePixelRatio(qreal devicePixelRatio);

    // The logical pixels changed since the previous call (empty when nothing was drawn), and
    // forgets them. Clear and a new device pixel ratio mark the whole surface.
    QRect TakeDirtyRect();
    // The device pixels of Image() under a rectangle of logical pixels.
    QRectF DeviceRect(const QRectF &logical) const;

    // Logical pixel of a screen point in millimetres.
    static QPointF ToPixels(float x, float y);

private:
    void DrawSegment(QPointF from, QPointF to);
    // Draws the waiting lines with the current pen.
    void FlushLines() const;
    void EndPainting() const;

    QSize logicalSize_;
    mutable QImage image_; // the waiting lines are painted into it from Image() too
    Rgb pen_ {255, 255, 255};
    int penWidth_ = 1;
    QPointF current_; // logical pixels
    QRect dirty_; // logical pixels
    // Lines in logical pixels drawn with the current pen and not yet painted, and the painter,
    // open from the first painted line until the image is read or changed otherwise. Image()
    // is const and paints them too, hence mutable.
    mutable std::vector<QLineF> pending_;
    mutable std::unique_ptr<QPainter> painter_;
    mutable bool painterHasPen_ = false; // the open painter's pen is pen_ at penWidth_
};

} // namespace astrodrift
