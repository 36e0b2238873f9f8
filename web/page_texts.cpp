#include "page_texts.h"

#include "page_translations.h"

#include <array>

namespace astrodrift {

namespace {

constexpr std::array Texts {
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "Language"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "Copy code"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "The code is copied."),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage",
                              "The code could not be copied; select it and copy it by hand."),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage",
                              "Ctrl+R or Alt+R reads out velocity, time, fuel, heading and beams "
                              "left"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage",
                              "The course and the flight; the flight log and a fast flight "
                              "from this start are in the bar beside the game"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage",
                              "Astrodrift has ended. Close this tab, or reload the page to "
                              "play again."),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "Close"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "The table is copied."),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "Astrodrift – class sheet"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "Open a class sheet…"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage",
                              "Or paste the sheet, one student a line: a name and a code, "
                              "separated by a comma, a semicolon or a tab"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "Grade"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "Download CSV"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "The table as astrodrift-check --class prints it"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "Flight controls"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "Beside the game"),
};

} // namespace

std::string PageText(const std::string &english)
{
    for (const SourceText &text : Texts) {
        if (english == text.text)
            return TranslateInPage(text);
    }
    // A listed text without a translation also comes back in English, so the caller cannot tell
    // the two cases apart.
    return english;
}

} // namespace astrodrift
