#include "flight_plots.h"

#include "model/rounding.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace astrodrift {

namespace {

// Room around the plot area for ticks, tick labels and titles, logical pixels.
constexpr float TickLength = 4;
constexpr float LabelGap = 2;
constexpr float AxisLabelRoom = 6 * PlotDigitWidth; // "-1000" and its tick
// Above the plot, its title lines; below it, the tick labels and the legend's lines.
float TitleRoom(int lines)
{
    return static_cast<float>(lines) * PlotTextHeight + 8;
}
float BottomRoom(int legendLines)
{
    return TickLength + LabelGap + static_cast<float>(1 + legendLines) * PlotTextHeight + 4;
}
// Labels on one line stay this far apart, and this far inside the plot's edges.
constexpr float LabelSpacing = PlotDigitWidth;
constexpr float LabelMargin = 2;
// Ticks at least this far apart, logical pixels.
constexpr float TimeTickSpacing = 40;
constexpr float ValueTickSpacing = 28;
// The engine marks: a band this thick just above the time axis.
constexpr float EngineBandWidth = 4;
constexpr float ArrowHeadLength = 7;
constexpr double ArrowHeadAngle = 25 * Pi / 180;

// Rounding to whole numbers loses nothing here, because NiceStep gives no step below 1 and the
// fuel axis uses 50. A finer step would print the same label on neighbouring ticks.
std::string TickLabel(double value)
{
    return std::to_string(std::lround(value));
}

// An axis from low (kept) to at least high, ticks at least minPixels apart on `pixels`.
PlotAxis AxisFrom(double low, double high, float pixels, float minPixels)
{
    // The span over the pixels is the value of one pixel, and times minPixels it is the least step
    // allowed. For 0 to 52.5 on 280 pixels with 28 between ticks that is 5.25, which NiceStep
    // raises to 10, and High becomes 60.
    PlotAxis axis;
    axis.Low = low;
    // A canvas smaller than its margins gives a zero or negative length; one pixel is used instead
    // to keep the division meaningful.
    axis.Step = NiceStep((high - low) * minPixels / std::max(pixels, 1.0f));
    axis.High = low + std::ceil((high - low) / axis.Step) * axis.Step;
    // An empty range would leave High equal to Low, and the frame's mapping divides by their
    // difference.
    if (axis.High <= low)
        axis.High = low + axis.Step;
    return axis;
}

// x and y are functions from a row to a pixel coordinate. Uses whatever pen the caller has set.
void Polyline(PlotCanvas &canvas, const std::vector<LogRow> &rows, auto x, auto y)
{
    if (rows.empty())
        return;
    canvas.MoveTo(x(rows.front()), y(rows.front()));
    // A flight with one row has no segment to draw, so a zero-length line marks its point.
    if (rows.size() == 1) {
        canvas.LineTo(x(rows.front()), y(rows.front()));
        return;
    }
    for (std::size_t i = 1; i < rows.size(); ++i)
        canvas.LineTo(x(rows[i]), y(rows[i]));
}

void Grid(PlotCanvas &canvas, const PlotFrame &frame)
{
    canvas.SetPenColor(PlotGrid);
    canvas.SetPenWidth(1);
    for (double tick : frame.XAxis.Ticks())
        canvas.Line(frame.X(tick), frame.Top, frame.X(tick), frame.Bottom);
    for (double tick : frame.YAxis.Ticks())
        canvas.Line(frame.Left, frame.Y(tick), frame.Right, frame.Y(tick));
}

// The frame's left and bottom axes with their ticks and labels.
void Axes(PlotCanvas &canvas, const PlotFrame &frame)
{
    // Leaves the pen at PlotInk and width 1; both plots draw their remaining frame lines with it
    // straight afterwards.
    canvas.SetPenColor(PlotInk);
    canvas.SetPenWidth(1);
    canvas.Line(frame.Left, frame.Top, frame.Left, frame.Bottom);
    canvas.Line(frame.Left, frame.Bottom, frame.Right, frame.Bottom);
    for (double tick : frame.XAxis.Ticks()) {
        const float x = frame.X(tick);
        canvas.Line(x, frame.Bottom, x, frame.Bottom + TickLength);
        canvas.Text(x, frame.Bottom + TickLength + LabelGap, TickLabel(tick), TextAlign::Centre,
                    TextBaseline::Top);
    }
    for (double tick : frame.YAxis.Ticks()) {
        const float y = frame.Y(tick);
        canvas.Line(frame.Left - TickLength, y, frame.Left, y);
        canvas.Text(frame.Left - TickLength - LabelGap, y, TickLabel(tick), TextAlign::Right,
                    TextBaseline::Middle);
    }
}

float SpeedPlotRight(PlotSize size)
{
    return size.Width - AxisLabelRoom;
}

float VelocityPlotRight(PlotSize size)
{
    return size.Width - 2 * PlotDigitWidth;
}

void ArrowHead(PlotCanvas &canvas, float x1, float y1, float x2, float y2)
{
    // Under one pixel the arrow has no useful direction, so no head is drawn.
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length < 1)
        return;
    // Short arrows get a shorter head: 10 pixels give 4.5, and from about 16 pixels on the full 7
    // applies.
    const double head = std::min<double>(ArrowHeadLength, 0.45 * length);
    // The angle from the tip back to the tail; the two barbs leave the tip 25 degrees to either
    // side of it.
    const double back = std::atan2(y1 - y2, x1 - x2);
    for (double side : {-ArrowHeadAngle, ArrowHeadAngle}) {
        canvas.Line(x2, y2, static_cast<float>(x2 + head * std::cos(back + side)),
                    static_cast<float>(y2 + head * std::sin(back + side)));
    }
}

