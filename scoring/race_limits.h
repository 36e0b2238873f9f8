#pragma once

// How long a race can take, for the game and the checker alike. Plain constants, so the checker
// reads them without the route planner; the planner's tests prove the least time from its
// lower bound over every start.

#include "model/flight_state.h"

namespace astrodrift {

// The least time, in seconds, that a race through the course can take from any start.
inline constexpr int LeastRaceSeconds = 48;

// The longest race, in seconds: the step log ends there, and no move can be made after it.
inline constexpr int LongestRaceSeconds = StepLogCapacity - 1;

} // namespace astrodrift
