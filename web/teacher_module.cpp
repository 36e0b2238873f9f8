// The teacher's page's module: the checker's class sheet code grading a sheet in the browser,
// called through embind from the worker teacher.js runs it in, so that the page answers while a
// large class is graded. The table comes in the page's language; the CSV is the checker's.
#include "browser_name_rules.h"
#include "checker/class_sheet.h"
#include "checker/race_time.h"
#include "checker/sheet_text.h"
#include "page_translations.h"
#include "scoring/message_text.h"
#include "scoring/race_rating.h"

#include <array>
#include <cstdint>
#include <emscripten/bind.h>
#include <string>
#include <string_view>
#include <vector>

namespace astrodrift {
namespace {

// What the page's language puts between groups of three digits ("50,000", "50.000"); the page
// hands in its language's.
std::string &DigitGroupSeparator()
{
    static std::string separator = ",";
    return separator;
}

void SetDigitGroupSeparator(const std::string &separator)
{
    DigitGroupSeparator() = separator;
}

// A count as the checker writes it in the reader's language.
std::string Count(std::int64_t count)
{
    std::string digits = std::to_string(count);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, DigitGroupSeparator());
    return digits;
}

std::string TooLargeRefusal()
{
    return FillIn(TranslateInPage({"Checker",
                                   "not a class sheet: larger than %1 MiB, the "
                                   "most a class sheet may hold"}),
                  {std::to_string(LargestClassSheetBytes / (1024 * 1024))});
}

double LargestSheetBytes()
{
    return static_cast<double>(LargestClassSheetBytes);
}

// The table's headings and the remarks the class sheet writes in English, for the page to show
// in its reader's language. %1... stand for what the remark fills in; a remark none of them
// reads stays English.
constexpr std::array Headings {
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "Name"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "Code"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "Typed as"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "Initial"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "Time (s)"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "Rating"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "Remark"),
};

// Listed with the longer of two that begin alike first, so that the longer is tried first.
constexpr std::array Remarks {
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable",
                              "the code's initial is %1, but the name has no "
                              "visible character"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "the code's initial is %1, but the name's is %2"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable",
                              "same code as %1, line %2, with another initial, and %3 more"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "same code as %1, line %2, with another initial"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "same code as %1, line %2, and %3 more"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "same code as %1, line %2"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "cannot read the code, taken as %1: %2"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "cannot read the code: %1"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "line %1: %2"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable",
                              "not UTF-8 text: byte %1 does not begin a valid "
                              "character"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable",
                              "not UTF-16 text: character %1 is half of a pair "
                              "of UTF-16 units"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable",
                              "not UTF-16 text: the sheet ends in the middle of a character"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "a quote opened on the line is not closed"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "text follows a closing quote"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "not a name and a code separated by a comma"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "not a name and a code separated by a semicolon"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "not a name and a code separated by a tab"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable",
                              "not the sheet's %1 columns separated by commas, "
                              "with the name in column %2 and the code in column "
                              "%3"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable",
                              "not the sheet's %1 columns separated by "
                              "semicolons, with the name in column %2 and the "
                              "code in column %3"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable",
                              "not the sheet's %1 columns separated by tabs, with "
                              "the name in column %2 and the code in column %3"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable", "not a code this game made"),
    ASTRODRIFT_TRANSLATE_NOOP("ClassTable",
                              "the code carries no seal: the score key has none, so the code "
                              "could be made up"),
};

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789,") == std::string_view::npos;
}

// The texts that pattern's %1... stand for in text, or false when text is not the pattern
// filled in. A filled-in text may hold a later literal part of the pattern itself (a name with
// ", line " in it); the parts are found from the end, where only numbers are filled in.
bool Match(std::string_view pattern, std::string_view text, std::vector<std::string> &args)
{
    std::vector<std::string_view> literals;
    std::size_t start = 0;
    for (std::size_t at = pattern.find('%'); at != std::string_view::npos;
         at = pattern.find('%', at + 2)) {
        literals.push_back(pattern.substr(start, at - start));
        start = at + 2;
    }
    literals.push_back(pattern.substr(start));
    if (literals.size() == 1) {
        args.clear();
        return text == pattern;
    }
    if (!text.starts_with(literals.front()) || text.size() < literals.front().size()
        || !text.substr(literals.front().size()).ends_with(literals.back()))
        return false;
    std::size_t end = text.size() - literals.back().size();
    std::vector<std::string> found(literals.size() - 1);
    for (std::size_t i = literals.size() - 1; i-- > 1;) {
        if (end < literals.front().size() + literals[i].size())
            return false;
        const std::size_t at = text.rfind(literals[i], end - literals[i].size());
        if (at == std::string_view::npos || at < literals.front().size())
            return false;
        found[i] = std::string(text.substr(at + literals[i].size(), end - at - literals[i].size()));
        end = at;
    }
    if (end < literals.front().size())
        return false;
    found[0] = std::string(text.substr(literals.front().size(), end - literals.front().size()));
    args = std::move(found);
    return true;
}

