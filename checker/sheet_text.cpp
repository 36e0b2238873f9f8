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

// The characters of Windows-1252's bytes 0x80 to 0x9F, as the WHATWG Encoding Standard's index
// has them; the five bytes it leaves unassigned stand for the C1 controls of the same number,
// as a browser decodes them. Every other byte is the Latin-1 character of its number.
constexpr char32_t Windows1252High[32] {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string FromWindows1252(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80)
            text += ch;
        else
            AppendUtf8(text, byte < 0xA0 ? Windows1252High[byte - 0x80] : char32_t {byte});
    }
    return text;
}

// Whether bytes that are not strict UTF-8 are still UTF-8 with a few damaged bytes: more of its
// characters beyond ASCII are well formed than not. A Windows-1252 sheet's accented letters are
// single bytes that begin no UTF-8 character, and it seldom holds two bytes in a row that make
// one.
bool MostlyUtf8(std::string_view bytes)
{
    std::size_t wellFormed = 0;
    std::size_t invalid = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
        } else if (NextCodePoint(bytes, at)) {
            ++wellFormed;
        } else {
            ++invalid;
            ++at;
        }
    }
    return wellFormed > invalid;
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

// Where a line leaves the reading of its cells, as SplitCells reads them: inside a quoted cell
// or not. Carried from one line to the next while a quoted cell runs on.
struct QuoteState
{
    bool quoted = false;
    bool cellStart = true;
};

void ReadQuotes(QuoteState &state, std::string_view line, char separator)
{
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char ch = line[at];
        if (state.quoted) {
            if (ch == '"' && at + 1 < line.size() && line[at + 1] == '"')
                ++at;
            else if (ch == '"')
                state.quoted = false;
        } else if (ch == separator) {
            state.cellStart = true;
        } else if (state.cellStart && ch == '"') {
            state.quoted = true;
            state.cellStart = false;
        } else if (ch != ' ' && !(ch == '\t' && separator != '\t')) {
            state.cellStart = false;
        }
    }
}

} // namespace

std::vector<SheetLine> JoinQuotedLineBreaks(std::vector<SheetLine> lines, char separator)
{
    std::vector<SheetLine> records;
    records.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QuoteState state;
        if (lines[i].problem.empty())
            ReadQuotes(state, lines[i].text, separator);
        std::size_t last = i; // the record's last line
        std::string text;
        if (state.quoted) {
            text = lines[i].text;
            for (std::size_t next = i + 1; next < lines.size() && next - i < MostLinesInACell
                 && lines[next].problem.empty() && state.quoted;
                 ++next) {
                text += '\n';
                text += lines[next].text;
                ReadQuotes(state, lines[next].text, separator);
                last = next;
            }
            if (state.quoted || !SplitCells(text, separator).problem.empty())
                last = i;
        }
        if (last == i) {
            records.push_back(std::move(lines[i]));
        } else {
            records.push_back({lines[i].number, std::move(text), {}});
            i = last;
        }
    }
    return records;
}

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
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        SheetLines sheet = Utf16Lines(bytes.substr(2), bytes.front() == '\xFE', mostLines);
        sheet.encoding = SheetEncoding::Utf16;
        return sheet;
    }
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return Utf8Lines(bytes.substr(3), mostLines);
    if (!FirstInvalidUtf8Byte(bytes) || MostlyUtf8(bytes))
        return Utf8Lines(bytes, mostLines);
    SheetLines sheet = Utf8Lines(FromWindows1252(bytes), mostLines);
    sheet.encoding = SheetEncoding::Windows1252;
    return sheet;
}

bool IsSpreadsheetFile(std::string_view bytes)
{
    return bytes.starts_with("PK\x03\x04") || bytes.starts_with("\xD0\xCF\x11\xE0");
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
