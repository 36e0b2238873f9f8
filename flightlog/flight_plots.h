#pragma once

// The two pictures of the flight log, drawn by our own code on a PlotCanvas:
// - speed and fuel against time, with the seconds of engine thrust along the time axis, the
//   seconds in which beams broke marked and numbered, and a rock hit marked;
// - the velocity diagram: each second's velocity as a point in the (vx, vy) plane, y downward
//   as on the screen, joined in order, each thrust a 10 m/s arrow placed head to tail.

#include "flight_log.h"
#include "plot_canvas.h"

#include <vector>

namespace astrodrift {

struct PlotSize
{
    float Width = 0; // logical pixels
    float Height = 0;
};

// One axis: its range and the spacing of its ticks, in the axis's unit.
struct PlotAxis
{
    double Low = 0;
    double High = 1;
    double Step = 1; // ticks at every multiple of Step from Low to High

    std::vector<double> Ticks() const;
};

// Where the data lands: the plot area in pixels and the axes mapped onto it.
struct PlotFrame
{
    float Left = 0, Top = 0, Right = 0, Bottom = 0; // logical pixels
    PlotAxis XAxis, YAxis;
    bool YDown = false; // the y axis grows downward (velocity) or upward (speed)

    float X(double value) const;
    float Y(double value) const;
};

struct SpeedPlotFrame : PlotFrame
{
    PlotAxis FuelAxis; // the second y axis, on the right
    float FuelY(double fuel) const;
};

// The smallest of 1, 2, 5, 10, 20, 50... that is at least `least` (and at least 1).
double NiceStep(double least);

// How many lines the titles above a plot and its legend below take: one each where the plot is
// wide enough, more where the labels would otherwise run into one another.
struct PlotLabelLines
{
    int Titles = 1;
    int Legend = 1;
};

SpeedPlotFrame SpeedPlotLayout(const std::vector<LogRow> &rows, PlotSize size,
                               PlotLabelLines lines = {});
// Both axes at the same scale, so an arrow of 10 m/s is as long in every direction.
PlotFrame VelocityPlotLayout(const std::vector<LogRow> &rows, PlotSize size,
                             PlotLabelLines lines = {});

// The labels are in the language translate speaks, laid out on the canvas's text widths so
// that no two of them meet at any width.
void DrawSpeedPlot(const std::vector<LogRow> &rows, PlotSize size, PlotCanvas &canvas,
                   TranslateText translate = KeepEnglish);
void DrawVelocityPlot(const std::vector<LogRow> &rows, PlotSize size, PlotCanvas &canvas,
                      TranslateText translate = KeepEnglish);

// The plots' colours.
inline constexpr Rgb PlotInk {64, 64, 64}; // axes, ticks, labels, velocity points
inline constexpr Rgb PlotGrid {228, 228, 228};
inline constexpr Rgb SpeedCurveColor {100, 0, 255};
inline constexpr Rgb FuelCurveColor {0, 140, 120};
inline constexpr Rgb EngineMarkColor {255, 75, 0};
inline constexpr Rgb BeamMarkColor {0, 160, 0};
inline constexpr Rgb RockMarkColor {220, 0, 0};
inline constexpr Rgb VelocityPathColor {170, 170, 170};
inline constexpr Rgb ThrustArrowColor {100, 0, 255};
inline constexpr Rgb VelocityNowColor {255, 100, 80};

} // namespace astrodrift
