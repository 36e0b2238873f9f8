#pragma once

// A class sheet's bytes as lines of UTF-8 text, and each line as its cells. Spreadsheets save
// CSV as UTF-8 (with or without a byte order mark), as UTF-16 with one, or, in Western European
// languages, as Windows-1252; they separate cells by commas, by semicolons where the language
// writes a decimal comma, or by tabs. Plain C++.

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

enum class SheetEncoding {
    Utf8,
    Utf16,
    Windows1252,
};

struct SheetLines
{
    std::vector<SheetLine> lines;
    bool tooManyLines = false; // more than the most asked for; lines then holds none
    SheetEncoding encoding = SheetEncoding::Utf8;
};

// The lines of a sheet: UTF-16 (little or big endian) when it starts with that byte order
// mark; UTF-8 when it starts with that mark (passed over), or is UTF-8 throughout, or holds
// more well-formed UTF-8 characters beyond ASCII than bytes that begin none (UTF-8 with a
// damaged line); Windows-1252 otherwise, every byte a character as the WHATWG Encoding
// Standard maps it. Lines end in LF or CR LF; a last line without one still counts. A line
// that is not text in its encoding keeps a problem naming the first byte or character at
// fault. Reads no further than mostLines lines.
SheetLines SplitSheetLines(std::string_view bytes, std::int64_t mostLines);

// Whether the bytes are a spreadsheet program's own file rather than text: a ZIP archive
// (.xlsx, .ods) or an OLE compound file (.xls).
bool IsSpreadsheetFile(std::string_view bytes);

// A quoted cell may hold line breaks (RFC 4180). The lines of a sheet as records: a line that
// ends inside a quoted cell is joined, with "\n" between, to those after it up to the one where
// the quote closes, when that is within MostLinesInACell lines and the record then splits into
// cells; otherwise the line stands alone, and its cells say that the quote is not closed. A
// record has the number of its first line.
inline constexpr std::size_t MostLinesInACell = 100;
std::vector<SheetLine> JoinQuotedLineBreaks(std::vector<SheetLine> lines, char separator);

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
// separator.
Cells SplitCells(std::string_view line, char separator);

std::string_view TrimmedBlanks(std::string_view text);

// Outside text as the class table shows it, in its cells and its remarks: escaped for a
// message (scoring/message_text.h) and cut to its first ShownCharacters characters, with "…"
// after them, so that one line of the sheet cannot widen every row of the table without end.
inline constexpr std::size_t ShownCharacters = 100;
std::string ShownInTable(std::string_view text, const TextRules &rules);

} // namespace astrodrift
