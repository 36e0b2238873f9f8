#include "class_sheet.h"

#include "race_time.h"
#include "scoring/message_text.h"
#include "scoring/race_rating.h"
#include "scoring/score_seal.h"
#include "sheet_text.h"
#include "typed_code.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace astrodrift {

namespace {

// Where the name and the code stand on each line of a sheet.
struct Layout
{
    char separator = ',';
    std::size_t columns = 2; // cells a line has; empty cells past them are ignored
    std::size_t nameColumn = 0;
    std::size_t codeColumn = 1;
    bool fromHeader = false;
};

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char &ch : lower)
        ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return lower;
}

// The words of a heading in lower case: runs of letters, digits and any non-ASCII character.
std::vector<std::string> Words(std::string_view heading)
{
    std::vector<std::string> words;
    std::string word;
    for (char ch : Lower(heading)) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || byte >= 0x80) {
            word += ch;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

bool NamesOneOf(std::string_view heading, std::initializer_list<std::string_view> known)
{
    for (const std::string &word : Words(heading)) {
        if (std::find(known.begin(), known.end(), word) != known.end())
            return true;
    }
    return false;
}

// A heading for the names or the codes, in the languages the program speaks ("Name", "Your
// name", "Nom de l'élève", "Código", "Score code").
bool IsNameHeading(std::string_view heading)
{
    return NamesOneOf(heading,
                      {"name", "names", "student", "nom", "élève", "eleve", "étudiant", "etudiant",
                       "nombre", "alumno", "alumna", "estudiante"});
}

bool IsCodeHeading(std::string_view heading)
{
    return NamesOneOf(heading, {"code", "codes", "código", "codigo", "punktecode"});
}

// The columns a header line names, or nullopt when the line is not a header.
std::optional<Layout> HeaderLayout(const std::vector<std::string> &cells)
{
    std::optional<std::size_t> name;
    std::optional<std::size_t> code;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (!code && IsCodeHeading(cells[c]))
            code = c;
        else if (!name && IsNameHeading(cells[c]))
            name = c;
    }
    if (!name || !code)
        return std::nullopt;
    Layout layout;
    layout.columns = cells.size();
    layout.nameColumn = *name;
    layout.codeColumn = *code;
    layout.fromHeader = true;
    return layout;
}

// Trailing empty cells past the sheet's columns, as a spreadsheet pads short rows, are not
// cells of the line.
void DropPadding(std::vector<std::string> &cells, std::size_t columns)
{
    while (cells.size() > columns && cells.back().empty())
        cells.pop_back();
}

bool IsBlankLine(const Cells &cells)
{
    return cells.problem.empty()
        && std::all_of(cells.values.begin(), cells.values.end(),
                       [](const std::string &value) { return value.empty(); });
}

// A cell that could hold a name: two letters or more, and no digit or @ as a time stamp, a
// class or a mail address has.
bool LooksLikeAName(std::string_view cell)
{
    std::size_t letters = 0;
    for (char ch : cell) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((ch >= '0' && ch <= '9') || ch == '@')
            return false;
        letters += (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || byte >= 0xC0;
    }
    return letters >= 2;
}

// The layout of a sheet with no header: the code column is the one where the most cells read
// as codes, the line has as many cells as most lines with a code there, and the name column is
// the other one, or among several the one where the most cells look like names.
Layout LayoutFromCells(const std::vector<Cells> &lines, char separator, const ScoreKey &key,
                       const NameRules &rules)
{
    Layout layout;
    layout.separator = separator;
    std::vector<std::size_t> codes;
    for (const Cells &cells : lines) {
        if (codes.size() < cells.values.size())
            codes.resize(cells.values.size());
        for (std::size_t c = 0; c < cells.values.size(); ++c) {
            if (!cells.values[c].empty()
                && std::holds_alternative<DecodedScoreCode>(
                    ReadTypedCode(cells.values[c], key, rules).reading))
                ++codes[c];
        }
    }
    const auto most = std::max_element(codes.begin(), codes.end());
    if (most == codes.end() || *most == 0)
        return layout;
    layout.codeColumn = static_cast<std::size_t>(most - codes.begin());

    std::map<std::size_t, std::size_t> widths; // cells a line has, and how many lines have them
    for (const Cells &cells : lines) {
        if (cells.values.size() > layout.codeColumn
            && std::holds_alternative<DecodedScoreCode>(
                ReadTypedCode(cells.values[layout.codeColumn], key, rules).reading)) {
            std::vector<std::string> values = cells.values;
            DropPadding(values, layout.codeColumn + 1);
            ++widths[values.size()];
        }
    }
    layout.columns = std::max_element(widths.begin(), widths.end(), [](auto a, auto b) {
                         return a.second < b.second;
                     })->first;
    layout.columns = std::max<std::size_t>(layout.columns, 2);
    if (layout.columns == 2) {
        layout.nameColumn = layout.codeColumn == 0 ? 1 : 0;
        return layout;
    }
    std::vector<std::size_t> names(layout.columns);
    for (const Cells &cells : lines) {
        for (std::size_t c = 0; c < std::min(cells.values.size(), layout.columns); ++c)
            names[c] += c != layout.codeColumn && LooksLikeAName(cells.values[c]);
    }
    layout.nameColumn
        = static_cast<std::size_t>(std::max_element(names.begin(), names.end()) - names.begin());
    if (layout.nameColumn == layout.codeColumn)
        layout.nameColumn = layout.codeColumn == 0 ? 1 : 0;
    return layout;
}

