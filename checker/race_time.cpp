#include "race_time.h"

namespace astrodrift {

namespace {

std::string Seconds(int seconds)
{
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

} // namespace

std::optional<std::string> NotFromARace(int seconds, int leastSeconds)
{
    if (seconds < 1)
        return "not from a race: the code carries " + Seconds(seconds)
            + ", and a race takes at least one move";
    if (seconds < leastSeconds)
        return "faster than any race can be: the code carries " + Seconds(seconds)
            + ", and no race from any start takes less than " + Seconds(leastSeconds);
    if (seconds > LongestRaceSeconds)
        return "not from a race: the code carries " + Seconds(seconds)
            + ", and no race lasts longer than " + Seconds(LongestRaceSeconds);
    return std::nullopt;
}

} // namespace astrodrift
