#include "image_canvas.h"

#include "palette.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QtMath>
#include <bit>
#include <cstdint>

namespace astrodrift {

QColor ToQColor(Rgb color)
{
    return QColor(color.r, color.g, color.b);
}

namespace {

// A record this long is dropped and started afresh: a game on one screen draws about fifteen
// new lines a move, so the record stays a few hundred kilobytes, and the rocks and beams drawn
// once more after it is dropped cost one scene.
constexpr std::size_t PaintedLinesKept = 4096;

std::uint64_t Bits(qreal value)
{
    return std::bit_cast<std::uint64_t>(value);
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

bool ImageCanvas::LineKey::operator==(const LineKey &other) const
{
    return Bits(from.x()) == Bits(other.from.x()) && Bits(from.y()) == Bits(other.from.y())
        && Bits(to.x()) == Bits(other.to.x()) && Bits(to.y()) == Bits(other.to.y())
        && color == other.color && width == other.width;
}

std::size_t ImageCanvas::LineKeyHash::operator()(const LineKey &key) const
{
    std::uint64_t hash = 0;
    for (std::uint64_t part :
         {Bits(key.from.x()), Bits(key.from.y()), Bits(key.to.x()), Bits(key.to.y()),
          std::uint64_t {key.color.r} << 24 | std::uint64_t {key.color.g} << 16
              | std::uint64_t {key.color.b} << 8 | static_cast<std::uint64_t>(key.width)}) {
        hash = (hash ^ part) * 0x100000001b3ULL;
        hash ^= hash >> 29;
    }
    return static_cast<std::size_t>(hash);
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
    ForgetPaintedLines();
    dirty_ = QRect(QPoint(0, 0), logicalSize_);
}

void ImageCanvas::ForgetPaintedLines()
{
    painted_.clear();
    standing_.clear();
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
    // The rescaled lines are not the lines the new ratio would draw.
    ForgetPaintedLines();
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

bool ImageCanvas::AlreadyStanding(const LineKey &key, const QRectF &reach)
{
    const auto found = standing_.find(key);
    if (found == standing_.end())
        return false;
    // Since the line last stood, only lines of its own colour may have reached its pixels.
    for (std::size_t i = found->second; i < painted_.size(); ++i) {
        if (!(painted_[i].color == key.color) && painted_[i].reach.intersects(reach))
            return false;
    }
    found->second = painted_.size();
    return true;
}

void ImageCanvas::DrawSegment(QPointF from, QPointF to)
{
    // A square cap reaches up to half the pen width past each end, diagonally a little more;
    // one pixel more covers the rounding of the aliased line.
    const qreal reach = penWidth_ + 1;
    const QRectF reached = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach);
    if (!reached.intersects(QRectF(QPointF(0, 0), image_.deviceIndependentSize())))
        return;
    const LineKey key {from, to, pen_, penWidth_};
    if (AlreadyStanding(key, reached))
        return;

    if (painted_.size() == PaintedLinesKept)
        ForgetPaintedLines();
    pending_.emplace_back(from, to);
    painted_.push_back({reached, pen_});
    standing_[key] = painted_.size();
    const QRect touched = reached.toAlignedRect();
    dirty_ = dirty_.united(touched.intersected(QRect(QPoint(0, 0), logicalSize_)));
}

} // namespace astrodrift
