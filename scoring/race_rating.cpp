#include "race_rating.h"

#include <array>
#include <string_view>

namespace astrodrift {

namespace {

struct RatingBand
{
    int below; // seconds
    std::string_view text;
};

// First band whose bound lies above the time; the wording, spelling and double blanks are the
// game's own.
constexpr std::array<RatingBand, 8> RatingBands {{
    {100, "Sweet!! Under 100 Seconds!!!!  You are an ACE, STARHAND!  -- Oh Yea!"},
    {120, "Beautful Flight!! You qualify as a Starhand."},
    {130, "Superior Flight!! You qualify as a Distinguished Expert Pilot."},
    {150, "Excellent Flight!! You qualify as an Expert Pilot."},
    {160, "Very Good Flight!! You qualify as a Pilot - First Class."},
    {180, "Good Flight!! You qualify as a Pilot."},
    {200, "Nice Flight!! You qualify for Helms Crew."},
    {250, "You are getting the hang-of-it!  You qualify as a Cadet."},
}};

constexpr std::string_view SlowestRating
    = "Not a very fast flight, but you did complete the course. You show good potential.";

} // namespace

std::string RatingText(int seconds)
{
    for (const RatingBand &band : RatingBands) {
        if (seconds < band.below)
            return std::string(band.text);
    }
    return std::string(SlowestRating);
}

std::string RaceCompleteMessage(int seconds)
{
    return "Congratulations, you have cleared all 7 beams.  Your time was "
        + std::to_string(seconds) + " seconds.  " + RatingText(seconds);
}

} // namespace astrodrift
