#pragma once

// The texts of the intro panel's box: the intro notice, the player's help page and the
// instructor page. UTF-8, lines broken by carriage return plus line feed.

#include "translations/translatable.h"

#include <optional>
#include <string>

namespace astrodrift {

// The course record in simulated seconds: the fastest race we know from any start, the best
// route of the route planner's table. The help page names it.
inline constexpr int RecordTimeSeconds = 72;

// Each page in the language translate speaks; English without one.
std::string IntroNotice(TranslateText translate = KeepEnglish);
std::string HelpPage(TranslateText translate = KeepEnglish);
std::string InstructorPage(TranslateText translate = KeepEnglish);

// Where the panel's text box sits for one page, and what it shows. Twips are within the
// panel; the box's left edge and width never change.
struct HelpBoxLayout
{
    int topTwips = 0;
    int heightTwips = 0;
    std::optional<double> fontPoints; // set only for the intro notice; otherwise keep the font
    std::string text;
};

// Page -1 is the intro notice (short box below the title picture), 1 the help page and 2 the
// instructor page (tall box over the version label); any other page has no box layout.
std::optional<HelpBoxLayout> HelpBoxFor(int page, TranslateText translate = KeepEnglish);

} // namespace astrodrift
