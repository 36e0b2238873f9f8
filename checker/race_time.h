#pragma once

// Which times a score code can carry from a real race. The code itself holds any time from 0 to
// 9999 seconds; a race lasts at least one move and at most as long as the step log holds.

#include "model/flight_state.h"

#include <optional>
#include <string>

namespace astrodrift {

// The least time, in seconds, that a race through the course can take: one move.
inline constexpr int LeastRaceSeconds = 1;

// The longest race, in seconds: the step log ends there.
inline constexpr int LongestRaceSeconds = StepLogCapacity - 1;

// Why a code carrying seconds is not from a race, in one line starting "not from a race: ", or
// nullopt when a race can take that long. leastSeconds >= 1 is the shortest possible race.
std::optional<std::string> NotFromARace(int seconds, int leastSeconds);

} // namespace astrodrift
