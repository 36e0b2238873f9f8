#pragma once

#include "canvas.h"
#include "model/course.h"
#include "model/flight_state.h"

namespace astrodrift {

// Draws the rocks of the current screen (pen 2, RockColor) and every standing beam (pen 1,
// BeamColor) at the flight's ViewOffset. Does not clear the canvas.
void DrawScene(const FlightState &flight, const Course &course, Canvas &canvas);

// Erases beam k (1..7) by drawing exactly the line DrawScene drew, in SpaceColor at pen 1.
// Leaves the pen in that state.
void EraseBeam(const FlightState &flight, const Course &course, Canvas &canvas, int k);

} // namespace astrodrift
