#pragma once

// Finds and reads the score key setting, the file that the game and the teachers' checker both
// read so that each can read the other's codes. Uses QtCore for the configuration folders and
// the program's own folder.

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

// The running program's folder (from QCoreApplication, which must exist), as the bytes of its
// path.
std::string ProgramFolder();

// Looks for the key setting; the first file that exists wins:
//  1. the file named by ASTRODRIFT_SCORE_KEY_FILE (when set, it must exist);
//  2. astrodrift/score-key in the user's configuration folder, by default ~/.config
//     ($XDG_CONFIG_HOME);
//  3. astrodrift/score-key in each system configuration folder, by default /etc/xdg
//     ($XDG_CONFIG_DIRS); relative folders are passed over;
//  4. each of installedBesideProgram, a path relative to programFolder such as
//     "../share/astrodrift/score-key", where an install under any prefix puts the key;
//  5. score-key in programFolder itself, for runs from the build tree.
// A file that exists but cannot be read or does not parse is a problem naming its path; the
// search does not go on past it, so a broken local setting never hides behind another one.
// Only regular files are opened, so a FIFO or a device named as the key never blocks.
LoadedScoreKey LoadScoreKey(const std::string &programFolder,
                            const std::vector<std::string> &installedBesideProgram);

} // namespace astrodrift
