#include "page_demonstration.h"

#include <array>
#include <utility>

namespace astrodrift {

namespace {

// The desktop's demonstration window's captions, with their context there, so both share one
// translation.
constexpr std::array Captions {
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Speed and direction of travel"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Seconds flown"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Units of fuel left"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "The ship's heading"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Whether the flight plays or waits"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Pause"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Continue"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Pause or continue (Space)"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Step"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "One move (Right arrow)"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Start again"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Fly again from the start (Home)"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Close"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Close (Esc)"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                              "A fast flight from this start: planning…"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                              "A fast flight from this start: none found"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Planning a fast flight…"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                              "No flight could be planned from this start."),
};

} // namespace

PageDemonstration::PageDemonstration(StartPoint start, std::vector<std::string> moves,
                                     int boundSeconds, double scale, TranslateText translate)
    : canvas_(scale)
    , translate_(translate)
    , flight_(start.x, start.y, canvas_, random_, rules_, translate)
{
    const int seconds = TokenSeconds(moves);
    flight_.SetRoute(std::move(moves), seconds, boundSeconds);
}

std::string PageDemonstration::Text(const char *english) const
{
    for (const SourceText &caption : Captions) {
        if (std::string_view(caption.text) == english)
            return translate_(caption);
    }
    return english;
}

} // namespace astrodrift