void Cross(PlotCanvas &canvas, float x, float y, float reach)
{
    canvas.Line(x - reach, y - reach, x + reach, y + reach);
    canvas.Line(x - reach, y + reach, x + reach, y - reach);
}

// A title or a legend entry: its text and colour, and where it stands when there is room.
struct Label
{
    std::string text;
    Rgb color;
    float x; // the anchor, of the text's left, centre or right
    TextAlign align;
    int line = 0; // laid out: 0 the first line
};

// Lays labels out on lines across a plot `width` wide: each keeps its place on the first line
// where it is clear of the labels already there, moved in from the edge where it would run past
// it. The number of lines.
int LayOutLabels(std::vector<Label> &labels, float width, const PlotCanvas &canvas)
{
    struct Span
    {
        float left, right;
        int line;
    };
    std::vector<Span> placed;
    int lines = 1;
    for (Label &label : labels) {
        const float textWidth = canvas.TextWidth(label.text);
        float left = label.align == TextAlign::Left ? label.x
            : label.align == TextAlign::Centre      ? label.x - textWidth / 2
                                                    : label.x - textWidth;
        const float shift = std::max(LabelMargin - left,
                                     std::min(0.0f, width - LabelMargin - (left + textWidth)));
        left += shift;
        label.x += shift;
        const float right = left + textWidth;
        for (label.line = 0;; ++label.line) {
            const bool clear = std::none_of(placed.begin(), placed.end(), [&](const Span &other) {
                return other.line == label.line && left < other.right + LabelSpacing
                    && other.left < right + LabelSpacing;
            });
            if (clear)
                break;
        }
        placed.push_back({left, right, label.line});
        lines = std::max(lines, label.line + 1);
    }
    return lines;
}

// The legend below the plot: line by line from the one under the tick labels.
void DrawLegend(PlotCanvas &canvas, const std::vector<Label> &labels, const PlotFrame &frame)
{
    const float top = frame.Bottom + TickLength + LabelGap + PlotTextHeight + 2;
    for (const Label &label : labels) {
        canvas.SetPenColor(label.color);
        canvas.Text(label.x, top + static_cast<float>(label.line) * PlotTextHeight, label.text,
                    label.align, TextBaseline::Top);
    }
}

// The titles above the plot, the last of `lines` lines just above it.
void DrawTitles(PlotCanvas &canvas, const std::vector<Label> &labels, int lines,
                const PlotFrame &frame)
{
    for (const Label &label : labels) {
        canvas.SetPenColor(label.color);
        canvas.Text(label.x,
                    frame.Top - 6 - static_cast<float>(lines - 1 - label.line) * PlotTextHeight,
                    label.text, label.align, TextBaseline::Bottom);
    }
}

} // namespace