struct RowContext
{
    const ClassRow &row;
    const ScoreKey &key;
    const TextRules &text;
};

// The pattern with %1... replaced by the arguments, in one pass, so that an argument that holds
// a marker itself stays as it is.
std::string Filled(std::string_view pattern, const std::vector<std::string> &args)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            text += args[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// One remark of the class sheet in the reader's language.
std::string TranslatedRemark(const std::string &remark, const RowContext &context)
{
    if (context.row.decoded) {
        if (const auto english = NotFromARace(context.row.decoded->seconds, LeastRaceSeconds);
            english && *english == remark)
            return *NotFromARace(context.row.decoded->seconds, LeastRaceSeconds, TranslateInPage);
    }
    std::vector<std::string> args;
    for (const SourceText &pattern : Remarks) {
        if (!Match(pattern.text, remark, args))
            continue;
        const std::string_view text = pattern.text;
        if (text.starts_with("same code as ")) {
            if (!AllDigits(args[1]) || (args.size() > 2 && !AllDigits(args[2])))
                continue;
            if (args.size() > 2) {
                std::string digits;
                for (char ch : args[2])
                    digits += ch == ',' ? "" : std::string(1, ch);
                args[2] = Count(std::stoll(digits));
            }
        } else if (text.starts_with("line ")) {
            if (!AllDigits(args[0]))
                continue;
            args[1] = TranslatedRemark(args[1], context);
        } else if (text.starts_with("cannot read the code")) {
            // The reason is the score code's own, which speaks the reader's language.
            // A reason may hold ": " itself, so the code is taken from the row, not the remark.
            const auto reading
                = DecodeScoreCode(context.row.code, context.key, context.text, TranslateInPage);
            if (const auto *error = std::get_if<ScoreCodeError>(&reading))
                args.back() = error->message;
            if (args.size() > 1)
                args[0] = ShownInTable(context.row.code, context.text);
        }
        return Filled(TranslateInPage(pattern), args);
    }
    return remark;
}

// The texts only the teacher's page shows, which it looks up in the translations it carries.
[[maybe_unused]] constexpr std::array TeacherTexts {
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "Copy table"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "The table is copied."),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage",
                              "The table could not be copied; download the CSV instead."),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "The graded class"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "The pasted sheet"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage",
                              "The sheet is graded as the file holds it; it has too "
                              "many lines to edit here."),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "1 row"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "%1 rows"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "no remarks"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "1 remark"),
    ASTRODRIFT_TRANSLATE_NOOP("WebPage", "%1 remarks"),
};

// A cell for a table the reader copies: a cell a spreadsheet would run as a formula comes
// after an apostrophe, as the checker's CSV writes it.
std::string Guarded(const std::string &cell)
{
    return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string::npos
        ? "'" + cell
        : cell;
}

constexpr char CellEnd = '\x1F'; // never in a cell: controls are shown escaped

const BrowserNameRules &Rules()
{
    static const BrowserNameRules rules;
    return rules;
}

// The sheet graded last: the aligned table and the copied text are made of it when asked for,
// not with every grading.
struct LastSheet
{
    std::vector<ClassRow> rows;
    std::string cells; // as GradeSheet answers them
};

LastSheet &Last()
{
    static LastSheet last;
    return last;
}

// UTF-16 units of UTF-8 text, as JavaScript counts a string's length.
std::int32_t Utf16Length(std::string_view text)
{
    std::int32_t units = 0;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        units += (byte & 0xC0) != 0x80 ? (byte >= 0xF0 ? 2 : 1) : 0;
    }
    return units;
}

// A JavaScript array of its own with the text's bytes, which outlives the text.
emscripten::val Bytes(const std::string &text)
{
    return emscripten::val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(text.size(),
                                            reinterpret_cast<const std::uint8_t *>(text.data())));
}

