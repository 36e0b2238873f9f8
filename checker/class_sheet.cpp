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
    std::size_t nameColumn = 0; // the whole name, or the given name when surnameColumn is set
    std::optional<std::size_t> surnameColumn; // set when the name comes in two columns
    bool surnameFirst = false; // the name column holds "Surname, Given name"
    std::size_t codeColumn = 1;
    bool fromHeader = false;
};

// The text in lower case: ASCII, and the Latin-1 capitals the languages' headings begin with
// ("Élève", "SCHÜLER").
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const auto byte = static_cast<unsigned char>(lower[i]);
        if (byte >= 'A' && byte <= 'Z') {
            lower[i] = static_cast<char>(byte - 'A' + 'a');
        } else if (byte == 0xC3 && i + 1 < lower.size()) {
            const auto next = static_cast<unsigned char>(lower[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                lower[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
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

bool OneOf(std::string_view word, std::initializer_list<std::string_view> known)
{
    return std::find(known.begin(), known.end(), word) != known.end();
}

// What a heading says its column holds, in the languages the program speaks.
enum class HeadingKind {
    Other,
    Code, // "Code", "Score code", "Código", "Punktecode"
    Name, // the whole name, given name first: "Name", "Schüler/in", "Vor- und Nachname"
    NameSurnameFirst, // "Name, Vorname", "Nom, prénom", "Last name, first name"
    Given, // "First name", "Vorname", "Prénom"
    Surname, // "Last name", "Nachname", "Apellidos", "Nom de famille"
    NotTheStudentsName, // an ID, a number, the teacher's name, the class
};

struct Heading
{
    HeadingKind kind = HeadingKind::Other;
    bool onlyAName = false; // "Name", "Nom", "Nombre": beside a given name, the surname
    bool ofTheStudent = false; // "Student name", "Your name", "Nom de l'élève"
};

bool IsCodeWord(std::string_view word)
{
    return OneOf(word, {"code", "codes", "código", "codigo", "códigos", "codigos", "punktecode"});
}

// A number, a mail address or user name, a date, a class, or a teacher: a name-like heading
// with one of these is no student's name ("Student ID", "Schüler-Nr.", "Username", "Teacher
// name", "Klassenname").
bool IsNotTheStudentsWord(std::string_view word)
{
    return OneOf(word, {"id",          "nr",          "no",         "num",        "number",
                        "nummer",      "numéro",      "numero",     "número",     "matrikel",
                        "mail",        "email",       "address",    "adresse",    "dirección",
                        "direccion",   "user",        "username",   "benutzer",   "benutzername",
                        "utilisateur", "usuario",     "login",      "date",       "datum",
                        "fecha",       "class",       "classe",     "clase",      "curso",
                        "kurs",        "group",       "gruppe",     "groupe",     "grupo",
                        "teacher",     "teachers",    "instructor", "tutor",      "lehrkraft",
                        "professeur",  "professeure", "prof",       "enseignant", "enseignante",
                        "profesor",    "profesora",   "docente",    "maestro",    "maestra"})
        || word.starts_with("lehrer") || word.starts_with("klasse") || word.ends_with("nummer");
}

bool IsGivenWord(std::string_view word)
{
    return OneOf(word,
                 {"vorname", "vornamen", "rufname", "prénom", "prenom", "prénoms", "prenoms",
                  "firstname", "forename", "forenames", "givenname", "first", "given", "vor"});
}

bool IsSurnameWord(std::string_view word)
{
    return OneOf(word,
                 {"nachname", "nachnamen", "familienname", "zuname", "surname", "surnames",
                  "lastname", "familyname", "last", "family", "famille", "apellido", "apellidos"});
}

// A word that means just "name", also the given name ("Nombre;Apellidos") or the surname
// ("Nom;Prénom") beside a column of the other.
bool IsPlainNameWord(std::string_view word)
{
    return OneOf(word, {"name", "names", "namen", "nom", "noms", "nombre", "nombres"});
}

bool IsStudentWord(std::string_view word)
{
    return OneOf(word, {"student",      "students",   "studentin",    "schüler",    "schülerin",
                        "schülerinnen", "teilnehmer", "teilnehmerin", "élève",      "eleve",
                        "élèves",       "étudiant",   "etudiant",     "étudiante",  "etudiante",
                        "alumno",       "alumna",     "alumnos",      "estudiante", "pupil",
                        "participant",  "learner"})
        || (word.size() > 4 && (word.ends_with("name") || word.ends_with("namen")));
}

bool IsYourWord(std::string_view word)
{
    return OneOf(word, {"your", "dein", "deinen", "ihr", "ihren", "votre", "ton", "tu", "su"});
}

Heading ReadHeading(std::string_view text)
{
    const std::vector<std::string> words = Words(text);
    constexpr std::size_t None = std::string_view::npos;
    std::size_t given = None;
    std::size_t surname = None;
    std::size_t plain = None;
    bool student = false;
    bool your = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        if (IsCodeWord(word))
            return {HeadingKind::Code};
        if (IsNotTheStudentsWord(word))
            return {HeadingKind::NotTheStudentsName};
        if (IsGivenWord(word) || IsSurnameWord(word)) {
            std::size_t &at = IsGivenWord(word) ? given : surname;
            at = std::min(at, i);
            // "First name", "Last name": the name that follows is the word's own; "Nom de
            // famille": the name before it.
            if (i + 1 < words.size() && IsPlainNameWord(words[i + 1]))
                ++i;
        } else if (IsPlainNameWord(word)) {
            const bool ofFamily = (i + 1 < words.size() && words[i + 1] == "famille")
                || (i + 2 < words.size() && words[i + 2] == "famille");
            if (!ofFamily)
                plain = std::min(plain, i);
        } else {
            student |= IsStudentWord(word);
            your |= IsYourWord(word);
        }
    }
    Heading heading;
    heading.ofTheStudent = student || your;
    const auto inOrder = [](std::size_t first, std::size_t second) {
        return first < second ? HeadingKind::Name : HeadingKind::NameSurnameFirst;
    };
    if (given != None && surname != None)
        heading.kind = inOrder(given, surname);
    else if (given != None && plain != None)
        heading.kind = inOrder(given, plain);
    else if (surname != None && plain != None)
        heading.kind = inOrder(plain, surname);
    else if (given != None)
        heading.kind = HeadingKind::Given;
    else if (surname != None)
        heading.kind = HeadingKind::Surname;
    else if (plain != None || student) {
        heading.kind = HeadingKind::Name;
        heading.onlyAName = !heading.ofTheStudent;
    }
    return heading;
}

// The columns a header line names, or nullopt when the line is not a header: the code column,
// and the name in two columns where it has a given name and a surname column (or a plain
// "Name" beside one of them), else the column of the student's whole name (one that says whose
// or "your" before others), else a lone given name or surname column.
std::optional<Layout> HeaderLayout(const std::vector<std::string> &cells)
{
    constexpr std::size_t None = std::string_view::npos;
    std::size_t code = None;
    std::size_t given = None;
    std::size_t surname = None;
    std::size_t plain = None; // the first heading that is only "Name"
    std::size_t whole = None;
    bool wholeOfTheStudent = false;
    bool surnameFirst = false;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const Heading heading = ReadHeading(cells[c]);
        switch (heading.kind) {
        case HeadingKind::Code:
            code = std::min(code, c);
            break;
        case HeadingKind::Given:
            given = std::min(given, c);
            break;
        case HeadingKind::Surname:
            surname = std::min(surname, c);
            break;
        case HeadingKind::Name:
        case HeadingKind::NameSurnameFirst:
            if (heading.onlyAName)
                plain = std::min(plain, c);
            if (whole == None || (heading.ofTheStudent && !wholeOfTheStudent)) {
                whole = c;
                wholeOfTheStudent = heading.ofTheStudent;
                surnameFirst = heading.kind == HeadingKind::NameSurnameFirst;
            }
            break;
        case HeadingKind::Other:
        case HeadingKind::NotTheStudentsName:
            break;
        }
    }
    if (given != None && surname == None)
        surname = plain;
    else if (surname != None && given == None)
        given = plain;
    if (code == None || (given == None && surname == None && whole == None))
        return std::nullopt;
    Layout layout;
    layout.columns = cells.size();
    layout.codeColumn = code;
    layout.fromHeader = true;
    if (given != None && surname != None) {
        layout.nameColumn = given;
        layout.surnameColumn = surname;
    } else if (whole != None) {
        layout.nameColumn = whole;
        layout.surnameFirst = surnameFirst;
    } else {
        layout.nameColumn = given != None ? given : surname;
    }
    return layout;
}

bool SameColumns(const Layout &a, const Layout &b)
{
    return a.nameColumn == b.nameColumn && a.surnameColumn == b.surnameColumn
        && a.codeColumn == b.codeColumn;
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
    const std::string name = layout.surnameColumn
        ? "the given name in column " + std::to_string(layout.nameColumn + 1)
            + ", the surname in column " + std::to_string(*layout.surnameColumn + 1)
        : "the name in column " + std::to_string(layout.nameColumn + 1);
    return "not the sheet's " + std::to_string(layout.columns) + " columns separated by "
        + SeparatorName(layout.separator, true) + ", with " + name + " and the code in column "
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

// The student's name as a student types it into the game, given name first: one cell, or the
// given name and the surname joined by a blank.
std::string NameIn(const std::vector<std::string> &cells, const Layout &layout)
{
    if (!layout.surnameColumn)
        return cells[layout.nameColumn];
    const std::string &given = cells[layout.nameColumn];
    const std::string &surname = cells[*layout.surnameColumn];
    return given.empty() || surname.empty() ? given + surname : given + " " + surname;
}

// "Anna" of "Müller, Anna"; empty when the cell holds no comma with a name after it.
std::string GivenNameAfterSurname(std::string_view name)
{
    const std::size_t comma = name.find(',');
    return comma == std::string_view::npos ? std::string()
                                           : std::string(TrimmedBlanks(name.substr(comma + 1)));
}

// The row for one line that is text, or nullopt for a header or a line that holds nothing.
std::optional<ClassRow> ReadLine(const SheetLine &line, Cells cells, const Layout &layout,
                                 const ScoreKey &key, const NameRules &rules)
{
    if (IsBlankLine(cells))
        return std::nullopt;
    // A header again, as where two lists were put one after the other; only a line whose code
    // cell is a heading can be one.
    if (layout.codeColumn < cells.values.size()
        && ReadHeading(cells.values[layout.codeColumn]).kind == HeadingKind::Code) {
        if (const std::optional<Layout> header = HeaderLayout(cells.values);
            header && SameColumns(*header, layout))
            return std::nullopt;
    }
    DropPadding(cells.values, layout.columns);
    const std::size_t needed
        = std::max({layout.nameColumn, layout.surnameColumn.value_or(0), layout.codeColumn}) + 1;
    std::string name;
    if (cells.problem.empty() && cells.values.size() >= needed)
        name = NameIn(cells.values, layout);
    if (!cells.problem.empty() || cells.values.size() > layout.columns
        || cells.values.size() < needed || name.empty())
        return RefusedRow(line.number, std::string(TrimmedBlanks(line.text)),
                          cells.problem.empty() ? NotInTheColumns(layout) : cells.problem);
    ClassRow row;
    row.line = line.number;
    row.name = std::move(name);
    if (layout.surnameFirst)
        row.givenName = GivenNameAfterSurname(row.name);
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

std::vector<ClassRow> ReadRows(std::vector<SheetLine> sheetLines, const ScoreKey &key,
                               const NameRules &rules)
{
    const char separator = SheetSeparator(sheetLines);
    const std::vector<SheetLine> lines = JoinQuotedLineBreaks(std::move(sheetLines), separator);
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
        const std::optional<std::string> initial
            = rules.Initial(row.givenName.empty() ? row.name : row.givenName);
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
    if (IsSpreadsheetFile(bytes))
        return {SheetRefusal::SpreadsheetFile, {}};
    SheetLines lines = SplitSheetLines(bytes, MostClassSheetLines);
    if (lines.tooManyLines)
        return {SheetRefusal::TooManyLines, {}};
    GradedSheet sheet;
    sheet.encoding = lines.encoding;
    sheet.rows = ReadRows(std::move(lines.lines), key, rules);
    AddRemarks(sheet.rows, leastRaceSeconds, rules);
    SortForGrading(sheet.rows, rules);
    return sheet;
}

} // namespace astrodrift
