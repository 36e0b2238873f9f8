#include "browser_text_rules.h"

#include <cstdint>
#include <emscripten/emscripten.h>

// Code points travel as 32-bit numbers in the module's memory. The bodies are JavaScript, which
// the C++ formatter would garble.
// clang-format off
// 1 for a surrogate and for a character whose category could break a message (breaking is 1)
// or draws nothing on its own (breaking is 0), as TextRules asks; 0 otherwise.
EM_JS(int, AstrodriftIsOfCategory, (std::uint32_t ch, int breaking), {
    if (ch >= 0xD800 && ch <= 0xDFFF)
        return 1;
    // Printable ASCII is visible and breaks nothing: most of a sheet, answered without a look-up.
    if (ch > 0x20 && ch < 0x7F)
        return 0;
    // The two expressions are made once: a sheet asks about every one of its characters.
    if (!Module["textCategories"]) {
        // Built from its parts: a backslash cannot be written in the text of an EM_JS function.
        const escape = String.fromCharCode(92);
        const of = (named) => new RegExp("[" + named.map((category) => escape + "p{" + category + "}").join("") + "]", "u");
        Module["textCategories"] = [of(["Z", "Cc", "Cf", "M", "Cn"]), of(["Cc", "Cf", "Zl", "Zp", "Cn"])];
    }
    return Module["textCategories"][breaking ? 1 : 0].test(String.fromCodePoint(ch)) ? 1 : 0;
});

// The simple upper case: a character whose upper case is longer than one (ß to SS) keeps itself.
EM_JS(std::uint32_t, AstrodriftUpperCase, (std::uint32_t ch), {
    if (ch >= 0xD800 && ch <= 0xDFFF)
        return ch;
    const upper = [...String.fromCodePoint(ch).toUpperCase()];
    return upper.length == 1 ? upper[0].codePointAt(0) : ch;
});

// Reads count code points at text, writes the answer's code points to out and returns how many
// it wrote.
EM_JS(int, AstrodriftComposed, (const std::uint32_t *text, int count, std::uint32_t *out), {
    const points = HEAPU32.subarray(text >> 2, (text >> 2) + count);
    // In pieces: one call with every code point of a long name as an argument overflows the stack.
    let whole = "";
    for (let at = 0; at < count; at += 4096)
        whole += String.fromCodePoint.apply(null, points.subarray(at, at + 4096));
    const composed = [...whole.normalize("NFC")];
    for (let i = 0; i < composed.length; ++i)
        HEAPU32[(out >> 2) + i] = composed[i].codePointAt(0);
    return composed.length;
});

EM_JS(int, AstrodriftGraphemes, (const std::uint32_t *text, int count, std::uint32_t *out), {
    const points = HEAPU32.subarray(text >> 2, (text >> 2) + count);
    let whole = "";
    for (let at = 0; at < count; at += 4096)
        whole += String.fromCodePoint.apply(null, points.subarray(at, at + 4096));
    if (!Module["graphemeSegmenter"])
        Module["graphemeSegmenter"] = new Intl.Segmenter(undefined, {granularity: "grapheme"});
    let n = 0;
    for (const part of Module["graphemeSegmenter"].segment(whole))
        HEAPU32[(out >> 2) + n++] = [...part.segment].length;
    return n;
});
// clang-format on

namespace astrodrift {

bool BrowserTextRules::HasVisibleCategory(char32_t ch) const
{
    return AstrodriftIsOfCategory(static_cast<std::uint32_t>(ch), 0) == 0;
}

bool BrowserTextRules::BreaksAMessage(char32_t ch) const
{
    return AstrodriftIsOfCategory(static_cast<std::uint32_t>(ch), 1) != 0;
}

char32_t BrowserTextRules::UpperCase(char32_t ch) const
{
    return static_cast<char32_t>(AstrodriftUpperCase(static_cast<std::uint32_t>(ch)));
}

std::u32string BrowserTextRules::Composed(std::u32string_view text) const
{
    if (text.empty())
        return {};
    std::vector<std::uint32_t> in(text.begin(), text.end());
    // A few characters compose to as many as three (their decompositions are excluded from
    // composition).
    std::vector<std::uint32_t> out(in.size() * 3);
    const int count = AstrodriftComposed(in.data(), static_cast<int>(in.size()), out.data());
    return std::u32string(out.begin(), out.begin() + count);
}

std::vector<std::size_t> BrowserTextRules::GraphemeLengths(std::u32string_view text) const
{
    if (text.empty())
        return {};
    std::vector<std::uint32_t> in(text.begin(), text.end());
    std::vector<std::uint32_t> out(in.size());
    const int count = AstrodriftGraphemes(in.data(), static_cast<int>(in.size()), out.data());
    return std::vector<std::size_t>(out.begin(), out.begin() + count);
}

} // namespace astrodrift
