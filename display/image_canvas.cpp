#include "image_canvas.h"

#include "palette.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace astrodrift {

QColor ToQColor(Rgb color)
{
    return QColor(color.r, color.g, color.b);
}

namespace {

// Whether the segment from a to b passes through the rectangle, edges included (Liang and
// Barsky's clipping: the part of the segment inside each of the four half-planes).
bool SegmentMeetsRect(QPointF a, QPointF b, const QRectF &rect)
{
    const qreal dx = b.x() - a.x();
    const qreal dy = b.y() - a.y();
    const qreal p[4] = {-dx, dx, -dy, dy};
    const qreal q[4]
        = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    qreal enter = 0;
    qreal leave = 1;
    for (int side = 0; side < 4; ++side) {
        if (p[side] == 0) {
            if (q[side] < 0)
                return false;
            continue;
        }
        const qreal t = q[side] / p[side];
        if (p[side] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

QImage BlankImage(QSize logicalSize, qreal devicePixelRatio)
{
    // Rounded up, so the last logical row and column are covered at ratios such as 1.5.
    const QSize deviceSize(qCeil(logicalSize.width() * devicePixelRatio),
                           qCeil(logicalSize.height() * devicePixelRatio));
    QImage image(deviceSize, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(ToQColor(SpaceColor));
    return image;
}

} // namespace

ImageCanvas::ImageCanvas(QSize logicalSize, qreal devicePixelRatio)
    : logicalSize_(logicalSize)
    , image_(BlankImage(logicalSize, devicePixelRatio))
    , imageSize_(image_.deviceIndependentSize())
    , squareColumns_((logicalSize.width() + SquareSize - 1) / SquareSize)
    , painted_(static_cast<std::size_t>(squareColumns_)
                   * static_cast<std::size_t>((logicalSize.height() + SquareSize - 1) / SquareSize),
               0)
    , replaced_(painted_.size(), 0)
    , dirty_(QPoint(0, 0), logicalSize)
{
}

ImageCanvas::~ImageCanvas() = default;

const QImage &ImageCanvas::Image() const
{
    FlushLines();
    return image_;
}

void ImageCanvas::FlushLines() const
{
    if (queued_.empty())
        return;
    // The painter scales by the image's device pixel ratio, pen width included.
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    std::vector<QLineF> &run = run_;
    for (std::size_t first = 0; first < queued_.size();) {
        const Pen pen = queued_[first].pen;
        std::size_t end = first;
        for (; end < queued_.size() && queued_[end].pen == pen; ++end) {
            const QueuedLine &line = queued_[end];
            run.emplace_back(line.from, line.to);
            const QRect touched = line.reached.toAlignedRect();
            dirty_ = dirty_.united(touched.intersected(QRect(QPoint(0, 0), logicalSize_)));
            MarkSquares(line);
        }
        painter.setPen(
            QPen(ToQColor(pen.color), pen.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // Each line is rasterised on its own, in order, exactly as separate drawLine calls would.
        painter.drawLines(run.data(), static_cast<int>(run.size()));
        run.clear();
        first = end;
    }
    queued_.clear();
}

void ImageCanvas::Clear()
{
    // The fill covers whatever is still waiting to be drawn.
    queued_.clear();
    image_.fill(ToQColor(SpaceColor));
    KeepReplacedSquares();
    std::fill(painted_.begin(), painted_.end(), 0);
    cleared_ = true;
    // Marked and not yet taken: a new canvas, or one at a new ratio, is marked whole.
    dirtyBeforeClear_ = dirtyBeforeClear_.united(dirty_);
    dirty_ = QRect();
}

void ImageCanvas::KeepReplacedSquares()
{
    for (std::size_t i = 0; i < painted_.size(); ++i)
        replaced_[i] |= painted_[i];
}

void ImageCanvas::MarkSquares(const QueuedLine &line) const
{
    const QRectF &box = line.reached;
    const int rows = static_cast<int>(painted_.size()) / squareColumns_;
    const int firstColumn = std::max(0, static_cast<int>(std::floor(box.left() / SquareSize)));
    const int lastColumn
        = std::min(squareColumns_ - 1, static_cast<int>(std::floor(box.right() / SquareSize)));
    const int firstRow = std::max(0, static_cast<int>(std::floor(box.top() / SquareSize)));
    const int lastRow = std::min(rows - 1, static_cast<int>(std::floor(box.bottom() / SquareSize)));
    // A short line marks its box; a long one, a beam across the screen, only the squares it
    // passes through.
    const bool alongTheLine = (lastColumn - firstColumn) * (lastRow - firstRow) > 4;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRectF square(column * SquareSize, row * SquareSize, SquareSize, SquareSize);
            if (alongTheLine
                && !SegmentMeetsRect(
                    line.from, line.to,
                    square.adjusted(-line.reach, -line.reach, line.reach, line.reach)))
                continue;
            painted_[static_cast<std::size_t>(row * squareColumns_ + column)] = 1;
        }
    }
}

QRegion ImageCanvas::SquaresRegion(const std::vector<std::uint8_t> &marked) const
{
    const QRect whole(QPoint(0, 0), logicalSize_);
    QRegion region;
    const int rows = static_cast<int>(marked.size()) / squareColumns_;
    for (int row = 0; row < rows; ++row) {
        // Runs of marked squares along the row, each one rectangle.
        int runStart = -1;
        for (int column = 0; column <= squareColumns_; ++column) {
            const bool on = column < squareColumns_
                && marked[static_cast<std::size_t>(row * squareColumns_ + column)] != 0;
            if (on && runStart < 0)
                runStart = column;
            else if (!on && runStart >= 0) {
                region += QRect(runStart * SquareSize, row * SquareSize,
                                (column - runStart) * SquareSize, SquareSize)
                              .intersected(whole);
                runStart = -1;
            }
        }
    }
    return region;
}

void ImageCanvas::SetPenColor(Rgb color)
{
    pen_ = color;
}

void ImageCanvas::SetPenWidth(int pixels)
{
    penWidth_ = pixels;
}

void ImageCanvas::Line(float x1, float y1, float x2, float y2)
{
    DrawSegment(ToPixels(x1, y1), ToPixels(x2, y2));
}

void ImageCanvas::MoveTo(float x, float y)
{
    current_ = ToPixels(x, y);
}

void ImageCanvas::LineTo(float x, float y)
{
    const QPointF end = ToPixels(x, y);
    DrawSegment(current_, end);
    current_ = end;
}

void ImageCanvas::SetDevicePixelRatio(qreal devicePixelRatio)
{
    if (devicePixelRatio == image_.devicePixelRatio())
        return;
    FlushLines();
    QImage resized = BlankImage(logicalSize_, devicePixelRatio);
    {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(QPointF(0, 0), image_.deviceIndependentSize()), image_);
    }
    image_ = resized;
    imageSize_ = image_.deviceIndependentSize();
    // The rescaled drawing may lie anywhere.
    std::fill(painted_.begin(), painted_.end(), 1);
    dirty_ = QRect(QPoint(0, 0), logicalSize_);
}

QRegion ImageCanvas::TakeDirtyRegion()
{
    FlushLines();
    QRegion taken(dirty_);
    if (cleared_) {
        KeepReplacedSquares();
        taken = SquaresRegion(replaced_) + dirtyBeforeClear_;
        std::fill(replaced_.begin(), replaced_.end(), 0);
        dirtyBeforeClear_ = QRect();
        cleared_ = false;
    }
    dirty_ = QRect();
    return taken;
}

QRect ImageCanvas::TakeDirtyRect()
{
    return TakeDirtyRegion().boundingRect();
}

QRectF ImageCanvas::DeviceRect(const QRectF &logical) const
{
    const qreal ratio = image_.devicePixelRatio();
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio);
}

QPointF ImageCanvas::ToPixels(float x, float y)
{
    return QPointF(x * PixelsPerMillimetre, y * PixelsPerMillimetre);
}

void ImageCanvas::DrawSegment(QPointF from, QPointF to)
{
    // A square cap reaches up to half the pen width past each end, diagonally a little more;
    // one pixel more covers the rounding of the aliased line.
    const qreal reach = penWidth_ + 1;
    const qreal left = std::min(from.x(), to.x());
    const qreal right = std::max(from.x(), to.x());
    const qreal top = std::min(from.y(), to.y());
    const qreal bottom = std::max(from.y(), to.y());
    // Most ghosts a flip redraws lie off this screen: they are left out before anything else.
    if (right + reach <= 0 || bottom + reach <= 0 || left - reach >= imageSize_.width()
        || top - reach >= imageSize_.height())
        return;
    const QRectF reached(QPointF(left - reach, top - reach),
                         QPointF(right + reach, bottom + reach));
    queued_.push_back({from, to, {pen_, penWidth_}, reached, reach});
}

} // namespace astrodrift
