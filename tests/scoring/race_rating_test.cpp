/*
 * Pins down the words a finished race ends with, chosen by its whole seconds. One table holds the
 * first and the last second of each rating up to 499, so a bound that moves by one second either
 * way fails. The other test checks the full sentence around the beams, the time and the rating.
 */
#include "scoring/race_rating.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace astrodrift {
namespace {

TEST(RatingText, ChangesExactlyAtEachBound)
{
    const std::string ace = "Sweet!! Under 100 Seconds!!!!  You are an ACE, STARHAND!  -- Oh Yea!";
    const std::string starhand = "Beautful Flight!! You qualify as a Starhand.";
    const std::string distinguished
        = "Superior Flight!! You qualify as a Distinguished Expert Pilot.";
    const std::string expert = "Excellent Flight!! You qualify as an Expert Pilot.";
    const std::string firstClass = "Very Good Flight!! You qualify as a Pilot - First Class.";
    const std::string pilot = "Good Flight!! You qualify as a Pilot.";
    const std::string helms = "Nice Flight!! You qualify for Helms Crew.";
    const std::string cadet = "You are getting the hang-of-it!  You qualify as a Cadet.";
    const std::string potential
        = "Not a very fast flight, but you did complete the course. You show good potential.";
    // Neighbouring rows hold the two sides of a bound: 129 must still give distinguished and 130
    // already expert. A bound written as <= 130 would fail at 130 alone.
    const std::vector<std::pair<int, std::string>> cases {
        {0, ace},
        {99, ace},
        {100, starhand},
        {119, starhand},
        {120, distinguished},
        {129, distinguished},
        {130, expert},
        {149, expert},
        {150, firstClass},
        {159, firstClass},
        {160, pilot},
        {179, pilot},
        {180, helms},
        {199, helms},
        {200, cadet},
        {249, cadet},
        {250, potential},
        {499, potential},
    };
    for (const auto &[seconds, rating] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(RatingText(seconds), rating);
    }
}

TEST(RaceCompleteMessage, StatesTheBeamsTheTimeAndTheRating)
{
    EXPECT_EQ(RaceCompleteMessage(123),
              "Congratulations, you have cleared all 7 beams.  Your time was 123 seconds.  "
              "Superior Flight!! You qualify as a Distinguished Expert Pilot.");
    // The case above spells the rating out; this one takes it from RatingText, so it tests only
    // how a one-digit time is joined in, without padding.
    EXPECT_EQ(RaceCompleteMessage(5),
              "Congratulations, you have cleared all 7 beams.  Your time was 5 seconds.  "
                  + RatingText(5));
}

} // namespace
} // namespace astrodrift
