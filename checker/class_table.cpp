// The graded class as a table: aligned for a terminal, or CSV for a grade book.

#include "class_sheet.h"
#include "scoring/message_text.h"
#include "scoring/utf8.h"
#include "sheet_text.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cwchar>
#include <locale.h>

namespace astrodrift {

namespace {

// Turns graded rows into one string, either padded text columns or CSV. ClassTable puts the
// headings in front and has CellsOf flatten each row into seven strings, so both writers work on
// the same finished cells and differ only in layout. Aligned measures every cell before it writes
// any, since a column's width depends on its widest cell, while Csv quotes each cell by itself.
// The order of the cells is shared by Headings, CellsOf and TimeColumn, which must change
// together.
constexpr std::size_t ColumnCount = 7;
using RowCells = std::array<std::string, ColumnCount>;
constexpr std::size_t TimeColumn = 4;

const RowCells Headings {"Name", "Code", "Typed as", "Initial", "Time (s)", "Rating", "Remark"};

RowCells CellsOf(const ClassRow &row, const TextRules &rules)
{
    std::string remark;
    for (const std::string &part : row.remarks)
        remark += (remark.empty() ? "" : "; ") + part;
    // Without a decoded code there is no initial or time to read, so those cells and the rating
    // stay empty and the remark gives the reason.
    if (!row.decoded)
        return {ShownInTable(row.name, rules),
                ShownInTable(row.code, rules),
                ShownInTable(row.typed, rules),
                "",
                "",
                "",
                remark};
    return {ShownInTable(row.name, rules),
            ShownInTable(row.code, rules),
            ShownInTable(row.typed, rules),
            EscapeForMessage(row.decoded->initial, rules),
            std::to_string(row.decoded->seconds),
            row.rating,
            remark};
}

// Terminal columns the UTF-8 text takes: two for wide characters such as CJK and most emoji,
// none for combining marks. The widths come from the C library's UTF-8 locale, whatever the
// user's locale is.
std::size_t DisplayWidth(std::string_view text)
{
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    // uselocale switches only the calling thread, and the locale it returns is put back before the
    // function ends.
    const locale_t previous = utf8 != locale_t(0) ? ::uselocale(utf8) : locale_t(0);
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> ch = NextCodePoint(text, at);
        // A byte that does not decode counts as one column, and stepping past it keeps the loop
        // moving.
        if (!ch) {
            ++at;
            ++width;
            continue;
        }
        const int columns = utf8 != locale_t(0) ? ::wcwidth(static_cast<wchar_t>(*ch)) : 1;
        // wcwidth gives -1 for a character that is not printable; it is counted as zero, as the
        // sum is unsigned.
        width += static_cast<std::size_t>(std::max(columns, 0));
    }
    if (previous != locale_t(0))
        ::uselocale(previous);
    return width;
}

std::string Aligned(const std::vector<RowCells> &table)
{
    std::array<std::size_t, ColumnCount> widths {};
    std::vector<std::array<std::size_t, ColumnCount>> cellWidths(table.size());
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            cellWidths[r][c] = DisplayWidth(table[r][c]);
            widths[c] = std::max(widths[c], cellWidths[r][c]);
        }
    }
    std::string out;
    for (std::size_t r = 0; r < table.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            // Never below zero, because widths holds the largest width in the column. The time is
            // padded on the left: 75 under the eight-column heading "Time (s)" gets six spaces
            // before it.
            const std::string padding(widths[c] - cellWidths[r][c], ' ');
            if (c > 0)
                line += "  ";
            line += c == TimeColumn ? padding + table[r][c] : table[r][c] + padding;
        }
        while (line.ends_with(' '))
            line.pop_back();
        out += line + "\n";
    }
    return out;
}

// A spreadsheet takes a cell that begins with one of these for a formula, and runs it.
bool ReadsAsAFormula(std::string_view text)
{
    // The test for empty comes first because front() needs at least one character.
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string::npos;
}

std::string CsvField(const std::string &cell)
{
    // The apostrophe goes in before quoting, so it ends up inside the quotes: =1,2 becomes
    // "'=1,2".
    const std::string text = ReadsAsAFormula(cell) ? "'" + cell : cell;
    // Blanks at either end also call for quotes, not only separators, quotes and line breaks.
    if (text.find_first_of(",\"\r\n") == std::string::npos && TrimmedBlanks(text) == text)
        return text;
    std::string quoted = "\"";
    for (char ch : text)
        quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

void AddCsvLine(std::string &out, const RowCells &cells)
{
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        if (c > 0)
            out += ',';
        out += CsvField(cells[c]);
    }
    out += "\r\n";
}

} // namespace

std::string ClassTable(const std::vector<ClassRow> &rows, TableFormat format,
                       const TextRules &rules)
{
    // The CSV is written a row at a time: only the aligned table needs every cell at once, for
    // its columns' widths.
    if (format == TableFormat::Csv) {
        std::string out;
        AddCsvLine(out, Headings);
        for (const ClassRow &row : rows)
            AddCsvLine(out, CellsOf(row, rules));
        return out;
    }
    std::vector<RowCells> table {Headings};
    table.reserve(rows.size() + 1);
    for (const ClassRow &row : rows)
        table.push_back(CellsOf(row, rules));
    return Aligned(table);
}

} // namespace astrodrift
