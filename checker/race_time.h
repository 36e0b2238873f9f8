#pragma once

// Which times a score code can carry from a real race. The code itself holds any time from 0 to
// 9999 seconds; a race lasts at least as long as the route planner's lower bound over every
// start, and at most as long as the step log holds.

#include "scoring/race_limits.h"
#include "translations/translatable.h"

#include <optional>
#include <string>

namespace astrodrift {

// LeastRaceSeconds and LongestRaceSeconds come from scoring/race_limits.h.

// Why a code carrying seconds is not from a race, in one line starting "not from a race: " (no
// move made, or longer than the step log) or "faster than any race can be: " (under
// leastSeconds, the shortest race there can be), or nullopt when a race can take that long.
// In English; translate gives the reader's language.
std::optional<std::string> NotFromARace(int seconds, int leastSeconds,
                                        TranslateText translate = KeepEnglish);

} // namespace astrodrift
