#pragma once

// Finds and reads the score key setting, the file that the game and the teachers' checker both
// read so that each can read the other's codes. Plain C++ with no Qt, like score_code.h.

#include "score_code.h"

#include <optional>
#include <string>
#include <vector>

namespace astrodrift {

struct LoadedScoreKey
{
    std::optional<ScoreKey> key;
    std::string source; // the file the key came from, or the broken file; empty when none found
    std::string problem; // one line, set exactly when key is empty
};

// The environment variable that names a key file and so overrides every other place.
inline constexpr const char *ScoreKeyFileVariable = "ASTRODRIFT_SCORE_KEY_FILE";

// Looks for the key setting; the first file that exists wins:
//  1. the file named by ASTRODRIFT_SCORE_KEY_FILE (when set, it must exist);
//  2. $XDG_CONFIG_HOME/astrodrift/score-key, by default ~/.config/astrodrift/score-key;
//  3. astrodrift/score-key in each folder of $XDG_CONFIG_DIRS, by default /etc/xdg;
//  4. each of installedDefaults, the absolute paths each program is built with;
//  5. score-key in the running program's own folder, for runs from the build tree.
// A file that exists but cannot be read or does not parse is a problem naming its path; the
// search does not go on past it, so a broken local setting never hides behind another one.
LoadedScoreKey LoadScoreKey(const std::vector<std::string> &installedDefaults);

} // namespace astrodrift
