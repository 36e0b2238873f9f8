#pragma once

#include "translations/translatable.h"

#include <string>

namespace astrodrift {

// The rating for a race time in simulated seconds, from "an ACE" under 100 down to "good
// potential" at 250 and over; in the language translate speaks, English without one.
std::string RatingText(int seconds, TranslateText translate = KeepEnglish);

// The race-complete panel's message: the fixed count of 7 beams, the time and the rating.
std::string RaceCompleteMessage(int seconds, TranslateText translate = KeepEnglish);

} // namespace astrodrift