std::string SeparatorName(char separator, bool plural)
{
    switch (separator) {
    case '\t':
        return plural ? "tabs" : "a tab";
    case ';':
        return plural ? "semicolons" : "a semicolon";
    default:
        return plural ? "commas" : "a comma";
    }
}

std::string NotInTheColumns(const Layout &layout)
{
    if (layout.columns == 2)
        return "not a name and a code separated by " + SeparatorName(layout.separator, false);
    return "not the sheet's " + std::to_string(layout.columns) + " columns separated by "
        + SeparatorName(layout.separator, true) + ", with the name in column "
        + std::to_string(layout.nameColumn + 1) + " and the code in column "
        + std::to_string(layout.codeColumn + 1);
}

std::string LinePrefix(std::int64_t line)
{
    return "line " + std::to_string(line) + ": ";
}

ClassRow RefusedRow(std::int64_t line, std::string shown, std::string why)
{
    ClassRow row;
    row.line = line;
    row.name = std::move(shown);
    row.remarks.push_back(LinePrefix(line) + why);
    return row;
}

// The row for one line that is text, or nullopt for a header or a line that holds nothing.
std::optional<ClassRow> ReadLine(const SheetLine &line, Cells cells, const Layout &layout,
                                 const ScoreKey &key, const NameRules &rules)
{
    if (IsBlankLine(cells))
        return std::nullopt;
    if (const std::optional<Layout> header = HeaderLayout(cells.values); header
        && header->nameColumn == layout.nameColumn && header->codeColumn == layout.codeColumn)
        return std::nullopt;
    DropPadding(cells.values, layout.columns);
    const std::size_t needed = std::max(layout.nameColumn, layout.codeColumn) + 1;
    if (!cells.problem.empty() || cells.values.size() > layout.columns
        || cells.values.size() < needed || cells.values[layout.nameColumn].empty())
        return RefusedRow(line.number, std::string(TrimmedBlanks(line.text)),
                          cells.problem.empty() ? NotInTheColumns(layout) : cells.problem);
    ClassRow row;
    row.line = line.number;
    row.name = std::move(cells.values[layout.nameColumn]);
    TypedCode typed = ReadTypedCode(cells.values[layout.codeColumn], key, rules);
    row.code = std::move(typed.code);
    if (typed.rewritten)
        row.typed = std::move(cells.values[layout.codeColumn]);
    if (const auto *error = std::get_if<ScoreCodeError>(&typed.reading))
        row.remarks.push_back(typed.rewritten ? "cannot read the code, taken as "
                                      + ShownInTable(row.code, rules.Text()) + ": " + error->message
                                              : "cannot read the code: " + error->message);
    else if (std::get<DecodedScoreCode>(typed.reading).seal == ScoreSeal::Broken)
        row.remarks.push_back("not a code this game made");
    else
        row.decoded = std::get<DecodedScoreCode>(typed.reading);
    return row;
}

std::vector<ClassRow> ReadRows(const std::vector<SheetLine> &lines, const ScoreKey &key,
                               const NameRules &rules)
{
    const char separator = SheetSeparator(lines);
    std::vector<Cells> cells;
    cells.reserve(lines.size());
    std::optional<Layout> layout;
    for (const SheetLine &line : lines) {
        cells.push_back(line.problem.empty() ? SplitCells(line.text, separator) : Cells {});
        if (!layout && line.problem.empty() && !IsBlankLine(cells.back())) {
            layout = HeaderLayout(cells.back().values);
            if (!layout)
                layout = Layout {}; // a first line with content that names no columns
            else
                layout->separator = separator;
        }
    }
    if (!layout || !layout->fromHeader)
        layout = LayoutFromCells(cells, separator, key, rules);

    std::vector<ClassRow> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].problem.empty())
            rows.push_back(RefusedRow(lines[i].number, lines[i].text, lines[i].problem));
        else if (std::optional<ClassRow> row
                 = ReadLine(lines[i], std::move(cells[i]), *layout, key, rules))
            rows.push_back(std::move(*row));
    }
    return rows;
}

