/*
 * Turns a race time into its rating and the race-complete message. RatingText scans RatingBands
 * from the fastest up and falls back to SlowestRating; RaceCompleteMessage puts that rating into
 * its own sentence. The tables hold marked English source text, and translation happens at each
 * call, so one table serves every language.
 */
#include "race_rating.h"

#include <array>

namespace astrodrift {

namespace {

struct RatingBand
{
    // The limit itself belongs to the next band: 99 is rated in the first, 100 in the second. The
    // bands must stay in rising order, or an earlier, larger limit would hide a later one.
    int below; // seconds
    SourceText text;
};

// First band whose bound lies above the time; the wording, spelling and double blanks are the
// game's own.
constexpr std::array<RatingBand, 8> RatingBands {{
    {100,
     ASTRODRIFT_TRANSLATE_NOOP(
         "RaceRating", "Sweet!! Under 100 Seconds!!!!  You are an ACE, STARHAND!  -- Oh Yea!")},
    {120, ASTRODRIFT_TRANSLATE_NOOP("RaceRating", "Beautful Flight!! You qualify as a Starhand.")},
    {130,
     ASTRODRIFT_TRANSLATE_NOOP("RaceRating",
                               "Superior Flight!! You qualify as a Distinguished Expert Pilot.")},
    {150,
     ASTRODRIFT_TRANSLATE_NOOP("RaceRating", "Excellent Flight!! You qualify as an Expert Pilot.")},
    {160,
     ASTRODRIFT_TRANSLATE_NOOP("RaceRating",
                               "Very Good Flight!! You qualify as a Pilot - First Class.")},
    {180, ASTRODRIFT_TRANSLATE_NOOP("RaceRating", "Good Flight!! You qualify as a Pilot.")},
    {200, ASTRODRIFT_TRANSLATE_NOOP("RaceRating", "Nice Flight!! You qualify for Helms Crew.")},
    {250,
     ASTRODRIFT_TRANSLATE_NOOP("RaceRating",
                               "You are getting the hang-of-it!  You qualify as a Cadet.")},
}};

// Takes every time from 250 seconds up, so a rating is found for any number.
constexpr SourceText SlowestRating = ASTRODRIFT_TRANSLATE_NOOP(
    "RaceRating",
    "Not a very fast flight, but you did complete the course. You show good potential.");

} // namespace

std::string RatingText(int seconds, TranslateText translate)
{
    // For 150 seconds the limits 100, 120, 130 and 150 all fail, and 160 gives Pilot - First
    // Class.
    for (const RatingBand &band : RatingBands) {
        if (seconds < band.below)
            return translate(band.text);
    }
    return translate(SlowestRating);
}

std::string RaceCompleteMessage(int seconds, TranslateText translate)
{
    const SourceText message = ASTRODRIFT_TRANSLATE_NOOP(
        "RaceRating",
        "Congratulations, you have cleared all 7 beams.  Your time was %1 seconds.  %2");
    // The rating is translated on its own before it fills %2, so both parts come out in the same
    // language.
    return FillIn(translate(message), {std::to_string(seconds), RatingText(seconds, translate)});
}

} // namespace astrodrift
