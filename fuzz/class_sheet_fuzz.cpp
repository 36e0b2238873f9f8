// Feeds arbitrary bytes to the checker as a class sheet. Beyond not crashing: every row is
// either a readable code or carries the reason it is not; readable rows come first, fastest
// first; and both tables hold one line a row after the header, with no control byte but the
// line ends, so a hostile sheet cannot rewrite the teacher's terminal or break the grade book;
// and no CSV cell begins as a formula a spreadsheet would run; a sheet read as Windows-1252 has
// no line refused for its encoding, since every byte is a character there.

#include "checker/class_sheet.h"
#include "checker/qt_name_rules.h"
#include "scoring/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace astrodrift;

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "class sheet: %s\n", what);
    std::abort();
}

void CheckTable(const std::string &table, std::string_view lineEnd, std::size_t rows)
{
    if (FirstInvalidUtf8Byte(table))
        Fail("a table that is not UTF-8");
    std::size_t lines = 0;
    for (std::size_t at = 0; at < table.size();) {
        const std::size_t end = table.find(lineEnd, at);
        if (end == std::string::npos)
            Fail("a table whose last line has no line end");
        for (std::size_t i = at; i < end; ++i) {
            const auto byte = static_cast<unsigned char>(table[i]);
            if (byte < 0x20 || byte == 0x7F)
                Fail("a control byte inside a table line");
        }
        ++lines;
        at = end + lineEnd.size();
    }
    if (lines != rows + 1)
        Fail("a table without exactly one line a row after the header");
}

// No CSV cell, once its quotes are read, begins as a formula that a spreadsheet would run.
void CheckNoFormulas(const std::string &csv)
{
    bool cellStart = true;
    bool quoted = false;
    for (std::size_t at = 0; at < csv.size(); ++at) {
        const char ch = csv[at];
        if (cellStart) {
            cellStart = false;
            if (ch == '"') {
                quoted = true;
                if (at + 1 < csv.size()
                    && std::string_view("=+-@\t\r").find(csv[at + 1]) != std::string_view::npos)
                    Fail("a quoted CSV cell that begins as a formula");
                continue;
            }
            if (std::string_view("=+-@\t").find(ch) != std::string_view::npos)
                Fail("a CSV cell that begins as a formula");
        }
        if (quoted) {
            if (ch == '"' && at + 1 < csv.size() && csv[at + 1] == '"')
                ++at;
            else if (ch == '"')
                quoted = false;
        } else if (ch == ',' || ch == '\n') {
            cellStart = true;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const ScoreKey key = [] {
        const std::optional<ScoreKey> parsed = ParseScoreKey("ZKRWNCTHXB V");
        if (!parsed)
            Fail("the shipped key does not parse");
        return *parsed;
    }();
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    static const QtNameRules rules;
    const GradedSheet sheet = GradeClassSheet(text, key, 1, rules);
    if (sheet.refusal != SheetRefusal::None) {
        if (!sheet.rows.empty())
            Fail("rows from a refused sheet");
        return 0;
    }
    const std::vector<ClassRow> &rows = sheet.rows;

    bool readable = true;
    int lastSeconds = -1;
    int lastLine = 0;
    for (const ClassRow &row : rows) {
        if (row.line < 1 || row.line > static_cast<std::int64_t>(size) + 1)
            Fail("a row with a line number outside the sheet");
        if (row.decoded) {
            if (!readable)
                Fail("a readable row after an unreadable one");
            if (row.decoded->seconds < lastSeconds)
                Fail("readable rows out of time order");
            lastSeconds = row.decoded->seconds;
        } else {
            if (row.remarks.size() != 1)
                Fail("an unreadable row without exactly one reason");
            if (sheet.encoding == SheetEncoding::Windows1252
                && row.remarks.front().find(": not UTF-8 text") != std::string::npos)
                Fail("a line of a Windows-1252 sheet refused as not UTF-8");
            if (readable)
                lastLine = 0;
            readable = false;
            if (row.line <= lastLine)
                Fail("unreadable rows out of the sheet's order");
            lastLine = row.line;
        }
    }
    // The CSV's cells are quoted when they hold a comma or quote, and never hold a line break.
    const std::string csv = ClassTable(rows, TableFormat::Csv, rules.Text());
    CheckTable(csv, "\r\n", rows.size());
    CheckNoFormulas(csv);
    CheckTable(ClassTable(rows, TableFormat::Aligned, rules.Text()), "\n", rows.size());
    return 0;
}
