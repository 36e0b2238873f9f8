#pragma once

#include "canvas.h"
#include "model/flight_state.h"

namespace astrodrift {

// What DrawShip draws: the trail flag (8) adds the trail line from the previous step; the two
// low bits pick the outline colour, 1 GhostColor and 2 or 3 ShipColor.
enum ShipMode : int {
    GhostNoTrail = 1, // before a heading change or a move; first step of a history redraw
    ShipAtStart = 2, // the new-game sequence
    ShipAfterTurn = 3, // after a heading change
    GhostWithTrail = 9, // history redraw, steps 2 .. StepIndex - 1
    ShipWithTrail = 11, // after a move; last step of a history redraw
};
inline constexpr int TrailFlag = 8;

// Draws the ship as it was at log entry step (1..StepIndex). Ships off the screen are left out
// entirely, trail included: px - ViewOffset > 175, px < 0, py > 135 or py < 0 (world mm).
void DrawShip(const FlightState &flight, Canvas &canvas, int step, int mode);

// Rotates (x, y) in place by h radians; with y downward a positive h turns clockwise.
void RotatePoint(double &x, double &y, double h);

// Flips the view when the current position has crossed x = 169 (exactly 169 never flips):
// clears the canvas, sets ViewOffset and redraws the flight history. Returns whether it flipped.
bool SyncView(FlightState &flight, Canvas &canvas);

// Ghost at step 1, ghosts with trail for the steps between, current ship with trail last.
// Before the first move (StepIndex 1) the start is drawn as a ghost and then as the current
// ship, without a trail.
void RedrawHistory(const FlightState &flight, Canvas &canvas);

} // namespace astrodrift
