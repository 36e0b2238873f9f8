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
#include <cstddef>
#include <memory>
#include <unordered_map>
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
// Two kinds of line are left out because they could not change a pixel: a line whose reach
// (its box widened by the pen width and a pixel) misses the image, and a line that repeats an
// earlier one exactly (same ends, pen colour and width) when nothing of another colour has
// been drawn within its reach since. In copy mode an aliased line sets each of its pixels to
// the pen colour whatever was beneath, so such a line would only write the colour its pixels
// already have. Every move redraws the whole scene over the ship, and this keeps the rocks and
// beams away from the ship from being rasterised again.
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
    // A line as drawn: its ends in logical pixels and its pen. Ends compare bit for bit.
    struct LineKey
    {
        QPointF from;
        QPointF to;
        Rgb color;
        int width;
        bool operator==(const LineKey &other) const;
    };
    struct LineKeyHash
    {
        std::size_t operator()(const LineKey &key) const;
    };
    // A line that was painted: the logical pixels it can reach and its colour.
    struct PaintedLine
    {
        QRectF reach;
        Rgb color;
    };

    void DrawSegment(QPointF from, QPointF to);
    // Whether the line's pixels all hold its colour already, so that drawing it changes none.
    bool AlreadyStanding(const LineKey &key, const QRectF &reach);
    // Forgets which lines stand, after a fill or a rescale, or when the record grows long.
    void ForgetPaintedLines();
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
    // Every line painted since the last fill, in order, and for each line drawn the number of
    // entries of painted_ at the moment its pixels were last known to hold its colour.
    std::vector<PaintedLine> painted_;
    std::unordered_map<LineKey, std::size_t, LineKeyHash> standing_;
};

} // namespace astrodrift