std::vector<double> PlotAxis::Ticks() const
{
    std::vector<double> ticks;
    // Low need not be a multiple of Step: from -37 with step 10, ceil(-3.7) is -3 and the first
    // tick is -30. The small allowance keeps a tick at Low when the division lands a hair above a
    // whole number.
    const double first = std::ceil(Low / Step - 1e-9) * Step;
    // Step must be positive for the loop to end. The allowance at High keeps the last tick despite
    // rounding errors from the repeated additions, and a negative zero from ceil is stored as
    // plain 0.
    for (double tick = first; tick <= High + Step * 1e-9; tick += Step)
        ticks.push_back(tick == 0 ? 0 : tick);
    return ticks;
}

// Linear and not clamped: a value outside the axis lands outside the frame. High must differ from
// Low.
float PlotFrame::X(double value) const
{
    return static_cast<float>(Left
                              + (value - XAxis.Low) / (XAxis.High - XAxis.Low) * (Right - Left));
}

float PlotFrame::Y(double value) const
{
    // The share of the way from Low to High; YDown decides whether it is measured from the top
    // edge or from the bottom.
    const double share = (value - YAxis.Low) / (YAxis.High - YAxis.Low);
    return static_cast<float>(YDown ? Top + share * (Bottom - Top)
                                    : Bottom - share * (Bottom - Top));
}

// Fuel has its own scale on the same height as the speed axis, so the two curves can cross without
// their values being equal.
float SpeedPlotFrame::FuelY(double fuel) const
{
    const double share = (fuel - FuelAxis.Low) / (FuelAxis.High - FuelAxis.Low);
    return static_cast<float>(Bottom - share * (Bottom - Top));
}

// The smallest of 1, 2 or 5 times a power of ten that is not below least, and at least 1. For 30
// the decade is 10 and the result 50; for 5.25 the decade 1 offers nothing large enough, so the
// next one gives 10.
double NiceStep(double least)
{
    least = std::max(least, 1.0);
    double decade = std::pow(10.0, std::floor(std::log10(least)));
    for (;;) {
        for (double factor : {1.0, 2.0, 5.0}) {
            // The tolerance stops a value such as 20.000000000000004, meant as 20, from jumping to
            // 50.
            if (factor * decade >= least * (1 - 1e-12))
                return factor * decade;
        }
        decade *= 10;
    }
}

SpeedPlotFrame SpeedPlotLayout(const std::vector<LogRow> &rows, PlotSize size, PlotLabelLines lines)
{
    SpeedPlotFrame frame;
    frame.Left = AxisLabelRoom;
    frame.Right = SpeedPlotRight(size);
    frame.Top = TitleRoom(lines.Titles);
    frame.Bottom = size.Height - BottomRoom(lines.Legend);
    const double seconds = rows.empty() ? 0 : rows.back().Second;
    double topSpeed = 0;
    for (const LogRow &row : rows)
        topSpeed = std::max(topSpeed, row.Speed);
    frame.XAxis = AxisFrom(0, std::max(seconds, 10.0), frame.Right - frame.Left, TimeTickSpacing);
    frame.YAxis
        = AxisFrom(0, std::max(topSpeed * 1.05, 20.0), frame.Bottom - frame.Top, ValueTickSpacing);
    frame.FuelAxis = {0, StartingFuel, 50};
    return frame;
}

PlotFrame VelocityPlotLayout(const std::vector<LogRow> &rows, PlotSize size, PlotLabelLines lines)
{
    PlotFrame frame;
    frame.Left = AxisLabelRoom;
    frame.Right = VelocityPlotRight(size);
    frame.Top = TitleRoom(lines.Titles);
    frame.Bottom = size.Height - BottomRoom(lines.Legend);
    frame.YDown = true;
    // Room for the origin and every velocity, with half an arrow to spare on each side.
    double lowX = -20, highX = 20, lowY = -20, highY = 20;
    for (const LogRow &row : rows) {
        lowX = std::min(lowX, row.VelX - ThrustDeltaV / 2);
        highX = std::max(highX, row.VelX + ThrustDeltaV / 2);
        lowY = std::min(lowY, row.VelY - ThrustDeltaV / 2);
        highY = std::max(highY, row.VelY + ThrustDeltaV / 2);
    }
    const double width = std::max(frame.Right - frame.Left, 1.0f);
    const double height = std::max(frame.Bottom - frame.Top, 1.0f);
    const double scale = std::min(width / (highX - lowX), height / (highY - lowY)); // px per m/s
    // The axis with room to spare widens about its centre, so both share the scale.
    const double centreX = (lowX + highX) / 2, centreY = (lowY + highY) / 2;
    const double step = NiceStep(TimeTickSpacing / scale);
    frame.XAxis = {centreX - width / scale / 2, centreX + width / scale / 2, step};
    frame.YAxis = {centreY - height / scale / 2, centreY + height / scale / 2, step};
    return frame;
}

