#include "ship.h"

#include "model/trig_table.h"
#include "palette.h"

#include <array>
#include <cmath>

namespace astrodrift {

namespace {

struct GlyphPoint
{
    double x;
    double y;
};

// The ship in its own coordinates, millimetres, y down and the nose toward negative y:
// an A about three units long (points 1 to 5) and three flame strokes behind it (6 to 11).
constexpr std::array<GlyphPoint, 11> Glyph {{
    {0, -1.5}, // nose
    {-1, 1.5}, // left foot
    {1, 1.5}, // right foot
    {-0.5, 0.5}, // crossbar, left end
    {0.5, 0.5}, // crossbar, right end
    {-0.5, 1.5}, // left flame, root
    {-0.5, 2.5}, // left flame, tip
    {0, 1.5}, // centre flame, root
    {0, 3}, // centre flame, tip
    {0.5, 1.5}, // right flame, root
    {0.5, 2.5}, // right flame, tip
}};
constexpr int OutlinePoints = 5;

// The visible area is about 169.3 x 129.3 mm; these limits leave a small margin beyond it.
constexpr double RightLimit = 175; // screen x
constexpr double BottomLimit = 135; // world y

bool ShipIsOffScreen(const FlightState &flight, double px, double py)
{
    // The left test is on the world x: on the right screen a ship just left of the boundary
    // is still drawn, at negative screen x, and the canvas hides it.
    return px - flight.ViewOffset > RightLimit || px < 0 || py > BottomLimit || py < 0;
}

void DrawSegment(Canvas &canvas, const GlyphPoint &from, const GlyphPoint &to)
{
    canvas.Line(static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x),
                static_cast<float>(to.y));
}

void RotatePoint(double &x, double &y, const SineCosine &r)
{
    const double x0 = x;
    const double y0 = y;
    x = x0 * r.Cos - y0 * r.Sin;
    y = x0 * r.Sin + y0 * r.Cos;
}

// Whether step's ghost and its trail from the step before lie wholly left of the view, as the
// left screen's ghosts do on the right screen: drawn, the canvas would leave out every line.
// The ship reaches 3 mm from its position, a line's pixels less than one more.
bool OutOfViewToTheLeft(const FlightState &flight, int step)
{
    constexpr double Reach = 5; // mm
    return flight.StepLog[step].PosX - flight.ViewOffset < -Reach
        && flight.StepLog[step - 1].PosX - flight.ViewOffset < -Reach;
}

} // namespace

void RotatePoint(double &x, double &y, double h)
{
    RotatePoint(x, y, HeadingSineCosine(h));
}

void DrawShip(const FlightState &flight, Canvas &canvas, int step, int mode)
{
    const StepEntry &entry = flight.StepLog[step];
    const double px = entry.PosX;
    const double py = entry.PosY;
    if (ShipIsOffScreen(flight, px, py))
        return;

    std::array<GlyphPoint, Glyph.size()> points = Glyph;

    if (mode & TrailFlag) {
        // Only the current position is tested: the previous one may lie off the screen.
        const StepEntry &previous = flight.StepLog[step - 1];
        canvas.SetPenWidth(1);
        canvas.SetPenColor(GhostColor);
        canvas.Line(static_cast<float>(previous.PosX - flight.ViewOffset),
                    static_cast<float>(previous.PosY), static_cast<float>(px - flight.ViewOffset),
                    static_cast<float>(py));
    }

    canvas.SetPenColor((mode & 3) == 1 ? GhostColor : ShipColor);

    const int used = entry.EngineOn ? static_cast<int>(points.size()) : OutlinePoints;
    // Every point turns by the same heading: a flip redraws hundreds of ghosts.
    const SineCosine turn = HeadingSineCosine(entry.HeadingRad);
    for (int i = 0; i < used; ++i) {
        GlyphPoint &p = points[static_cast<std::size_t>(i)];
        RotatePoint(p.x, p.y, turn);
        p.x = px + p.x - flight.ViewOffset;
        p.y = py + p.y;
    }

    canvas.SetPenWidth(2);
    DrawSegment(canvas, points[0], points[1]);
    DrawSegment(canvas, points[0], points[2]);
    DrawSegment(canvas, points[3], points[4]);

    if (entry.EngineOn) {
        canvas.SetPenColor(OuterFlameColor);
        DrawSegment(canvas, points[5], points[6]);
        canvas.SetPenColor(CentreFlameColor);
        DrawSegment(canvas, points[7], points[8]);
        canvas.SetPenColor(OuterFlameColor);
        DrawSegment(canvas, points[9], points[10]);
    }
}

bool SyncView(FlightState &flight, Canvas &canvas)
{
    const double x = flight.Now().PosX;
    if (x > RightScreenOffset && flight.ViewOffset == 0) {
        canvas.Clear();
        flight.ViewOffset = RightScreenOffset;
    } else if (x < RightScreenOffset && flight.ViewOffset != 0) {
        canvas.Clear();
        flight.ViewOffset = 0;
    } else {
        return false;
    }
    RedrawHistory(flight, canvas);
    return true;
}

void RedrawHistory(const FlightState &flight, Canvas &canvas)
{
    DrawShip(flight, canvas, 1, GhostNoTrail);
    if (flight.StepIndex == 1) {
        // No move yet, so no trail to draw: the start position is also the current ship.
        DrawShip(flight, canvas, 1, ShipAfterTurn);
        return;
    }
    for (int j = 2; j <= flight.StepIndex - 1; ++j) {
        // A flip to the right redraws hundreds of ghosts that it cannot show.
        if (!OutOfViewToTheLeft(flight, j))
            DrawShip(flight, canvas, j, GhostWithTrail);
    }
    DrawShip(flight, canvas, flight.StepIndex, ShipWithTrail);
}

} // namespace astrodrift