// The sheet graded with the key setting's text, or why the sheet or the key cannot be read.
// The page's table comes in the reader's language as one UTF-8 text, each cell ended by CellEnd,
// seven to a row after the headings, with where each cell begins (in UTF-16 units, as the page
// slices it) and each column's longest cell; beside it the CSV as astrodrift-check --class
// writes it.
emscripten::val GradeSheet(const std::string &sheet, const std::string &keyText)
{
    emscripten::val answer = emscripten::val::object();
    Last() = {};
    const std::optional<ScoreKey> key = ParseScoreKey(keyText);
    if (!key) {
        answer.set("refusal",
                   TranslateInPage(ASTRODRIFT_TRANSLATE_NOOP(
                       "WebPage", "This page holds no score key to read codes with.")));
        return answer;
    }
    GradedSheet graded = GradeClassSheet(sheet, *key, LeastRaceSeconds, Rules());
    switch (graded.refusal) {
    case SheetRefusal::None:
        break;
    case SheetRefusal::TooLarge:
        answer.set("refusal", TooLargeRefusal());
        return answer;
    case SheetRefusal::TooManyLines:
        answer.set("refusal",
                   FillIn(TranslateInPage({"Checker",
                                           "not a class sheet: more than %1 "
                                           "lines, the most a class sheet "
                                           "may hold"}),
                          {Count(MostClassSheetLines)}));
        return answer;
    case SheetRefusal::SpreadsheetFile:
        answer.set("refusal",
                   TranslateInPage({"Checker",
                                    "not a class sheet: a spreadsheet file (.xlsx, .ods or "
                                    ".xls); save it as CSV (UTF-8) and grade that"}));
        return answer;
    }

    // The CSV first, handed over as its bytes (which the page keeps as a file to download, not
    // as text) and freed before the table's cells are made, so the two are never held at once.
    {
        const std::string csv = ClassTable(graded.rows, TableFormat::Csv, Rules().Text());
        answer.set("csv", Bytes(csv));
    }
    std::string cells;
    std::vector<std::int32_t> starts {0};
    starts.reserve((graded.rows.size() + 1) * Headings.size() + 1);
    std::array<std::string, Headings.size()> widest;
    std::array<std::int32_t, Headings.size()> widestLength {};
    const auto add = [&](const std::string &cell) {
        const std::size_t column = (starts.size() - 1) % Headings.size();
        const std::int32_t length = Utf16Length(cell);
        if (length > widestLength[column]) {
            widestLength[column] = length;
            widest[column] = cell;
        }
        cells += cell;
        cells += CellEnd;
        starts.push_back(starts.back() + length + 1);
    };
    for (const SourceText &heading : Headings)
        add(TranslateInPage(heading));
    std::size_t remarks = 0;
    const TextRules &text = Rules().Text();
    for (const ClassRow &row : graded.rows) {
        std::string remark;
        for (const std::string &part : row.remarks)
            remark += (remark.empty() ? "" : "; ") + TranslatedRemark(part, {row, *key, text});
        remarks += row.remarks.size();
        add(ShownInTable(row.name, text));
        add(ShownInTable(row.code, text));
        add(ShownInTable(row.typed, text));
        add(row.decoded ? EscapeForMessage(row.decoded->initial, text) : "");
        add(row.decoded ? std::to_string(row.decoded->seconds) : "");
        add(row.decoded && !row.rating.empty() ? RatingText(row.decoded->seconds, TranslateInPage)
                                               : "");
        add(remark);
    }
    answer.set("refusal", std::string());
    // How the sheet's text was read, when the page had to guess: the checker's line.
    answer.set("encoding",
               graded.encoding == SheetEncoding::Windows1252
                   ? TranslateInPage({"Checker",
                                      "not UTF-8, so read as Windows-1252; save it as CSV "
                                      "(UTF-8) to be sure every name reads as written"})
                   : std::string());
    answer.set("rows", static_cast<int>(graded.rows.size()));
    answer.set("remarks", static_cast<int>(remarks));
    answer.set("columns", static_cast<int>(Headings.size()));
    // As bytes, which the worker hands over whole and the page reads as text once, rather than
    // as a string the worker makes and the page is sent a copy of.
    answer.set("cells", Bytes(cells));
    answer.set("starts",
               emscripten::val::global("Int32Array")
                   .new_(emscripten::typed_memory_view(starts.size(), starts.data())));
    emscripten::val longest = emscripten::val::array();
    for (const std::string &cell : widest)
        longest.call<void>("push", cell);
    answer.set("widest", longest);
    Last() = {std::move(graded.rows), std::move(cells)};
    return answer;
}

// The last sheet's table as astrodrift-check --class prints it.
std::string AlignedTable()
{
    return ClassTable(Last().rows, TableFormat::Aligned, Rules().Text());
}

// The last sheet's table as the page shows it, a line a row and a tab between cells, for a
// spreadsheet: each cell that would run as a formula after an apostrophe.
std::string TabText()
{
    std::string tab;
    std::size_t column = 0;
    std::string_view cells = Last().cells;
    for (std::size_t at = 0; at < cells.size();) {
        const std::size_t end = cells.find(CellEnd, at);
        tab += Guarded(std::string(cells.substr(at, end - at)));
        column = (column + 1) % Headings.size();
        tab += column == 0 ? '\n' : '\t';
        at = end + 1;
    }
    return tab;
}

} // namespace
} // namespace astrodrift

EMSCRIPTEN_BINDINGS(astrodrift_teacher)
{
    using namespace astrodrift;
    emscripten::function("AddTranslation", &AddTranslation);
    emscripten::function("SetDigitGroupSeparator", &SetDigitGroupSeparator);
    emscripten::function("TooLargeRefusal", &TooLargeRefusal);
    emscripten::function("LargestSheetBytes", &LargestSheetBytes);
    emscripten::function("GradeSheet", &GradeSheet);
    emscripten::function("AlignedTable", &AlignedTable);
    emscripten::function("TabText", &TabText);
}
