#pragma once

// A class sheet's bytes as lines of UTF-8 text, and each line as its cells. Spreadsheets save
// CSV as UTF-8 (with or without a byte order mark) or as UTF-16 with one, and separate cells by
// commas, by semicolons where the language writes a decimal comma, or by tabs. Plain C++.

#include "scoring/text_rules.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace astrodrift {

struct SheetLine
{
    std::int64_t number = 0; // 1 for the sheet's first line
    std::string text; // UTF-8 without the line end; the bytes as given when problem is set
    std::string problem; // why the line is not text, or empty
};

struct SheetLines
{
    std::vector<SheetLine> lines;
    bool tooManyLines = false; // more than the most asked for; lines then holds none
};

// The lines of a sheet: UTF-16 (little or big endian) when it starts with that byte order
// mark, UTF-8 otherwise (a UTF-8 mark is passed over). Lines end in LF or CR LF; a last line
// without one still counts. A line that is not text in its encoding keeps a problem naming
// the first byte or character at fault. Reads no further than mostLines lines.
SheetLines SplitSheetLines(std::string_view bytes, std::int64_t mostLines);

// The character that separates the cells of a sheet: the first line with a tab, a semicolon or
// a comma outside double quotes decides, preferring them in that order, since a name may hold a
// comma ("Lee, Ann") far more often than a semicolon. ',' for a sheet with none of them.
char SheetSeparator(const std::vector<SheetLine> &lines);

struct Cells
{
    std::vector<std::string> values;
    std::string problem; // set when the line cannot be split
};

// The cells of one line as RFC 4180 has them, with blanks around each trimmed. A cell is
// either wholly in double quotes, with "" standing for a quote, or plain text up to the next
// separator. A quoted cell ends on its own line.
Cells SplitCells(std::string_view line, char separator);

std::string_view TrimmedBlanks(std::string_view text);

// Outside text as the class table shows it, in its cells and its remarks: escaped for a
// message (scoring/message_text.h) and cut to its first ShownCharacters characters, with "…"
// after them, so that one line of the sheet cannot widen every row of the table without end.
inline constexpr std::size_t ShownCharacters = 100;
std::string ShownInTable(std::string_view text, const TextRules &rules);

} // namespace astrodrift
