#include "image_canvas.h"

#include "palette.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QtMath>

namespace astrodrift {

namespace {

QColor ToQColor(Rgb color)
{
    return QColor(color.r, color.g, color.b);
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
    , dirty_(QPoint(0, 0), logicalSize)
{
}

void ImageCanvas::Clear()
{
    image_.fill(ToQColor(SpaceColor));
    dirty_ = QRect(QPoint(0, 0), logicalSize_);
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
    {
        // The painter scales by the image's device pixel ratio, pen width included.
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(
            QPen(ToQColor(pen_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawLine(QLineF(from, to));
    }
    // A square cap reaches up to half the pen width past each end, diagonally a little more;
    // one pixel more covers the rounding of the aliased line.
    const qreal reach = penWidth_ + 1;
    const QRect touched
        = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect();
    dirty_ = dirty_.united(touched.intersected(QRect(QPoint(0, 0), logicalSize_)));
}

} // namespace astrodrift
