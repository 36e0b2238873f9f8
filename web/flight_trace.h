#pragma once

// The flight as text that compares bit for bit: what the browser's tests hold against the
// desktop's flight of the same start and moves.

#include "model/flight_state.h"

#include <string>

namespace astrodrift {

// One line per logged second ("second x y heading engine", the numbers of the step log as
// exact hexadecimal floating point), then one of the state now: velocity, fuel, beams broken,
// crashed and the view's offset.
std::string FlightTrace(const FlightState &flight);

} // namespace astrodrift