void DrawSpeedPlot(const std::vector<LogRow> &rows, PlotSize size, PlotCanvas &canvas,
                   TranslateText translate)
{
    // Marked apart from the calls: lupdate reads a call named translate as Qt's own.
    constexpr SourceText rockHit = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "rock hit");
    constexpr SourceText speedTitle = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "speed (m/s)");
    constexpr SourceText fuelTitle = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "fuel (units)");
    constexpr SourceText engineOn = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "engine on");
    constexpr SourceText beamBroken
        = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "beam broken (number)");
    constexpr SourceText timeTitle = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "time (s)");
    // The titles and the legend where they stand at the usual widths; narrower, on more lines.
    const float left = AxisLabelRoom, right = SpeedPlotRight(size);
    std::vector<Label> titles {
        {translate(speedTitle), SpeedCurveColor, left - AxisLabelRoom + 2, TextAlign::Left},
        {translate(fuelTitle), FuelCurveColor, size.Width - 2, TextAlign::Right},
    };
    std::vector<Label> legend {
        {translate(engineOn), EngineMarkColor, left, TextAlign::Left},
        {translate(beamBroken), BeamMarkColor, left + 11 * PlotDigitWidth, TextAlign::Left},
        {translate(timeTitle), PlotInk, right, TextAlign::Right},
    };
    const PlotLabelLines lines {LayOutLabels(titles, size.Width, canvas),
                                LayOutLabels(legend, size.Width, canvas)};
    const SpeedPlotFrame frame = SpeedPlotLayout(rows, size, lines);
    canvas.Clear();
    Grid(canvas, frame);

    // The seconds with the engine on, as runs along the time axis.
    canvas.SetPenColor(EngineMarkColor);
    canvas.SetPenWidth(static_cast<int>(EngineBandWidth));
    const float bandY = frame.Bottom - EngineBandWidth / 2;
    for (std::size_t i = 0; i < rows.size();) {
        if (!rows[i].EngineOn) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < rows.size() && rows[end].EngineOn)
            ++end;
        canvas.Line(frame.X(rows[i].Second), bandY, frame.X(rows[end - 1].Second + 1), bandY);
        i = end;
    }

    // Each second in which beams broke: a line through its middle, numbered with the beams.
    canvas.SetPenWidth(1);
    float lastLabelX = -1000;
    int level = 0;
    for (const LogRow &row : rows) {
        if (row.BeamsHit.empty())
            continue;
        const float x = frame.X(row.Second + 0.5);
        canvas.SetPenColor(BeamMarkColor);
        canvas.Line(x, frame.Top, x, frame.Bottom);
        std::string label;
        for (int k : row.BeamsHit)
            label += (label.empty() ? "" : ",") + std::to_string(k);
        // Labels of seconds close together step down so they do not overlap.
        level = x - lastLabelX < 3 * PlotDigitWidth ? (level + 1) % 3 : 0;
        lastLabelX = x;
        canvas.Text(x + 2, frame.Top + 2 + level * PlotTextHeight, label, TextAlign::Left,
                    TextBaseline::Top);
    }

    canvas.SetPenColor(FuelCurveColor);
    canvas.SetPenWidth(1);
    Polyline(
        canvas, rows, [&](const LogRow &row) { return frame.X(row.Second); },
        [&](const LogRow &row) { return frame.FuelY(row.Fuel); });
    canvas.SetPenColor(SpeedCurveColor);
    canvas.SetPenWidth(2);
    Polyline(
        canvas, rows, [&](const LogRow &row) { return frame.X(row.Second); },
        [&](const LogRow &row) { return frame.Y(row.Speed); });

    // A rock hit: a cross on the speed curve in the middle of its second.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].RockHit)
            continue;
        const double speed
            = i + 1 < rows.size() ? (rows[i].Speed + rows[i + 1].Speed) / 2 : rows[i].Speed;
        const float x = frame.X(rows[i].Second + 0.5), y = frame.Y(speed);
        canvas.SetPenColor(RockMarkColor);
        canvas.SetPenWidth(2);
        Cross(canvas, x, y, 4);
        // Left of the cross when the label would run over the fuel axis.
        const bool roomRight = x + 6 + 8 * PlotDigitWidth < frame.Right;
        canvas.Text(roomRight ? x + 6 : x - 6, y - 2, translate(rockHit),
                    roomRight ? TextAlign::Left : TextAlign::Right, TextBaseline::Bottom);
    }

    Axes(canvas, frame);
    canvas.Line(frame.Right, frame.Top, frame.Right, frame.Bottom);
    canvas.SetPenColor(FuelCurveColor);
    for (double tick : frame.FuelAxis.Ticks()) {
        const float y = frame.FuelY(tick);
        canvas.Line(frame.Right, y, frame.Right + TickLength, y);
        canvas.Text(frame.Right + TickLength + LabelGap, y, TickLabel(tick), TextAlign::Left,
                    TextBaseline::Middle);
    }

    DrawTitles(canvas, titles, lines.Titles, frame);
    DrawLegend(canvas, legend, frame);
}

