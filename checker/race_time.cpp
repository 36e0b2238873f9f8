/*
 * Decides whether a time can come from a race by testing it against its bounds from the lowest up;
 * the first bound broken picks the message. The texts stay in English as constants and pass
 * through translate only when a message is built.
 */
#include "race_time.h"

namespace astrodrift {

namespace {

// lupdate reads a call named translate as Qt's own; the texts are marked apart from the calls.
constexpr SourceText OneSecond = ASTRODRIFT_TRANSLATE_NOOP("RaceTime", "%1 second");
constexpr SourceText ManySeconds = ASTRODRIFT_TRANSLATE_NOOP("RaceTime", "%1 seconds");
constexpr SourceText NoMove = ASTRODRIFT_TRANSLATE_NOOP(
    "RaceTime", "not from a race: the code carries %1, and a race takes at least one move");
constexpr SourceText TooFast
    = ASTRODRIFT_TRANSLATE_NOOP("RaceTime",
                                "faster than any race can be: the code carries %1, "
                                "and no race from any start takes less than %2");
constexpr SourceText TooLong = ASTRODRIFT_TRANSLATE_NOOP(
    "RaceTime", "not from a race: the code carries %1, and no race lasts longer than %2");

std::string Seconds(int seconds, TranslateText translate)
{
    // Only exactly 1 takes the singular, so 0 reads "0 seconds". The result fills %1 or %2 of the
    // longer texts as a whole phrase.
    return FillIn(translate(seconds == 1 ? OneSecond : ManySeconds), {std::to_string(seconds)});
}

} // namespace

std::optional<std::string> NotFromARace(int seconds, int leastSeconds, TranslateText translate)
{
    // Tested before leastSeconds, or 0 would be reported as too fast. Both later bounds are
    // themselves allowed times.
    if (seconds < 1)
        return FillIn(translate(NoMove), {Seconds(seconds, translate)});
    if (seconds < leastSeconds)
        return FillIn(translate(TooFast),
                      {Seconds(seconds, translate), Seconds(leastSeconds, translate)});
    if (seconds > LongestRaceSeconds)
        return FillIn(translate(TooLong),
                      {Seconds(seconds, translate), Seconds(LongestRaceSeconds, translate)});
    return std::nullopt;
}

} // namespace astrodrift
