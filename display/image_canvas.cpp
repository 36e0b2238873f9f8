#include "image_canvas.h"

#include "palette.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace astrodrift {

QColor ToQColor(Rgb color)
{
    return QColor(color.r, color.g, color.b);
}

namespace {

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
            const QRect onImage = touched.intersected(QRect(QPoint(0, 0), logicalSize_));
            dirty_ = dirty_.united(onImage);
            drawn_ = drawn_.united(onImage);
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
    // What the display shows of the drawing is erased: the new one is marked as it is drawn.
    dirty_ = dirty_.united(drawn_);
    drawn_ = QRect();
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
    drawn_ = QRect(QPoint(0, 0), logicalSize_);
    dirty_ = QRect(QPoint(0, 0), logicalSize_);
}

QRegion ImageCanvas::TakeDirtyRegion()
{
    return TakeDirtyRect();
}

QRect ImageCanvas::TakeDirtyRect()
{
    FlushLines();
    return std::exchange(dirty_, QRect());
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
    const QRectF reached(QPointF(left - reach, top - reach),
                         QPointF(right + reach, bottom + reach));
    queued_.push_back({from, to, {pen_, penWidth_}, reached});
}

} // namespace astrodrift
