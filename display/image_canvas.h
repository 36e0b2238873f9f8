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
#include <cstddef>
#include <cstdint>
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
// Lines are queued, each with its pen, and painted in the order they were drawn when the
// image is read or the dirty rectangle taken: by one painter, opened for them and ended before
// the image is read, cleared or rescaled, and when the canvas goes; lines of one pen go to it
// together.
//
// Lines that could change no pixel are left out. A line whose reach (its box widened by the pen
// width and a pixel) misses the image. And a line drawn before with the same ends, pen colour
// and width, when nothing of another colour has been drawn within its reach since, except
// lines that are drawn again after it in the same batch: in copy mode an aliased line sets each
// of its pixels to the pen colour whatever was beneath, so the pixels it would be the last to
// set already hold its colour. Every move redraws the whole scene over the ship, and this keeps
// the rocks and beams away from the ship from being rasterised again; where a beam ends on a
// rock the two are drawn again together only when something else touched them. The record of
// what was drawn counts every line of a batch, left out or not, as if it had been drawn, which
// is what the image then shows.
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
    // The side of the squares a Clear marks, logical pixels.
    static constexpr int SquareSize = 16;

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
    // forgets them. A new device pixel ratio marks the whole surface. After a Clear, only the
    // squares that lines were painted in, before it or after, are marked: a flip to the other
    // screen changes the rocks, the beams and the ghosts, and leaves the space between them
    // as it was, so far fewer pixels go to the display.
    QRegion TakeDirtyRegion();
    // The bounding rectangle of TakeDirtyRegion.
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
    // For each line, the number of entries of the record just after it was last drawn in an
    // earlier batch. Open addressing over a table twice as long as the record can grow, so no
    // lookup probes far; cleared by moving to a new generation rather than by wiping it.
    class StandingTable
    {
    public:
        // Null when the line has not been drawn since the last Clear.
        const std::uint32_t *Find(const LineKey &key) const;
        void Set(const LineKey &key, std::uint32_t stood);
        void Clear()
        {
            ++generation_;
            empty_ = true;
        }

    private:
        struct Slot
        {
            LineKey key;
            std::uint32_t generation; // the slot is in use when it is generation_
            std::uint32_t stood;
        };
        struct FreeSlots
        {
            void operator()(Slot *slots) const;
        };
        static std::size_t Hash(const LineKey &key);
        // The slot holding the key, or the empty slot where it would go.
        Slot &Probe(const LineKey &key) const;

        // Zeroed memory from calloc: every slot starts unused, and untouched pages cost nothing.
        std::unique_ptr<Slot[], FreeSlots> slots_;
        std::uint32_t generation_ = 1;
        bool empty_ = true; // nothing set since the last Clear: every line of a flip is new
    };
    // A line with the logical pixels it can reach: its box widened by `reach` on every side.
    struct ReachingLine
    {
        LineKey key;
        QRectF reached;
        qreal reach;
    };

    // A line of the record: whether it was painted or left out, and the pixels it can reach.
    struct DrawnLine
    {
        LineKey key;
        QRectF reached;
        bool painted;
    };

    // Lines of the record that follow one another in one colour: the first one's entry, and
    // the box of all the pixels they can reach.
    struct ColourRun
    {
        Rgb color;
        std::size_t first;
        QRectF box;
    };

    void DrawSegment(QPointF from, QPointF to);
    // Paints the queued lines that can change a pixel, with one painter, and marks them dirty.
    void FlushLines() const;
    // Whether queued_[index] would set no pixel that the lines after it in the batch leave;
    // the batch's lines are recorded in drawn_ from batchStart on.
    bool AlreadyStanding(std::size_t index, std::size_t batchStart) const;
    // Forgets what was drawn, after a fill or a rescale, or when the record grows long.
    void ForgetDrawnLines() const;

    // Marks the squares that a painted line's pixels can lie in.
    void MarkSquares(const ReachingLine &line) const;
    // Adds the squares painted since the last Clear to replaced_.
    void KeepReplacedSquares();
    // The marked squares, as a region of logical pixels.
    QRegion SquaresRegion(const std::vector<std::uint8_t> &marked) const;

    QSize logicalSize_;
    mutable QImage image_; // the queued lines are painted into it from Image() too
    QSizeF imageSize_; // image_'s size in logical pixels
    // The image in squares of SquareSize logical pixels, row by row: 1 where a line painted
    // since the last Clear can have set a pixel. Elsewhere the image is the fill.
    int squareColumns_ = 0;
    mutable std::vector<std::uint8_t> painted_;
    // The squares painted before the Clears since the dirty region was last taken (the display
    // still shows what was there), and, as it is taken, those painted since.
    std::vector<std::uint8_t> replaced_;
    bool cleared_ = false; // since the dirty region was last taken
    QRect dirtyBeforeClear_; // logical pixels marked before those Clears
    Rgb pen_ {255, 255, 255};
    int penWidth_ = 1;
    QPointF current_; // logical pixels
    mutable QRect dirty_; // logical pixels
    // Lines drawn and not yet painted, in order. Image() is const and paints them, hence
    // mutable, as are the records below that the painting updates.
    mutable std::vector<ReachingLine> queued_;
    // Every line drawn since the last fill, in order, left out or not; and where each stood.
    mutable std::vector<DrawnLine> drawn_;
    mutable std::vector<ColourRun> runs_;
    mutable StandingTable standing_;
    mutable std::vector<QLineF> run_; // painted lines of one pen, waiting for the painter
};

} // namespace astrodrift
