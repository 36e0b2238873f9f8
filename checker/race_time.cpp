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
    if (seconds < leastSeconds)
        return "not from a race: the code carries " + Seconds(seconds)
            + ", and the shortest race takes " + Seconds(leastSeconds);
    if (seconds > LongestRaceSeconds)
        return "not from a race: the code carries " + Seconds(seconds)
            + ", and no race lasts longer than " + Seconds(LongestRaceSeconds);
    return std::nullopt;
}

} // namespace astrodrift
