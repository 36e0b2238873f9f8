#pragma once

// The teacher's class sheet: a file of names and score codes, one student a line, read into a
// graded table with a remark wherever a teacher should look closer. Plain C++: the questions
// about names that need Unicode's data come in through NameRules.

#include "name_rules.h"
#include "scoring/score_code.h"
#include "sheet_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace astrodrift {

// A class is at most some thousands of students; a sheet past either limit is refused whole,
// so that no input can take the memory of the machine.
inline constexpr std::size_t LargestClassSheetBytes = 4 * 1024 * 1024;
inline constexpr std::int64_t MostClassSheetLines = 50'000;

struct ClassRow
{
    std::int64_t line = 0; // 1 for the sheet's first line
    std::string name; // UTF-8 as handed in, given name first when the sheet has the given name
                      // and the surname in two columns; the whole line when it is not a name
                      // and a code
    std::string givenName; // when name is "Surname, Given name": the given name, whose initial
                           // the game took
    std::string code; // as the game shows it when it could be read so, else as handed in
    std::string typed; // the code as handed in, when that differs from code
    std::optional<DecodedScoreCode> decoded; // set when the code can be read
    std::string rating; // the game's rating, for a code from a race
    std::vector<std::string> remarks; // for a row that cannot be read, the one reason
};

enum class SheetRefusal {
    None,
    TooLarge, // over LargestClassSheetBytes
    TooManyLines, // over MostClassSheetLines
    SpreadsheetFile, // a spreadsheet program's own file (.xlsx, .ods, .xls), not text
};

struct GradedSheet
{
    SheetRefusal refusal = SheetRefusal::None; // rows is empty unless None
    std::vector<ClassRow> rows;
    SheetEncoding encoding = SheetEncoding::Utf8; // how the sheet's text was read
};

// Reads the bytes of a class sheet and grades it with the key.
//
// The sheet is UTF-8, UTF-16 with its byte order mark, or Windows-1252 (sheet_text.h); a
// spreadsheet program's own file is refused whole. Cells are separated by commas, semicolons
// or tabs, whichever the sheet uses; in CSV as RFC 4180 has it (a cell in double quotes may
// hold the separator and line breaks, "" is a quote), with blanks around each cell trimmed.
// The name and code columns are those a header line names, in English, German, French or
// Spanish, among other columns such as a time stamp, a class, a student ID or the teacher's
// name: the student's name in one column ("Name", "Schüler/in", "Nom de l'élève"), also with
// the surname first ("Name, Vorname": the initial is the given name's), or in two ("First
// name" and "Last name", "Nachname" and "Vorname", "Nombre" and "Apellidos"), joined given
// name first as a student types it into the game. Without a header, the code column is the
// one whose cells are codes and, beside it, the name column the one that holds names. Header
// lines and blank lines are skipped. A code typed in lower case, without its hyphens, with
// blanks, or with 0 and 1 for O and I is read as the code it plainly is. A line that is not
// text, or has no name and code in their columns, gives a row with a remark naming the line.
//
// Remarks on a readable code: its initial is not the one the game takes from the name; the
// same code stands under another name, or with another initial (a code holds eight random
// letters, so two races do not make the same code), naming the first such row and how many
// more; its time is not from a race, with leastRaceSeconds the shortest one.
//
// The rows come sorted for grading: readable codes by time, fastest first, then by name in the
// user's language; then the rest in the order of the sheet.
GradedSheet GradeClassSheet(std::string_view bytes, const ScoreKey &key, int leastRaceSeconds,
                            const NameRules &rules);

enum class TableFormat {
    Aligned, // plain text in columns, for a terminal
    Csv, // RFC 4180 with a header line, for a grade book
};

// The graded rows as a table with the columns Name, Code, Typed as, Initial, Time (s), Rating
// and Remark; Typed as is empty for a code handed in as the game showed it. Names and codes
// are shown with controls and invisible marks escaped as \xNN, and cut to 100 characters. In
// CSV a cell that a spreadsheet would take for a formula (one beginning with =, +, -, @, a tab
// or a carriage return) is written after an apostrophe, so that no spreadsheet runs it. What
// is escaped is asked of rules.
std::string ClassTable(const std::vector<ClassRow> &rows, TableFormat format,
                       const TextRules &rules);

} // namespace astrodrift
