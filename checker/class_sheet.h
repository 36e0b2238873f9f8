#pragma once

// The teacher's class sheet: a file of names and score codes, one student a line, read into a
// graded table with a remark wherever a teacher should look closer.

#include "scoring/score_code.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace astrodrift {

struct ClassRow
{
    int line = 0; // 1 for the file's first line
    std::string name; // UTF-8 as handed in; the whole line when it is not a name and a code
    std::string code;
    std::optional<DecodedScoreCode> decoded; // set when the code can be read
    std::string rating; // the game's rating, for a code from a race
    std::vector<std::string> remarks; // for a row that cannot be read, the one reason
};

// Reads the text of a class sheet and grades it with the key. Each line holds a name and a
// code, separated by a comma (CSV: a name in double quotes may hold commas, "" is a quote) or a
// tab; blanks around each are trimmed. Blank lines and "name,code" header lines (in any case)
// are skipped, and a UTF-8 byte order mark at the start is passed over. A line that is not
// UTF-8, or not a name and a code, gives a row with a remark naming the line. A quoted name
// ends on its own line.
//
// Remarks on a readable code: its initial is not the one the game takes from the name; the
// same code stands under another name (a code holds eight random letters, so two races do not
// make the same code); its time is not from a race, with leastRaceSeconds the shortest one.
//
// The rows come sorted for grading: readable codes by time, fastest first, then by name in the
// user's language; then the rest in the order of the file.
std::vector<ClassRow> GradeClassSheet(std::string_view text, const ScoreKey &key,
                                      int leastRaceSeconds);

enum class TableFormat {
    Aligned, // plain text in columns, for a terminal
    Csv, // RFC 4180 with a header line, for a grade book
};

// The graded rows as a table with the columns Name, Code, Initial, Time (s), Rating and Remark.
// Names and codes are shown with controls and invisible marks escaped as \xNN.
std::string ClassTable(const std::vector<ClassRow> &rows, TableFormat format);

} // namespace astrodrift
