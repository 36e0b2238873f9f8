#include "scene.h"

#include "palette.h"

namespace astrodrift {

namespace {

// A rock is drawn on the left screen when its first vertex lies left of x = 175, and on the
// right screen when it lies right of x = 165; the course's first vertices stay clear of both
// thresholds (13 to 138 and 247 to 330), so each rock shows on one screen only.
bool RockOnCurrentScreen(double viewOffset, double x0)
{
    return (viewOffset == 0 && x0 < 175) || (viewOffset > 0 && x0 > 165);
}

void DrawBeamLine(const FlightState &flight, const Course &course, Canvas &canvas, int k)
{
    canvas.Line(static_cast<float>(course.BeamAX[k] - flight.ViewOffset),
                static_cast<float>(course.BeamAY[k]),
                static_cast<float>(course.BeamBX[k] - flight.ViewOffset),
                static_cast<float>(course.BeamBY[k]));
}

} // namespace

void DrawScene(const FlightState &flight, const Course &course, Canvas &canvas)
{
    canvas.SetPenWidth(2);
    canvas.SetPenColor(RockColor);
    for (int k = 1; k <= flight.RockCount; ++k) {
        const int first = course.RockFirst[k];
        if (!RockOnCurrentScreen(flight.ViewOffset, course.VertX[first]))
            continue;
        canvas.MoveTo(static_cast<float>(course.VertX[first] - flight.ViewOffset),
                      static_cast<float>(course.VertY[first]));
        for (int v = first + 1; v <= course.RockLast[k]; ++v) {
            canvas.LineTo(static_cast<float>(course.VertX[v] - flight.ViewOffset),
                          static_cast<float>(course.VertY[v]));
        }
    }

    // Beams of the other screen are drawn too; they fall outside the visible area.
    canvas.SetPenWidth(1);
    canvas.SetPenColor(BeamColor);
    for (int k = 1; k <= CourseBeamCount; ++k) {
        if (flight.BeamActive[k])
            DrawBeamLine(flight, course, canvas, k);
    }
}

void EraseBeam(const FlightState &flight, const Course &course, Canvas &canvas, int k)
{
    canvas.SetPenColor(SpaceColor);
    canvas.SetPenWidth(1);
    DrawBeamLine(flight, course, canvas, k);
}

} // namespace astrodrift
