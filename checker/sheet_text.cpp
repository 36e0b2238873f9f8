/*
 * Turns the bytes of a class sheet into numbered UTF-8 lines, and a line into cells.
 * SplitSheetLines picks the decoder by the byte order mark, SheetSeparator then chooses one
 * separator from the readable lines, and SplitCells cuts a line with it. A line that cannot be
 * decoded keeps its place and carries a problem text, so the numbers of later lines still match
 * the sheet.
 */
#include "sheet_text.h"

#include "scoring/message_text.h"
#include "scoring/utf8.h"

#include <algorithm>

namespace astrodrift {

namespace {

constexpr bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// Takes off the '\r' of a Windows line ending; the number is the count of lines so far plus one.
void AddLine(SheetLines &sheet, std::string text, std::string problem)
{
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    sheet.lines.push_back(
        {static_cast<std::int64_t>(sheet.lines.size()) + 1, std::move(text), std::move(problem)});
}

SheetLines Utf8Lines(std::string_view text, std::int64_t mostLines)
{
    SheetLines sheet;
    while (!text.empty()) {
        // Tested while text is still left, so a sheet of exactly mostLines lines passes and one
        // more drops all lines and sets the flag.
        if (static_cast<std::int64_t>(sheet.lines.size()) >= mostLines)
            return {{}, true};
        const std::size_t end = text.find('\n');
        std::string_view content = text.substr(0, end);
        // Without a final '\n' the rest is the last line; with one, nothing is left and no empty
        // line is added.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (content.ends_with('\r'))
            content.remove_suffix(1);
        std::string problem;
        if (const std::optional<std::size_t> bad = FirstInvalidUtf8Byte(content))
            problem = "not UTF-8 text: byte " + std::to_string(*bad + 1)
                + " does not begin a valid character";
        sheet.lines.push_back({static_cast<std::int64_t>(sheet.lines.size()) + 1,
                               std::string(content), std::move(problem)});
    }
    return sheet;
}

// UTF-16 turned into UTF-8 line by line; a character that is half of a surrogate pair shows as
// U+FFFD in the line's text, and the line keeps its place with the reason.
SheetLines Utf16Lines(std::string_view bytes, bool bigEndian, std::int64_t mostLines)
{
    // Reads two bytes, so the caller must know that at + 1 is inside the sheet.
    const auto unit = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    SheetLines sheet;
    std::string text;
    std::string problem;
    std::size_t character = 0; // in the line, counted from 1
    const auto endLine = [&] {
        AddLine(sheet, std::move(text), std::move(problem));
        text.clear();
        problem.clear();
        character = 0;
    };
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        if (static_cast<std::int64_t>(sheet.lines.size()) >= mostLines)
            return {{}, true};
        char32_t ch = unit(at);
        ++character;
        if (ch == '\n') {
            endLine();
            continue;
        }
        // A pair is joined only when its second unit is whole, hence at + 3. It counts as one
        // character.
        if (ch >= 0xD800 && ch <= 0xDBFF && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00
            && unit(at + 2) <= 0xDFFF) {
            // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            ch = 0x10000 + ((ch - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (ch >= 0xD800 && ch <= 0xDFFF) {
            // The first problem of a line is the one kept.
            if (problem.empty())
                problem = "not UTF-16 text: character " + std::to_string(character)
                    + " is half of a pair of UTF-16 units";
            ch = 0xFFFD;
        }
        AppendUtf8(text, ch);
    }
    // An odd byte is left over. The problem makes the test below add a line even when its text is
    // empty.
    if (at < bytes.size() && problem.empty())
        problem = "not UTF-16 text: the sheet ends in the middle of a character";
    if (!text.empty() || !problem.empty()) {
        if (static_cast<std::int64_t>(sheet.lines.size()) >= mostLines)
            return {{}, true};
        endLine();
    }
    return sheet;
}

// How a line's separators stand outside double quotes.
struct SeparatorCounts
{
    bool tab = false;
    bool semicolon = false;
    bool comma = false;
};

// A doubled quote inside a quoted cell flips the state twice, so it leaves the state as it was.
SeparatorCounts SeparatorsOutsideQuotes(std::string_view line)
{
    SeparatorCounts found;
    bool quoted = false;
    for (char ch : line) {
        if (ch == '"')
            quoted = !quoted;
        else if (!quoted) {
            found.tab |= ch == '\t';
            found.semicolon |= ch == ';';
            found.comma |= ch == ',';
        }
    }
    return found;
}

} // namespace

std::string_view TrimmedBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Cuts after escaping, so the limit counts the characters really shown, and between code points,
// so no UTF-8 sequence is split.
std::string ShownInTable(std::string_view text, const TextRules &rules)
{
    const std::string escaped = EscapeForMessage(text, rules);
    std::size_t at = 0;
    for (std::size_t shown = 0; at < escaped.size() && shown < ShownCharacters; ++shown) {
        if (!NextCodePoint(escaped, at))
            ++at;
    }
    return at < escaped.size() ? escaped.substr(0, at) + "\u2026" : escaped;
}

SheetLines SplitSheetLines(std::string_view bytes, std::int64_t mostLines)
{
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16Lines(bytes.substr(2), false, mostLines);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16Lines(bytes.substr(2), true, mostLines);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return Utf8Lines(bytes, mostLines);
}

// The first readable line with a separator outside quotes decides for the sheet. Tab beats
// semicolon and semicolon beats comma, so "Doe, Ann;CODE" is split at the semicolon.
char SheetSeparator(const std::vector<SheetLine> &lines)
{
    for (const SheetLine &line : lines) {
        if (!line.problem.empty())
            continue;
        const SeparatorCounts found = SeparatorsOutsideQuotes(line.text);
        if (found.tab)
            return '\t';
        if (found.semicolon)
            return ';';
        if (found.comma)
            return ',';
    }
    return ',';
}

Cells SplitCells(std::string_view line, char separator)
{
    // A tab that separates must not be skipped as padding, or "a\t\tb" would lose its empty middle
    // cell.
    const auto isPad = [&](char ch) { return ch == ' ' || (ch == '\t' && separator != '\t'); };
    Cells cells;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && isPad(line[at]))
            ++at;
        std::string value;
        if (at < line.size() && line[at] == '"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                if (line[at] != '"') {
                    value += line[at++];
                } else if (at + 1 < line.size() && line[at + 1] == '"') {
                    // Two quotes stand for one: "Ann ""Bo""" becomes Ann "Bo".
                    value += '"';
                    at += 2;
                } else {
                    ++at;
                    closed = true;
                    break;
                }
            }
            if (!closed)
                return {{}, "a quote opened on the line is not closed"};
            while (at < line.size() && isPad(line[at]))
                ++at;
            // After the closing quote and its padding only a separator or the end of the line may
            // follow.
            if (at < line.size() && line[at] != separator)
                return {{}, "text follows a closing quote"};
            value = std::string(TrimmedBlanks(value));
        } else {
            // When no separator is left, find gives npos and min turns it into the line's end.
            const std::size_t end = std::min(line.find(separator, at), line.size());
            value = std::string(TrimmedBlanks(line.substr(at, end - at)));
            at = end;
        }
        cells.values.push_back(std::move(value));
        // Tested before the separator is stepped over, so "a," gives "a" and an empty cell, and an
        // empty line gives one empty cell.
        if (at >= line.size())
            return cells;
        ++at; // the separator; a line ending in one has an empty last cell
    }
}

} // namespace astrodrift
