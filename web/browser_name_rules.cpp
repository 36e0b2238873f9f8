#include "browser_name_rules.h"

#include "scoring/name_rules.h"

#include <emscripten/emscripten.h>
#include <string>
#include <vector>

// The bodies are JavaScript, which the C++ formatter would garble.
// clang-format off

// The name composed, its blanks trimmed and runs of them made one, and folded to lower case,
// written as UTF-8 to out (room for size bytes); returns the bytes written.
EM_JS(int, AstrodriftStudentKey, (const char *name, char *out, int size), {
    // Blanks as Unicode counts them; a backslash cannot be written in an EM_JS function's text.
    const blanks = new RegExp(String.fromCharCode(92) + "s+", "g");
    const key = UTF8ToString(name).normalize("NFC").replace(blanks, " ").trim().toLowerCase();
    return stringToUTF8(key, out, size);
});

EM_JS(int, AstrodriftCompareNames, (const char *a, const char *b), {
    if (!Module["nameCollator"])
        Module["nameCollator"] = new Intl.Collator(undefined, {sensitivity: "accent"});
    return Module["nameCollator"].compare(UTF8ToString(a), UTF8ToString(b));
});
// clang-format on

namespace astrodrift {

std::optional<std::string> BrowserNameRules::Initial(std::string_view name) const
{
    return NameInitial(CodePointsOf(name), text_);
}

std::string BrowserNameRules::StudentKey(std::string_view name) const
{
    const std::string copy(name);
    // Lower-casing can lengthen a text; three times its length, and a little, is room enough.
    std::vector<char> out(copy.size() * 3 + 8);
    const int written
        = AstrodriftStudentKey(copy.c_str(), out.data(), static_cast<int>(out.size()));
    return std::string(out.data(), static_cast<std::size_t>(written));
}

int BrowserNameRules::CompareNames(std::string_view a, std::string_view b) const
{
    return AstrodriftCompareNames(std::string(a).c_str(), std::string(b).c_str());
}

} // namespace astrodrift
