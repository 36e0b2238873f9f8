#pragma once

#include "canvas.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QSizeF>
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
// Lines are queued, each with its pen, and painted in the order they were drawn when the
// image is read or the dirty rectangle taken: by one painter, opened for them and ended before
// the image is read, cleared or rescaled, and when the canvas goes; lines of one pen go to it
// together.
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
    // forgets them: the box of the lines drawn; after a Clear, also the box of all that was drawn
    // before it. A new device pixel ratio marks the whole surface. A flip to the other screen
    // marks the two screens' drawings, rather than the space around them.
    QRegion TakeDirtyRegion();
    // The same, as a rectangle.
    QRect TakeDirtyRect();
    // The device pixels of Image() under a rectangle of logical pixels.
    QRectF DeviceRect(const QRectF &logical) const;

    // Logical pixel of a screen point in millimetres.
    static QPointF ToPixels(float x, float y);

private:
    struct Pen
    {
        Rgb color;
        int width;
        bool operator==(const Pen &) const = default;
    };
    // A line drawn and not yet painted, in logical pixels, with the box of the pixels it can
    // reach.
    struct QueuedLine
    {
        QPointF from;
        QPointF to;
        Pen pen;
        QRectF reached;
    };

    void DrawSegment(QPointF from, QPointF to);
    // Paints the queued lines, in order, with one painter, and marks them dirty.
    void FlushLines() const;

    QSize logicalSize_;
    mutable QImage image_; // the queued lines are painted into it from Image() too
    QSizeF imageSize_; // image_'s size in logical pixels
    Rgb pen_ {255, 255, 255};
    int penWidth_ = 1;
    QPointF current_; // logical pixels
    mutable QRect dirty_; // logical pixels
    mutable QRect drawn_; // the box of all that was painted since the last Clear, logical pixels
    // Lines drawn and not yet painted, in order. Image() is const and paints them, hence
    // mutable.
    mutable std::vector<QueuedLine> queued_;
    mutable std::vector<QLineF> run_; // lines of one pen, waiting for the painter
};

} // namespace astrodrift
