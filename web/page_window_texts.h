#pragma once

// The texts the desktop's windows write themselves (beside the control table's) for the
// controls the page shows too: the intro panel's fixed captions, the offer of the flight log,
// and the flight log window's title, buttons and what a screen reader says of its parts. In
// English with the desktop window's context, so both share one translation.

#include "translations/translatable.h"

#include <span>
#include <string_view>

namespace astrodrift {

// What a text is to its element: the caption shown, its accessible name, or its description.
enum class WindowTextRole { Caption, Name, Description };

struct WindowText
{
    std::string_view id; // the page's element, "ButCopy"
    WindowTextRole role = WindowTextRole::Caption;
    SourceText text;
};

std::span<const WindowText> PageWindowTexts();

} // namespace astrodrift