// 2998 as "2,998": the table reads the same in every language.
std::string WithThousands(std::size_t count)
{
    std::string digits = std::to_string(count);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

// The rows sharing a code, or a code but for its initial, and the first two of them that name
// different students (or carry different initials), in the sheet's order.
struct Group
{
    std::size_t size = 0;
    const ClassRow *first = nullptr;
    const ClassRow *firstUnlike = nullptr; // the first unlike first, by the group's measure
};

void Add(Group &group, const ClassRow &row, const auto &like)
{
    ++group.size;
    if (group.first == nullptr)
        group.first = &row;
    else if (group.firstUnlike == nullptr && !like(*group.first, row))
        group.firstUnlike = &row;
}

// The first row of the group unlike row, and how many rows of the group are unlike it, given
// how many are like it.
std::string Remark(const Group &group, const ClassRow &row, std::size_t likeCount, const auto &like,
                   const std::string &how, const TextRules &rules)
{
    const std::size_t unlike = group.size - likeCount;
    if (unlike == 0)
        return {};
    const ClassRow *other = like(*group.first, row) ? group.firstUnlike : group.first;
    std::string remark = "same code as " + ShownInTable(other->name, rules) + ", line "
        + std::to_string(other->line) + how;
    if (unlike > 1)
        remark += ", and " + WithThousands(unlike - 1) + " more";
    return remark;
}

// The code without its initial, and without its seal, which changes with the initial: what
// stays the same when a copied code gets another initial, or two games drew the same letters.
std::string LettersOf(const ClassRow &row)
{
    constexpr std::size_t InitialAt = 5;
    std::string letters
        = row.code.substr(0, InitialAt) + row.code.substr(InitialAt + row.decoded->initial.size());
    if (row.decoded->seal == ScoreSeal::Holds)
        letters.resize(letters.size() - SealLetterCount);
    return letters;
}

void AddRemarks(std::vector<ClassRow> &rows, int leastRaceSeconds, const NameRules &rules)
{
    std::unordered_map<const ClassRow *, std::string> students;
    for (const ClassRow &row : rows) {
        if (row.decoded)
            students.emplace(&row, rules.StudentKey(row.name));
    }
    const auto sameStudent
        = [&](const ClassRow &a, const ClassRow &b) { return students.at(&a) == students.at(&b); };
    const auto sameInitial = [](const ClassRow &a, const ClassRow &b) {
        return a.decoded->initial == b.decoded->initial;
    };

    // Each code once: its rows, and its rows for each student; each code but for its initial.
    std::unordered_map<std::string, Group> byCode;
    std::unordered_map<std::string, std::size_t> byCodeAndStudent;
    std::unordered_map<std::string, Group> byLetters;
    for (const ClassRow &row : rows) {
        if (!row.decoded)
            continue;
        Add(byCode[row.code], row, sameStudent);
        ++byCodeAndStudent[row.code + '\n' + students.at(&row)];
        Add(byLetters[LettersOf(row)], row, sameInitial);
    }

    for (ClassRow &row : rows) {
        if (!row.decoded)
            continue;
        const std::optional<std::string> initial = rules.Initial(row.name);
        if (!initial)
            row.remarks.push_back("the code's initial is "
                                  + EscapeForMessage(row.decoded->initial, rules.Text())
                                  + ", but the name has no visible character");
        else if (*initial != row.decoded->initial)
            row.remarks.push_back(
                "the code's initial is " + EscapeForMessage(row.decoded->initial, rules.Text())
                + ", but the name's is " + EscapeForMessage(*initial, rules.Text()));

        const Group &code = byCode.at(row.code);
        if (std::string copied
            = Remark(code, row, byCodeAndStudent.at(row.code + '\n' + students.at(&row)),
                     sameStudent, "", rules.Text());
            !copied.empty())
            row.remarks.push_back(std::move(copied));
        if (std::string copied = Remark(byLetters.at(LettersOf(row)), row, code.size, sameInitial,
                                        ", with another initial", rules.Text());
            !copied.empty())
            row.remarks.push_back(std::move(copied));

        if (const auto notFromARace = NotFromARace(row.decoded->seconds, leastRaceSeconds))
            row.remarks.push_back(*notFromARace);
        else
            row.rating = RatingText(row.decoded->seconds);
        if (row.decoded->seal == ScoreSeal::Absent)
            row.remarks.push_back(
                "the code carries no seal: the score key has none, so the code could be made up");
    }
}

void SortForGrading(std::vector<ClassRow> &rows, const NameRules &rules)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const ClassRow &a, const ClassRow &b) {
        if (a.decoded.has_value() != b.decoded.has_value())
            return a.decoded.has_value();
        if (!a.decoded)
            return a.line < b.line;
        if (a.decoded->seconds != b.decoded->seconds)
            return a.decoded->seconds < b.decoded->seconds;
        if (const int order = rules.CompareNames(a.name, b.name); order != 0)
            return order < 0;
        return a.line < b.line;
    });
}

} // namespace

GradedSheet GradeClassSheet(std::string_view bytes, const ScoreKey &key, int leastRaceSeconds,
                            const NameRules &rules)
{
    if (bytes.size() > LargestClassSheetBytes)
        return {SheetRefusal::TooLarge, {}};
    const SheetLines lines = SplitSheetLines(bytes, MostClassSheetLines);
    if (lines.tooManyLines)
        return {SheetRefusal::TooManyLines, {}};
    GradedSheet sheet;
    sheet.rows = ReadRows(lines.lines, key, rules);
    AddRemarks(sheet.rows, leastRaceSeconds, rules);
    SortForGrading(sheet.rows, rules);
    return sheet;
}

} // namespace astrodrift
