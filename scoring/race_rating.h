#pragma once

#include <string>

namespace astrodrift {

// The rating for a race time in simulated seconds, from "an ACE" under 100 down to "good
// potential" at 250 and over.
std::string RatingText(int seconds);

// The race-complete panel's message: the fixed count of 7 beams, the time and the rating.
std::string RaceCompleteMessage(int seconds);

} // namespace astrodrift
