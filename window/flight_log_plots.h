#pragma once

// The flight log's two plots as widgets: the drawing routines of flightlog/flight_plots.h kept
// as strokes and painted with a QPainter into an image at the screen's device pixel ratio, so
// the lines stay sharp. A new second redraws only the boxes where the strokes changed (the
// curves' new segments, a moved mark), everything else stays in the image as it was. The boxes
// are painted unclipped on a second image and copied over, so that each stroke's pixels are
// the same as when the plot is painted whole.

#include "flightlog/flight_log.h"
#include "flightlog/flight_plots.h"
#include "flightlog/plot_recording.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <string>
#include <unordered_map>

class QPainter;

namespace astrodrift {

// Each text of a plot laid out once into glyphs, in the plot's font: the tick labels and
// titles come back with every drawing.
class PlotTextRuns
{
public:
    explicit PlotTextRuns(const QFont &font)
        : font_(font)
    {
    }
    const QList<QGlyphRun> &For(const std::string &text);

private:
    QFont font_;
    std::unordered_map<std::string, QList<QGlyphRun>> runs_;
};

// One plot of the flight log. Draws its strokes again when told that the flight changed, and
// paints again only where they differ; the whole plot when its size or screen changed.
class PlotView final : public QWidget
{
public:
    using Drawing = void (*)(const std::vector<LogRow> &, PlotSize, PlotCanvas &);

    PlotView(const FlightLog &log, Drawing drawing, QWidget *parent = nullptr);

    // The flight changed: the plot's strokes are drawn again now, and what changed is painted
    // at the next paint.
    void Invalidate();
    // The plot as it is drawn now, at the widget's size and device pixel ratio.
    const QImage &Image();

    QSize sizeHint() const override { return {340, 300}; }
    QSize minimumSizeHint() const override { return {220, 180}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PlotSize Size() const;
    // Records the plot as the flight stands into next_.
    void Record();
    float TextWidth(const std::string &text) const;

    const FlightLog &log_;
    Drawing drawing_;
    QFont font_;
    PlotTextRuns runs_;
    QImage image_;
    QImage scratch_; // where the changed boxes are painted before they are copied into image_
    PlotRecording shown_; // the strokes the image holds
    PlotRecording next_; // the strokes the image is to hold, while pending_
    bool pending_ = false;
    QRegion stale_; // where the two differ, logical pixels
    bool whole_ = true; // the image must be drawn whole
    // Text widths in the plot's font, measured once each: the tick labels and titles come back
    // with every new second.
    mutable std::unordered_map<std::string, float> widths_;
};

// The plots' font: small enough that the labels fit the room the layout leaves them.
QFont PlotFont();

} // namespace astrodrift
