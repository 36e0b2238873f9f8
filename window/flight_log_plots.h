#pragma once

// The flight log's two plots as widgets: the drawing routines of flightlog/flight_plots.h
// drawn with a QPainter into an image kept until the flight changes, at the screen's device
// pixel ratio so the lines stay sharp.

#include "flightlog/flight_log.h"
#include "flightlog/flight_plots.h"
#include "flightlog/plot_canvas.h"

#include <QFont>
#include <QImage>
#include <QWidget>

class QPainter;

namespace astrodrift {

// A PlotCanvas on an open QPainter, in the painter's logical pixels.
class PainterPlotCanvas final : public PlotCanvas
{
public:
    // The painter must outlive the canvas; width and height are the surface's, logical pixels.
    PainterPlotCanvas(QPainter &painter, QSizeF size, const QFont &font);

    void Clear() override;
    void SetPenColor(Rgb color) override;
    void SetPenWidth(int pixels) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;
    void Text(float x, float y, std::string_view text, TextAlign align,
              TextBaseline baseline) override;

private:
    void ApplyPen();

    QPainter &painter_;
    QSizeF size_;
    QColor color_;
    int width_ = 1;
    QPointF current_;
};

// One plot of the flight log. Redraws its image only when told that the flight changed or
// when its size or screen changed.
class PlotView final : public QWidget
{
public:
    using Drawing = void (*)(const std::vector<LogRow> &, PlotSize, PlotCanvas &);

    PlotView(const FlightLog &log, Drawing drawing, QWidget *parent = nullptr);

    // The flight changed: the plot is drawn again at the next paint.
    void Invalidate();
    // The plot as it is drawn now, at the widget's size and device pixel ratio.
    const QImage &Image();

    QSize sizeHint() const override { return {340, 300}; }
    QSize minimumSizeHint() const override { return {220, 180}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const FlightLog &log_;
    Drawing drawing_;
    QImage image_;
    bool stale_ = true;
};

// The plots' font: small enough that the labels fit the room the layout leaves them.
QFont PlotFont();

} // namespace astrodrift
