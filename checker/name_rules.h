#pragma once

// The questions about names that need Unicode's character data, answered by the platform the
// class sheet is graded on: Qt's on the desktop (qt_name_rules.h). The class sheet itself is
// plain C++, so that a browser page can grade a sheet with the same code.

#include "scoring/text_rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace astrodrift {

class NameRules
{
public:
    virtual ~NameRules() = default;

    // The initial the game takes from a name in UTF-8 (its first visible character, composed
    // and upper-cased), or nullopt when the name has nothing visible.
    virtual std::optional<std::string> Initial(std::string_view name) const = 0;

    // A text that is the same for two names that differ only in case, composition or blanks,
    // as when one student is on the sheet twice.
    virtual std::string StudentKey(std::string_view name) const = 0;

    // Below, at or above zero as name a sorts before, with or after b in the user's language,
    // ignoring case.
    virtual int CompareNames(std::string_view a, std::string_view b) const = 0;

    // The character rules the score code is read with, from the same platform.
    virtual const TextRules &Text() const = 0;
};

} // namespace astrodrift