void DrawVelocityPlot(const std::vector<LogRow> &rows, PlotSize size, PlotCanvas &canvas,
                      TranslateText translate)
{
    constexpr SourceText vyTitle = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "vy (m/s), downward");
    constexpr SourceText vxTitle = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "vx (m/s)");
    constexpr SourceText arrow
        = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "arrow: one thrust, 10 m/s");
    constexpr SourceText now = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "now");
    const float left = AxisLabelRoom, right = VelocityPlotRight(size);
    std::vector<Label> titles {
        {translate(vyTitle), PlotInk, left - AxisLabelRoom + 2, TextAlign::Left},
    };
    std::vector<Label> legend {
        {translate(vxTitle), PlotInk, right, TextAlign::Right},
        {translate(arrow), ThrustArrowColor, left, TextAlign::Left},
        {translate(now), VelocityNowColor, left + 27 * PlotDigitWidth, TextAlign::Left},
    };
    const PlotLabelLines lines {LayOutLabels(titles, size.Width, canvas),
                                LayOutLabels(legend, size.Width, canvas)};
    const PlotFrame frame = VelocityPlotLayout(rows, size, lines);
    canvas.Clear();
    Grid(canvas, frame);
    canvas.SetPenColor(PlotInk);
    canvas.SetPenWidth(1);
    canvas.Line(frame.X(0), frame.Top, frame.X(0), frame.Bottom);
    canvas.Line(frame.Left, frame.Y(0), frame.Right, frame.Y(0));

    canvas.SetPenColor(VelocityPathColor);
    Polyline(
        canvas, rows, [&](const LogRow &row) { return frame.X(row.VelX); },
        [&](const LogRow &row) { return frame.Y(row.VelY); });

    // Each thrust: from the velocity before it to the velocity after it, which is 10 m/s along
    // its heading, so the arrows lie head to tail.
    canvas.SetPenColor(ThrustArrowColor);
    canvas.SetPenWidth(2);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (!rows[i].EngineOn)
            continue;
        const float x1 = frame.X(rows[i].VelX), y1 = frame.Y(rows[i].VelY);
        const float x2 = frame.X(rows[i + 1].VelX), y2 = frame.Y(rows[i + 1].VelY);
        canvas.Line(x1, y1, x2, y2);
        ArrowHead(canvas, x1, y1, x2, y2);
    }

    canvas.SetPenColor(PlotInk);
    canvas.SetPenWidth(1);
    for (const LogRow &row : rows) {
        const float x = frame.X(row.VelX), y = frame.Y(row.VelY);
        canvas.Line(x - 1.5f, y, x + 1.5f, y);
        canvas.Line(x, y - 1.5f, x, y + 1.5f);
    }
    if (!rows.empty()) {
        canvas.SetPenColor(VelocityNowColor);
        canvas.SetPenWidth(2);
        Cross(canvas, frame.X(rows.back().VelX), frame.Y(rows.back().VelY), 4);
    }

    Axes(canvas, frame);
    canvas.Line(frame.Right, frame.Top, frame.Right, frame.Bottom);
    canvas.Line(frame.Left, frame.Top, frame.Right, frame.Top);
    DrawTitles(canvas, titles, lines.Titles, frame);
    DrawLegend(canvas, legend, frame);
}

} // namespace astrodrift
