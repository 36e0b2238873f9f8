#pragma once

// One move of the control bar, from the click to the canvas: what a thrust, a coast, a turn or
// a typed heading does to the flight and the drawing, and what the end of the turn decides
// about the controls. Written once, in plain C++, so that the window, the tests, the soak and
// every route replay make exactly the same move; the window applies the decisions to its
// widgets.

#include "display/canvas.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "model/race_rules.h"
#include "model/route_moves.h"
#include "model/time_step.h"

namespace astrodrift {

// Which flight controls the state still allows. The end of a turn disables every control the
// state no longer allows and never enables one: only "Start Game" does.
struct FlightControls
{
    bool Coast = false; // "Zero m/s/s"
    bool Thrust = false; // "10 m/s/s"
    bool Turns = false; // both turn buttons

    friend bool operator==(const FlightControls &, const FlightControls &) = default;
};

// "10 m/s/s" (engineOn) or "Zero m/s/s": marks the engine in the current log entry, leaves a
// ghost there, takes one unit of fuel for a thrust, flies the second and draws the ship at its
// new position with the trail from the old one: FlyRouteMove (model/route_moves.h) with the
// drawing around it. With a full step log, or a thrust with no fuel left, it does nothing and
// returns false: a refused move takes no fuel and leaves no ghost.
bool FlyOneSecond(FlightState &flight, const Course &course, Canvas &canvas, HitOperations &hits,
                  bool engineOn);

// A turn button, 15 degrees either way, or a heading typed into the heading box (0..359):
// a ghost at the current position, the new heading, the ship drawn pointing that way. No time
// and no fuel.
void TurnShip(FlightState &flight, Canvas &canvas, bool clockwise);
void TakeHeading(FlightState &flight, Canvas &canvas, int degrees);

// The drawing at the end of a turn: flips the view when the ship crossed x = 169 (redrawing
// the whole flight) and redraws the rocks and standing beams. Returns whether it flipped.
bool DrawEndOfTurn(FlightState &flight, const Course &course, Canvas &canvas);

// The end of a turn's decisions about the flight controls: what is left of now once the state
// has taken away what it no longer allows.
FlightControls AllowedControls(const FlightState &flight);
FlightControls ControlsAfterTurn(const FlightState &flight, FlightControls now);

// One route move as the control bar makes it, a click or a typed heading followed by the end
// of the turn's drawing. A typed heading ends without the end-of-turn drawing, as the heading
// box does. A move FlyRouteMove refuses changes nothing and returns false.
bool MakeRouteMove(const RouteMove &move, FlightState &flight, const Course &course, Canvas &canvas,
                   HitOperations &hits);

// A canvas that draws nothing, for replays whose pictures nobody looks at.
class NullCanvas final : public Canvas
{
public:
    void Clear() override { }
    void SetPenColor(Rgb) override { }
    void SetPenWidth(int) override { }
    void Line(float, float, float, float) override { }
    void MoveTo(float, float) override { }
    void LineTo(float, float) override { }
};

} // namespace astrodrift
