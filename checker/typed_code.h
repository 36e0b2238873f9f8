#pragma once

// A score code as a student typed it into a sheet: in lower case, without the hyphens, with
// blanks between the groups, a dash from a word processor, or a 0 or 1 for the letter O or I.
// The game shows only capitals (beside the name's initial) and two hyphens, so such a code is
// read as the one it plainly is.

#include "name_rules.h"
#include "scoring/score_code.h"

#include <string>
#include <string_view>
#include <variant>

namespace astrodrift {

struct TypedCode
{
    std::string code; // as the game shows it, or as typed when it cannot be put so
    bool rewritten = false; // code differs from what was typed
    std::variant<DecodedScoreCode, ScoreCodeError> reading;
};

// Reads typed as it stands; when that fails, reads it written as the game writes codes. The
// error is that of the rewritten code then, which says what it was taken as.
TypedCode ReadTypedCode(std::string_view typed, const ScoreKey &key, const NameRules &rules);

} // namespace astrodrift
