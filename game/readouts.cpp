/*
 * Turns flight figures into the short texts shown to the player. The velocity, time, fuel and
 * heading read-outs work alike: the pattern is taken from the given words and translated first,
 * and the figures go in afterwards, so a translation is looked up by its pattern and not by a
 * finished text.
 */
#include "readouts.h"

namespace astrodrift {

// The control bar's words keep the window's context, so every language reads them as before.
const ReadoutWords GameReadoutWords {
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Velocity: %1 m/s at %2\u00B0"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Time: %1s"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Fuel: %1"),
    ASTRODRIFT_TRANSLATE_NOOP("GameSession", "Heading: %1\u00B0"),
};

std::string VelocityReadout(int speed, int course, TranslateText translate,
                            const ReadoutWords &words)
{
    // The list order follows the placeholder numbers: speed for %1, course for %2.
    return FillIn(translate(words.Velocity), {std::to_string(speed), std::to_string(course)});
}

std::string TimeReadout(int seconds, TranslateText translate, const ReadoutWords &words)
{
    return FillIn(translate(words.Time), {std::to_string(seconds)});
}

std::string FuelReadout(int fuel, TranslateText translate, const ReadoutWords &words)
{
    return FillIn(translate(words.Fuel), {std::to_string(fuel)});
}

std::string HeadingReadout(int degrees, TranslateText translate, const ReadoutWords &words)
{
    return FillIn(translate(words.Heading), {std::to_string(degrees)});
}

std::string HeadingBoxText(int degrees)
{
    return std::to_string(degrees) + "\u00B0";
}

} // namespace astrodrift
