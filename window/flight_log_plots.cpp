#include "flight_log_plots.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

namespace astrodrift {

namespace {

QColor ToQColor(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

} // namespace

QFont PlotFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

PainterPlotCanvas::PainterPlotCanvas(QPainter &painter, QSizeF size, const QFont &font)
    : painter_(painter)
    , size_(size)
{
    painter_.setFont(font);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    ApplyPen();
}

void PainterPlotCanvas::Clear()
{
    painter_.fillRect(QRectF(QPointF(0, 0), size_), ToQColor(PlotPaper));
}

void PainterPlotCanvas::SetPenColor(Rgb color)
{
    color_ = ToQColor(color);
    ApplyPen();
}

void PainterPlotCanvas::SetPenWidth(int pixels)
{
    width_ = pixels;
    ApplyPen();
}

void PainterPlotCanvas::ApplyPen()
{
    // Flat caps, so a run of thrust seconds ends exactly at its last second.
    painter_.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

void PainterPlotCanvas::Line(float x1, float y1, float x2, float y2)
{
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterPlotCanvas::MoveTo(float x, float y)
{
    current_ = QPointF(x, y);
}

void PainterPlotCanvas::LineTo(float x, float y)
{
    const QPointF end(x, y);
    painter_.drawLine(current_, end);
    current_ = end;
}

void PainterPlotCanvas::Text(float x, float y, std::string_view text, TextAlign align,
                             TextBaseline baseline)
{
    const QString words = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetricsF metrics(painter_.font());
    qreal left = x;
    if (align == TextAlign::Centre)
        left -= metrics.horizontalAdvance(words) / 2;
    else if (align == TextAlign::Right)
        left -= metrics.horizontalAdvance(words);
    qreal base = y - metrics.descent();
    if (baseline == TextBaseline::Top)
        base = y + metrics.ascent();
    else if (baseline == TextBaseline::Middle)
        base = y + (metrics.ascent() - metrics.descent()) / 2;
    painter_.drawText(QPointF(left, base), words);
}

PlotView::PlotView(const FlightLog &log, Drawing drawing, QWidget *parent)
    : QWidget(parent)
    , log_(log)
    , drawing_(drawing)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

void PlotView::Invalidate()
{
    stale_ = true;
    update();
}

const QImage &PlotView::Image()
{
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
    if (stale_ || image_.size() != deviceSize || image_.devicePixelRatio() != ratio) {
        image_ = QImage(deviceSize, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        QPainter painter(&image_);
        PainterPlotCanvas canvas(painter, size(), PlotFont());
        drawing_(log_.Rows(), {static_cast<float>(width()), static_cast<float>(height())}, canvas);
        stale_ = false;
    }
    return image_;
}

void PlotView::paintEvent(QPaintEvent *event)
{
    const QImage &image = Image();
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.drawImage(exposed, image,
                      QRectF(QPointF(exposed.topLeft()) * image.devicePixelRatio(),
                             QSizeF(exposed.size()) * image.devicePixelRatio()));
}

} // namespace astrodrift
