#include "image_canvas.h"

#include "palette.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QtMath>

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
    , dirty_(QPoint(0, 0), logicalSize)
{
}

ImageCanvas::~ImageCanvas()
{
    EndPainting();
}

const QImage &ImageCanvas::Image() const
{
    EndPainting();
    return image_;
}

void ImageCanvas::FlushLines() const
{
    if (pending_.empty())
        return;
    if (!painter_) {
        // The painter scales by the image's device pixel ratio, pen width included.
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setCompositionMode(QPainter::CompositionMode_Source);
        painterHasPen_ = false;
    }
    if (!painterHasPen_) {
        painter_->setPen(
            QPen(ToQColor(pen_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painterHasPen_ = true;
    }
    // Each line is rasterised on its own, in order, exactly as separate drawLine calls would.
    painter_->drawLines(pending_.data(), static_cast<int>(pending_.size()));
    pending_.clear();
}

void ImageCanvas::EndPainting() const
{
    FlushLines();
    painter_.reset();
}

void ImageCanvas::Clear()
{
    // The fill covers whatever is still waiting to be drawn.
    pending_.clear();
    painter_.reset();
    image_.fill(ToQColor(SpaceColor));
    dirty_ = QRect(QPoint(0, 0), logicalSize_);
}

void ImageCanvas::SetPenColor(Rgb color)
{
    if (color == pen_)
        return;
    FlushLines();
    pen_ = color;
    painterHasPen_ = false;
}

void ImageCanvas::SetPenWidth(int pixels)
{
    if (pixels == penWidth_)
        return;
    FlushLines();
    penWidth_ = pixels;
    painterHasPen_ = false;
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
    EndPainting();
    QImage resized = BlankImage(logicalSize_, devicePixelRatio);
    {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(QPointF(0, 0), image_.deviceIndependentSize()), image_);
    }
    image_ = resized;
    dirty_ = QRect(QPoint(0, 0), logicalSize_);
}

QRect ImageCanvas::TakeDirtyRect()
{
    const QRect taken = dirty_;
    dirty_ = QRect();
    return taken;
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
    pending_.emplace_back(from, to);
    // A square cap reaches up to half the pen width past each end, diagonally a little more;
    // one pixel more covers the rounding of the aliased line.
    const qreal reach = penWidth_ + 1;
    const QRect touched
        = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect();
    dirty_ = dirty_.united(touched.intersected(QRect(QPoint(0, 0), logicalSize_)));
}

} // namespace astrodrift
