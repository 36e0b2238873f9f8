// astrodrift-check: reads score codes with the key setting the game also reads and prints the
// initial and the time each one carries, so a teacher can check a reported score in seconds.

#include "scoring/score_code.h"
#include "scoring/score_key_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

constexpr int ExitMalformed = 1;
constexpr int ExitUsage = 2; // also when there is no key to read the codes with

constexpr std::string_view Usage
    = "usage: astrodrift-check [--key-file PATH] CODE...\n"
      "\n"
      "Reads each score code with the score key and prints the initial and the race time it\n"
      "carries, and whether it has the fast-time marker of races under 100 seconds.\n"
      "A code is four letters, a hyphen, the initial, up to five letters for the time, a hyphen\n"
      "and four letters: 13 to 15 characters in all.\n"
      "\n"
      "The key must be the one the game uses. It is read from the first of: the file given\n"
      "with --key-file or named by ASTRODRIFT_SCORE_KEY_FILE; ~/.config/astrodrift/score-key\n"
      "(or under $XDG_CONFIG_HOME); astrodrift/score-key in each folder of $XDG_CONFIG_DIRS\n"
      "(by default /etc/xdg); the installed " ASTRODRIFT_INSTALLED_SCORE_KEY ".\n"
      "\n"
      "Exit status: 0 when every code is well formed, 1 when one is malformed (the reason is\n"
      "written to standard error), 2 for a usage error or when no key can be read.\n";

constexpr std::string_view KeyFileOption = "--key-file";

void Write(std::FILE *stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// The code as typed, safe for a terminal: bytes outside visible ASCII become \xNN.
std::string Printable(std::string_view code)
{
    constexpr std::string_view hex = "0123456789abcdef";
    std::string out;
    for (char c : code) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xFu];
        }
    }
    return out;
}

std::string CodePointNumber(char32_t ch)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
    return text;
}

std::string InitialText(const astrodrift::DecodedScoreCode &decoded)
{
    if (decoded.initialCodePoint == U' ')
        return "' ' (a blank)";
    if (decoded.initialCodePoint < 0x80)
        return decoded.initial;
    return decoded.initial + " (" + CodePointNumber(decoded.initialCodePoint) + ")";
}

// Prints the reading of one code; false when it is malformed.
bool Check(std::string_view code, const astrodrift::ScoreKey &key)
{
    const auto result = astrodrift::DecodeScoreCode(code, key);
    if (const auto *error = std::get_if<astrodrift::ScoreCodeError>(&result)) {
        Write(stderr, "astrodrift-check: \"" + Printable(code) + "\": " + error->message + "\n");
        return false;
    }
    const auto &decoded = std::get<astrodrift::DecodedScoreCode>(result);
    Write(stdout,
          std::string(code) + ": initial " + InitialText(decoded) + ", time "
              + std::to_string(decoded.seconds) + (decoded.seconds == 1 ? " second" : " seconds")
              + (decoded.hasFastMarker ? " (fast-time marker present)" : " (no fast-time marker)")
              + "\n");
    return true;
}

int UsageError(std::string_view problem)
{
    Write(stderr, "astrodrift-check: " + std::string(problem) + "\n");
    Write(stderr, Usage);
    return ExitUsage;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string_view> codes;
    const char *keyFile = nullptr;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A code starts with a letter, so anything longer than "-" that starts with one is an
        // option.
        if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            if (arg == "--help" || arg == "-h") {
                Write(stdout, Usage);
                return 0;
            }
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            if (arg == KeyFileOption) {
                if (++i == argc)
                    return UsageError("--key-file needs the path of a key file");
                keyFile = argv[i];
                continue;
            }
            if (arg.starts_with(std::string(KeyFileOption) + "=")) {
                keyFile = argv[i] + KeyFileOption.size() + 1;
                continue;
            }
            return UsageError("unknown option \"" + Printable(arg) + "\"");
        }
        codes.push_back(arg);
    }
    if (codes.empty())
        return UsageError("no code given");

    // The option is the variable's value for this run, so both are read the same way.
    if (keyFile != nullptr && ::setenv(astrodrift::ScoreKeyFileVariable, keyFile, 1) != 0) {
        Write(stderr, "astrodrift-check: cannot use the key file given with --key-file\n");
        return ExitUsage;
    }
    const astrodrift::LoadedScoreKey loaded
        = astrodrift::LoadScoreKey({ASTRODRIFT_INSTALLED_SCORE_KEY});
    if (!loaded.key) {
        Write(stderr,
              "astrodrift-check: " + loaded.problem
                  + (loaded.source.empty() ? " or give it with --key-file PATH\n" : "\n"));
        return ExitUsage;
    }

    bool allWellFormed = true;
    for (std::string_view code : codes)
        allWellFormed = Check(code, *loaded.key) && allWellFormed;
    return allWellFormed ? 0 : ExitMalformed;
}
