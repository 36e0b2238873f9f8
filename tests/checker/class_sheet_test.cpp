// The checker's class mode: class sheets of names and codes in, a graded table and an exit
// status out.

#include "checker/class_sheet.h"
#include "checker_run.h"
#include "scoring/race_rating.h"
#include "scoring/utf8.h"
#include "support/utf16_sheet.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace astrodrift {
namespace {

using namespace checker_test;

constexpr auto Code = CodeWithLetters;

// These constants are made before main runs, so TestKey() must work without any test having
// started. Apart from AnnAsB and AnnAsC, each has its own eight letters; codes sharing letters and
// time would be remarked on as copies.
const std::string Ann = Code("A", 110, "AAAABBBB");
const std::string Bo = Code("B", 140, "CCCCDDDD");
const std::string Cy = Code("C", 170, "EEEEFFFF");
const std::string Bo110 = Code("B", 110, "GGGGHHHH");
const std::string Lee = Code("L", 110, "IIIIJJJJ");
const std::string OBrien = Code("O", 140, "KKKKLLLL");
const std::string Emile = Code("\u00C9", 140, "MMMMNNNN");
const std::string AnnNoRace = Code("A", 0, "OOOOPPPP");
const std::string AnnAsB = Code("B", 110, "AAAABBBB"); // Ann's code with another initial
const std::string AnnAsC = Code("C", 110, "AAAABBBB");

// The grade book's lines: the header, then one line a row with the rating the game gives.
const std::string Header = "Name,Code,Typed as,Initial,Time (s),Rating,Remark\r\n";
// The "Typed as" cell is left empty, so this fits codes written just as the game makes them. Name,
// code and remark go in as they stand: a caller has to add the CSV quotes when one contains a
// comma. A row for Bo ends in ",,B,140," followed by the rating, a comma and the line end.
std::string Row(const std::string &name, const std::string &code, const std::string &initial,
                int seconds, const std::string &remark = "")
{
    return name + "," + code + ",," + initial + "," + std::to_string(seconds) + ","
        + RatingText(seconds) + "," + remark + "\r\n";
}

// One sheet as raw bytes and what the checker must make of it. The status is 1 when some row
// carries a remark and 0 when none does.
struct ClassCase
{
    const char *why;
    std::string sheet;
    std::string csv; // the table as --csv writes it
    int status;
};

TEST(ClassSheet, GradesEachSheetIntoATableWithRemarksAndStatus)
{
    const std::vector<ClassCase> cases {
        {"a clean sheet, sorted by time", "Cy Ng," + Cy + "\nAnn Lee," + Ann + "\nBo Chan," + Bo,
         Header + Row("Ann Lee", Ann, "A", 110) + Row("Bo Chan", Bo, "B", 140)
             + Row("Cy Ng", Cy, "C", 170),
         0},
        {"the same time, sorted by name in any case", "bo chan," + Bo110 + "\nAnn Lee," + Ann,
         Header + Row("Ann Lee", Ann, "A", 110) + Row("bo chan", Bo110, "B", 110), 0},
        {"a copied code", "Ann Lee," + Ann + "\nAmy Park," + Ann + "\nBo Chan," + Bo,
         Header + Row("Amy Park", Ann, "A", 110, "\"same code as Ann Lee, line 1\"")
             + Row("Ann Lee", Ann, "A", 110, "\"same code as Amy Park, line 2\"")
             + Row("Bo Chan", Bo, "B", 140),
         1},
        {"a code copied twice", "Ann Lee," + Ann + "\nAmy Park," + Ann + "\nAl Ray," + Ann,
         Header + Row("Al Ray", Ann, "A", 110, "\"same code as Ann Lee, line 1, and 1 more\"")
             + Row("Amy Park", Ann, "A", 110, "\"same code as Ann Lee, line 1, and 1 more\"")
             + Row("Ann Lee", Ann, "A", 110, "\"same code as Amy Park, line 2, and 1 more\""),
         1},
        {"a copied code with another initial",
         "Ann Lee," + Ann + "\nBo Chan," + AnnAsB + "\nCy Ng," + AnnAsC,
         Header
             + Row("Ann Lee", Ann, "A", 110,
                   "\"same code as Bo Chan, line 2, with another initial, and 1 more\"")
             + Row("Bo Chan", AnnAsB, "B", 110,
                   "\"same code as Ann Lee, line 1, with another initial, and 1 more\"")
             + Row("Cy Ng", AnnAsC, "C", 110,
                   "\"same code as Ann Lee, line 1, with another initial, and 1 more\""),
         1},
        {"a code copied once as it is and once with another initial",
         "Ann Lee," + Ann + "\nAmy Park," + Ann + "\nBo Chan," + AnnAsB,
         Header
             + Row("Amy Park", Ann, "A", 110,
                   "\"same code as Ann Lee, line 1; same code as Bo Chan, line 3, with another "
                   "initial\"")
             + Row("Ann Lee", Ann, "A", 110,
                   "\"same code as Amy Park, line 2; same code as Bo Chan, line 3, with another "
                   "initial\"")
             + Row("Bo Chan", AnnAsB, "B", 110,
                   "\"same code as Ann Lee, line 1, with another initial, and 1 more\""),
         1},
        {"one student handed in twice is no copy", "Ann Lee," + Ann + "\nann  lee," + Ann,
         Header + Row("ann  lee", Ann, "A", 110) + Row("Ann Lee", Ann, "A", 110), 0},
        {"a wrong initial", "Bo Chan," + Ann,
         Header + Row("Bo Chan", Ann, "A", 110, "\"the code's initial is A, but the name's is B\""),
         1},
        {"a malformed code goes last", "Ann Lee,KQPT-J-WMRA\nBo Chan," + Bo,
         Header + Row("Bo Chan", Bo, "B", 140)
             + "Ann Lee,KQPT-J-WMRA,,,,,\"cannot read the code: wrong length: a code has 13, 14 "
               "or 15 characters, this one has 11\"\r\n",
         1},
        {"a header, blank lines and empty cells",
         "Name,Code\n\n   \n,\n  Ann Lee , " + Ann + " \n\n",
         Header + Row("Ann Lee", Ann, "A", 110), 0},
        {"quoted names with commas and quotes",
         "\"Lee, Ann\"," + Lee + "\n \"O\"\"Brien, Bo\" ," + OBrien,
         Header + Row("\"Lee, Ann\"", Lee, "L", 110) + Row("\"O\"\"Brien, Bo\"", OBrien, "O", 140),
         0},
        {"a tab-separated sheet from a spreadsheet", "NAME\tCODE\nLee, Ann\t" + Lee,
         Header + Row("\"Lee, Ann\"", Lee, "L", 110), 0},
        {"a line that is not UTF-8 in a sheet marked as UTF-8",
         "\xEF\xBB\xBF"
         "Ann Lee,"
             + Ann + "\nB\xFFo," + Bo,
         Header + Row("Ann Lee", Ann, "A", 110) + "\"B\\xffo," + Bo
             + "\",,,,,,line 2: not UTF-8 text: byte 2 does not begin a valid character\r\n",
         1},
        {"a line that is not UTF-8 among more that are",
         "\u00C9mile Zola," + Emile + "\ne\u0301mile Zola," + Emile + "\nB\xFFo," + Bo,
         Header + Row("e\u0301mile Zola", Emile, "\u00C9", 140)
             + Row("\u00C9mile Zola", Emile, "\u00C9", 140) + "\"B\\xffo," + Bo
             + "\",,,,,,line 3: not UTF-8 text: byte 2 does not begin a valid character\r\n",
         1},
        {"a byte order mark and CRLF line ends",
         "\xEF\xBB\xBFname,code\r\nAnn Lee," + Ann + "\r\nBo Chan," + Bo + "\r\n",
         Header + Row("Ann Lee", Ann, "A", 110) + Row("Bo Chan", Bo, "B", 140), 0},
        {"an accent typed as a combining mark", "e\u0301mile Zola," + Emile,
         Header + Row("e\u0301mile Zola", Emile, "\u00C9", 140), 0},
        {"a time no race can have", "Ann Lee," + AnnNoRace,
         Header + "Ann Lee," + AnnNoRace
             + ",,A,0,,\"not from a race: the code carries 0 seconds, and a race takes at least "
               "one move\"\r\n",
         1},
        {"lines that are not a name and a code",
         "Ann Lee\nAnn Lee," + Ann + ",extra\n\"Bo Chan," + Bo + "\n," + Cy,
         Header + "Ann Lee,,,,,,line 1: not a name and a code separated by a comma\r\n"
             + "\"Ann Lee," + Ann
             + ",extra\",,,,,,line 2: not a name and a code separated by a comma\r\n"
             + "\"\"\"Bo Chan," + Bo
             + "\",,,,,,line 3: a quote opened on the line is not closed\r\n" + "\"," + Cy
             + "\",,,,,,line 4: not a name and a code separated by a comma\r\n",
         1},
        {"a name too long to show whole", "A" + std::string(149, 'n') + "," + Ann,
         Header + Row("A" + std::string(99, 'n') + "\u2026", Ann, "A", 110), 0},
        {"an empty sheet", "", Header, 0},
    };
    for (const ClassCase &c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path sheet = Folder().Write("class.csv", c.sheet);
        const CheckerRun run = RunChecker({"--csv", "--class", sheet.string()});
        EXPECT_EQ(run.out, c.csv);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err,
                  c.sheet.empty()
                      ? "astrodrift-check: " + sheet.string() + " holds no names and codes\n"
                      : "");
    }
}

// Columns line up by terminal cells, not by bytes or characters. The widest name is the escaped
// Bo\x1b[2J with 9 cells, so with a gap of two the codes start after 11. The two Chinese
// characters take 4 cells and get 7 spaces; the e with its combining accent takes one cell, so
// that name has 5 and gets 6.
TEST(ClassSheet, AlignsTheTableForTheTerminalByHowWideEachNameShows)
{
    // The Chinese initial is two cells wide inside the code as well, so its row needs one space
    // less after the code and one less after the initial.
    const std::string sheet = "Ann Lee," + Ann + "\n\u674E\u56DB," + Code("\u674E", 140, "QQQQRRRR")
        + "\ne\u0301mile," + Emile + "\nBo\x1b[2J," + Bo + "\nCy,KQPT-J-WMRA\n";
    // A dash as the sheet's name makes the checker read standard input, which RunChecker fills
    // from its fourth argument.
    const CheckerRun run = RunChecker({"--class", "-"}, {}, ASTRODRIFT_CHECK_PATH, sheet);
    // clang-format off
    const std::string expected
        = "Name       Code             Typed as  Initial  Time (s)  Rating                                              Remark\n"
          "Ann Lee    " + Ann + "             A             110  Beautful Flight!! You qualify as a Starhand.\n"
          "Bo\\x1b[2J  " + Bo + "             B             140  Excellent Flight!! You qualify as an Expert Pilot.\n"
          "e\u0301mile      " + Emile + "             \u00C9             140  Excellent Flight!! You qualify as an Expert Pilot.\n"
          "\u674E\u56DB       " + Code("\u674E", 140, "QQQQRRRR") + "            \u674E            140  Excellent Flight!! You qualify as an Expert Pilot.\n"
          "Cy         KQPT-J-WMRA                                                                                       cannot read the code: wrong length: a code has 13, 14 or 15 characters, this one has 11\n";
    // clang-format on
    EXPECT_EQ(run.out, expected);
    // The layout has no effect on the status: the malformed code in the last line counts here as
    // it does with --csv.
    EXPECT_EQ(run.status, 1);
}

TEST(ClassSheet, FailsWithStatusTwoOnASheetItCannotRead)
{
    // The first path does not exist, so opening it fails. The second is a folder, which on Linux
    // can be opened for reading but fails at the first read, so both kinds of error have to be
    // reported.
    for (const fs::path &path : {Folder().Root() / "no-such-sheet.csv", Folder().Root()}) {
        SCOPED_TRACE(path.string());
        const CheckerRun run = RunChecker({"--class", path.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("astrodrift-check: " + path.string()
                                        + ": cannot read the class sheet: "))
            << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line";
    }
}

// Spreadsheets differ in separator, encoding, column order and the language of their headings. The
// checker has to work these out from the sheet itself, as no option tells it.
TEST(ClassSheet, ReadsSheetsAsSpreadsheetsInEveryLanguageSaveThem)
{
    // Several of the sheets hold the same two students in different layouts and must therefore
    // give the very same table.
    const std::string twoRows
        = Header + Row("Ann Lee", Ann, "A", 110) + Row("Bo Chan", Bo, "B", 140);
    // In the form's sheet the header puts the name in column 3 and the code in column 4 of 4, so a
    // row of three cells is reported instead of guessed at. The broken UTF-16 line is three units,
    // B, a lone 0xD800 and a comma; its length of 6 is given because the zero bytes would end the
    // literal. The substr(2) after it drops the byte order mark, which belongs only at the start
    // of a sheet. The lines before and after the broken one are still read.
    const std::vector<ClassCase> cases {
        {"semicolons, with a comma in a name", "Name;Code\nLee, Ann;" + Lee + "\nBo Chan;" + Bo,
         Header + Row("\"Lee, Ann\"", Lee, "L", 110) + Row("Bo Chan", Bo, "B", 140), 0},
        {"a form's columns, named by its header",
         "Zeitstempel;Klasse;Name;Code\n24.12.2026 10:00;3b;Ann Lee;" + Ann
             + "\n24.12.2026 10:05;3b;Bo Chan;" + Bo + "\n24.12.2026 10:06;3b;Cy Ng",
         twoRows
             + "24.12.2026 10:06;3b;Cy Ng,,,,,,\"line 4: not the sheet's 4 columns separated by "
               "semicolons, with the name in column 3 and the code in column 4\"\r\n",
         1},
        {"headings in French and Spanish, the code first",
         "Code du score,Nom de l'\u00E9l\u00E8ve,Classe\n" + Ann + ",Ann Lee,3b\n" + Bo
             + ",Bo Chan,3b",
         twoRows, 0},
        {"no header: the columns of codes and of names",
         "2026-12-24 10:00,3b,Ann Lee," + Ann + ",\n2026-12-24 10:05,3b,Bo Chan," + Bo + "\n",
         twoRows, 0},
        {"UTF-16, little endian",
         Utf16("Nombre\tC\u00F3digo\r\nAnn Lee\t" + Ann + "\r\n\u00C9mile Zola\t" + Emile
                   + "\r\nBo Chan\t" + Bo + "\r\n",
               false),
         Header + Row("Ann Lee", Ann, "A", 110) + Row("Bo Chan", Bo, "B", 140)
             + Row("\u00C9mile Zola", Emile, "\u00C9", 140),
         0},
        {"UTF-16, big endian, with a line of one cell",
         Utf16("Ann Lee," + Ann + "\nBo Chan\n", true),
         Header + Row("Ann Lee", Ann, "A", 110)
             + "Bo Chan,,,,,,line 2: not a name and a code separated by a comma\r\n",
         1},
        {"UTF-16 with half a pair of units",
         Utf16("Ann Lee," + Ann + "\n", false) + std::string("B\0\x00\xD8,\0", 6)
             + Utf16("\n\U0001F680 Bo," + Code("\U0001F680", 140, "CCCCDDDD"), false).substr(2),
         Header + Row("Ann Lee", Ann, "A", 110)
             + Row("\U0001F680 Bo", Code("\U0001F680", 140, "CCCCDDDD"), "\U0001F680", 140)
             + "\"B\uFFFD,\",,,,,,line 2: not UTF-16 text: character 2 is half of a pair of UTF-16 "
               "units\r\n",
         1},
    };
    for (const ClassCase &c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path sheet = Folder().Write("class.csv", c.sheet);
        const CheckerRun run = RunChecker({"--csv", "--class", sheet.string()});
        EXPECT_EQ(run.out, c.csv);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, "");
    }
}

// The same two students under each header a teacher may give names in two columns: given name
// first, surname first, and a plain "Name" beside the other half.
TEST(ClassSheet, JoinsNamesInTwoColumnsGivenNameFirst)
{
    const std::vector<std::pair<std::string, bool>> headers {
        {"First name,Last name,Code", false},
        {"\"Timestamp\",\"What is your first name?\",\"What is your last name?\",\"Your score "
         "code\"",
         false},
        {"Vorname;Nachname;Punktecode", false},
        {"Pr\u00E9nom;Nom;Code", false},
        {"Nombre;Apellidos;C\u00F3digo", false},
        {"Nachname;Vorname;Code", true},
        {"NOM;PR\u00C9NOM;CODE", true},
        {"Name;Vorname;Code", true},
        {"Last name\tFirst name\tScore code", true},
    };
    for (const auto &[header, surnameFirst] : headers) {
        SCOPED_TRACE(header);
        const char separator = header.find('\t') != std::string::npos ? '\t'
            : header.find(';') != std::string::npos                   ? ';'
                                                                      : ',';
        const bool form = header.starts_with("\"Timestamp");
        std::string sheet = header + "\n";
        for (const auto &[given, surname, code] : {std::tuple {"Anna", "M\u00FCller", Ann},
                                                   {"Anna", "Schmidt", Ann},
                                                   {"Bo", "Chan", Bo}})
            sheet += (form ? "\"2026/12/24 10:00:00\"" + std::string(1, separator) : "")
                + (surnameFirst ? surname : given) + separator + (surnameFirst ? given : surname)
                + separator + code + "\n";
        const CheckerRun run
            = RunChecker({"--csv", "--class", Folder().Write("class.csv", sheet).string()});
        EXPECT_EQ(
            run.out,
            Header + Row("Anna M\u00FCller", Ann, "A", 110, "\"same code as Anna Schmidt, line 3\"")
                + Row("Anna Schmidt", Ann, "A", 110, "\"same code as Anna M\u00FCller, line 2\"")
                + Row("Bo Chan", Bo, "B", 140));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "");
    }
}

struct SheetCase
{
    const char *why;
    std::string sheet;
    std::string csv; // the table as --csv writes it
    int status;
    std::string note = ""; // what is said of the sheet on standard error, after its path
};

TEST(ClassSheet, GradesTheClassListsTeachersKeep)
{
    const std::string twoRows
        = Header + Row("Ann Lee", Ann, "A", 110) + Row("Bo Chan", Bo, "B", 140);
    const std::string Jurgen = Code("J", 170, "EEEEFFFF");
    const std::string Sarka = Code("\u0160", 110, "GGGGHHHH");
    const std::string Sarka1252 = Sarka.substr(0, 5) + "\x8A" + Sarka.substr(7);
    const std::string Oi = Code("L", 136, "IOIOOIOI"); // IOIO-LLOI-…: I and O in every group
    std::string oiTyped; // as typed with a 1 for each I and a 0 for each O, in lower case
    for (const char ch : Oi)
        oiTyped += ch == 'I' ? '1' : ch == 'O' ? '0' : static_cast<char>(std::tolower(ch));
    const std::vector<SheetCase> cases {
        {"the surname first in one cell",
         "Name, Vorname;Punktecode\nLee, Ann;" + Ann + "\nChan, Bo;" + Bo + "\nLee, Amy;" + Ann,
         Header + Row("\"Lee, Amy\"", Ann, "A", 110, "\"same code as Lee, Ann, line 2\"")
             + Row("\"Lee, Ann\"", Ann, "A", 110, "\"same code as Lee, Amy, line 4\"")
             + Row("\"Chan, Bo\"", Bo, "B", 140),
         1},
        {"the student's ID before the student's name",
         "Student ID,Student name,Code\n1001,Ann Lee," + Ann + "\n1002,Bo Chan," + Bo, twoRows, 0},
        {"the teacher's name and a user name before the student's",
         "Teacher name,Username,Your name,Code\nMr Brown,ann@school.example,Ann Lee," + Ann
             + "\nMr Brown,amy@school.example,Amy Park," + Ann,
         Header + Row("Amy Park", Ann, "A", 110, "\"same code as Ann Lee, line 2\"")
             + Row("Ann Lee", Ann, "A", 110, "\"same code as Amy Park, line 3\""),
         1},
        {"German headings: a number, the pupil",
         "Nr.;Sch\u00FCler/in;Punktecode\n1;Ann Lee;" + Ann + "\n2;Bo Chan;" + Bo, twoRows, 0},
        {"German headings: first and last name in one column",
         "Nr.;Vor- und Nachname;Code\n1;Ann Lee;" + Ann + "\n2;Bo Chan;" + Bo, twoRows, 0},
        {"Spanish headings", "Alumno,C\u00F3digo\nAnn Lee," + Ann + "\nBo Chan," + Bo, twoRows, 0},
        {"a line break in a quoted cell",
         "Name,Comment,Code\nAnn Lee,\"Played twice;\nonce with \"\"help\"\"\"," + Ann
             + "\r\n\"Bo\r\nChan\",," + Bo,
         Header + Row("Ann Lee", Ann, "A", 110) + Row("Bo\\x0aChan", Bo, "B", 140), 0},
        {"a quote that closes nowhere leaves the lines after it",
         "Ann Lee,\"" + Ann + "\nBo Chan," + Bo,
         Header + Row("Bo Chan", Bo, "B", 140) + "\"Ann Lee,\"\"" + Ann
             + "\",,,,,,line 1: a quote opened on the line is not closed\r\n",
         1},
        {"Windows-1252 as Excel saves CSV in Western Europe",
         "Nachname;Vorname;Punktecode\nWei\xDF;J\xFCrgen;" + Jurgen + "\nNov\xE1k;\x8A\xE1rka;"
             + Sarka1252
             + "\n\x8C"
               "dipe;Andr\xE9;"
             + Sarka1252 + "\n",
         Header
             + Row("Andr\u00E9 \u0152dipe", Sarka, "\u0160", 110,
                   "\"the code's initial is \u0160, but the name's is A; same code as \u0160"
                   "\u00E1rka Nov\u00E1k, line 3\"")
             + Row("\u0160\u00E1rka Nov\u00E1k", Sarka, "\u0160", 110,
                   "\"same code as Andr\u00E9 \u0152dipe, line 4\"")
             + Row("J\u00FCrgen Wei\u00DF", Jurgen, "J", 170),
         1,
         "not UTF-8, so read as Windows-1252; save it as CSV (UTF-8) to be sure every name "
         "reads as written"},
        {"a 0 and a 1 typed for O and I", "Lee Oi," + oiTyped,
         Header + "Lee Oi," + Oi + "," + oiTyped + ",L,136," + RatingText(136) + ",\r\n", 0},
    };
    ASSERT_TRUE(Oi.starts_with("IOIO-LLOI-")) << Oi;
    for (const SheetCase &c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path sheet = Folder().Write("class.csv", c.sheet);
        const CheckerRun run = RunChecker({"--csv", "--class", sheet.string()});
        EXPECT_EQ(run.out, c.csv);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err,
                  c.note.empty() ? ""
                                 : "astrodrift-check: " + sheet.string() + ": " + c.note + "\n");
    }
}

TEST(ClassSheet, RefusesASpreadsheetFileInOneLineSayingToSaveItAsCsv)
{
    for (const std::string &start : {std::string("PK\x03\x04\x14\0\x08\0", 8),
                                     std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")}) {
        const fs::path sheet = Folder().Write("class.xlsx", start + std::string(200, '\x01'));
        const CheckerRun run = RunChecker({"--class", sheet.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  "astrodrift-check: " + sheet.string()
                      + ": not a class sheet: a spreadsheet file (.xlsx, .ods or .xls); save it "
                        "as CSV (UTF-8) and grade that\n");
    }
}

// Changes ASCII letters alone. The bytes of an accented letter lie outside A to Z and stay as they
// are, so a test that wants a small accented initial has to put it in by hand.
std::string Lower(std::string text)
{
    for (char &ch : text)
        ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return text;
}

// With " - " between, KQPT-J-WMRA becomes KQPT - J - WMRA, and with empty text the parts are
// joined. A hyphen used as the initial would be replaced too, so this suits codes whose initial is
// a letter.
std::string Unhyphened(std::string text, const std::string &between)
{
    std::string out;
    for (char ch : text)
        out += ch == '-' ? between : std::string(1, ch);
    return out;
}

// Whatever the typing, the Code column shows the code as the game writes it, and "Typed as" shows
// the student's version when the two differ. Being typed another way is no fault, so the status
// stays 0.
TEST(ClassSheet, ReadsCodesAsStudentsTypeThemAndSaysHowEachWasTyped)
{
    const std::string emile = "\u00E9" + Emile.substr(Emile.find("\u00C9") + 2);
    // The second text is what "Typed as" must show. The typings are small letters, no hyphens,
    // spaces, small letters with spaced hyphens, and en dashes, which some programs put in place
    // of hyphens.
    const std::vector<std::pair<std::string, std::string>> typings {
        {Lower(Ann), Lower(Ann)},
        {Unhyphened(Ann, ""), Unhyphened(Ann, "")},
        {Unhyphened(Ann, " "), Unhyphened(Ann, " ")},
        {Lower(Unhyphened(Ann, " - ")), Lower(Unhyphened(Ann, " - "))},
        {Unhyphened(Ann, "\u2013"), Unhyphened(Ann, "\u2013")},
    };
    for (const auto &[typed, shown] : typings) {
        SCOPED_TRACE(typed);
        // The spaces round the code belong to the cell and not to the typing, so they must not
        // turn up in the "Typed as" column.
        const fs::path sheet = Folder().Write("class.csv", "Ann Lee, " + typed + " \n");
        const CheckerRun run = RunChecker({"--csv", "--class", sheet.string()});
        // Row() can't be used for this line because it leaves "Typed as" empty.
        EXPECT_EQ(run.out,
                  Header + "Ann Lee," + Ann + "," + shown + ",A,110," + RatingText(110) + ",\r\n");
        EXPECT_EQ(run.status, 0);
    }
    // A lower-case accented initial is upper-cased as the game does it; a copy typed otherwise
    // is still a copy; a typo is reported on the code as it was taken.
    const std::string sheet = "\u00C9mile Zola," + Lower(Emile.substr(0, 5)) + "\u00E9"
        + Lower(Emile.substr(7)) + "\nAmy Park," + Lower(Unhyphened(Ann, "")) + "\nAnn Lee," + Ann
        + "\nBo Chan,kqpt jx wmra\n";
    const CheckerRun run
        = RunChecker({"--csv", "--class", Folder().Write("class.csv", sheet).string()});
    // Amy typed the code in small letters without hyphens, yet both rows are marked as copies, so
    // codes are compared after they have been put into the game's form. Bo's spaces became
    // hyphens, giving KQPT-JX-WMRA with 12 characters where at least 13 are needed; the message
    // quotes that form because the count refers to it.
    EXPECT_EQ(run.out,
              Header + "Amy Park," + Ann + "," + Lower(Unhyphened(Ann, "")) + ",A,110,"
                  + RatingText(110) + ",\"same code as Ann Lee, line 3\"\r\n"
                  + Row("Ann Lee", Ann, "A", 110, "\"same code as Amy Park, line 2\"")
                  + "\u00C9mile Zola," + Emile + "," + Lower(Emile.substr(0, 5)) + "\u00E9"
                  + Lower(Emile.substr(7)) + ",\u00C9,140," + RatingText(140) + ",\r\n"
                  + "Bo Chan,KQPT-JX-WMRA,kqpt jx wmra,,,,\"cannot read the code, taken as "
                    "KQPT-JX-WMRA: wrong length: a code has 13, 14 or 15 characters, this one has "
                    "12\"\r\n");
    EXPECT_EQ(run.status, 1);
}

// A spreadsheet may run a cell that begins with =, +, - or @ as a formula, and the names come from
// students. An apostrophe in front makes the cell plain text.
TEST(ClassSheet, WritesNoCsvCellThatASpreadsheetWouldRunAsAFormula)
{
    // Each name starts with one of the four signs, which can't match the initial of its code, so
    // those rows carry the remark about the initial as well. The last line has no code, to show
    // that the text of an unreadable line is guarded in the same way.
    const std::string sheet = "\"=HYPERLINK(\"\"http://x.example\"\",\"\"A\"\")\"," + Ann
        + "\n+Bo Chan," + Bo110 + "\n-Cy Ng," + Cy + "\n@SUM(A1:A9)," + Lee + "\n=1+1\n";
    const CheckerRun run
        = RunChecker({"--csv", "--class", Folder().Write("class.csv", sheet).string()});
    // The three rows of 110 seconds stand in the order +, =, @, which is the order of the names
    // without the apostrophe. It is added for the output and takes no part in the sorting.
    EXPECT_EQ(
        run.out,
        Header
            + Row("'+Bo Chan", Bo110, "B", 110, "\"the code's initial is B, but the name's is +\"")
            + Row("\"'=HYPERLINK(\"\"http://x.example\"\",\"\"A\"\")\"", Ann, "A", 110,
                  "\"the code's initial is A, but the name's is =\"")
            + Row("'@SUM(A1:A9)", Lee, "L", 110, "\"the code's initial is L, but the name's is @\"")
            + Row("'-Cy Ng", Cy, "C", 170, "\"the code's initial is C, but the name's is -\"")
            + "'=1+1,,,,,,line 5: not a name and a code separated by a comma\r\n");
    // A terminal runs no formulas: the aligned table shows the names as they are.
    const CheckerRun aligned = RunChecker({"--class", Folder().Write("class.csv", sheet).string()});
    // The line break in the searched text shows that the name begins its line, with no apostrophe
    // before it.
    EXPECT_TRUE(aligned.out.find("\n=HYPERLINK(") != std::string::npos) << aligned.out;
}

// If each row listed every other row with its code, 3000 rows would hold nearly nine million
// mentions. One name and a count keep the table in proportion to the sheet.
TEST(ClassSheet, NamesTheFirstOtherRowAndHowManyMoreForACodeHandedInByThousands)
{
    constexpr int Students = 3000;
    std::string sheet = "name,code\n";
    for (int i = 1; i <= Students; ++i)
        sheet += "A" + std::to_string(i) + "," + Ann + "\n";
    const CheckerRun run
        = RunChecker({"--csv", "--class", Folder().Write("class.csv", sheet).string()});
    EXPECT_EQ(run.status, 1);
    // Sorted by name: A1, A10, A100, A1000, A1001...
    EXPECT_TRUE(run.out.starts_with(
        Header + Row("A1", Ann, "A", 110, "\"same code as A2, line 3, and 2,998 more\"")
        + Row("A10", Ann, "A", 110, "\"same code as A1, line 2, and 2,998 more\"")))
        << run.out.substr(0, 400);
    // One line for the header and one for each student: copies are remarked on but not merged.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), Students + 1);
}

TEST(ClassSheet, RefusesASheetPastItsLimitsInOneLine)
{
    // This makes one line more than is allowed. The lines are blank, so the limit counts lines as
    // such and not rows with a student.
    std::string tooManyLines(MostClassSheetLines + 1, '\n');
    // The device /dev/zero has no end and reports no useful size, so the checker must count what
    // it reads and stop by itself once it passes 4 MiB.
    const std::vector<std::pair<std::string, std::string>> cases {
        {"/dev/zero", "not a class sheet: larger than 4 MiB, the most a class sheet may hold"},
        {Folder().Write("long.csv", tooManyLines).string(),
         "not a class sheet: more than 50,000 lines, the most a class sheet may hold"},
    };
    for (const auto &[path, message] : cases) {
        SCOPED_TRACE(path);
        const CheckerRun run = RunChecker({"--class", path});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "astrodrift-check: " + path + ": " + message + "\n");
    }
    // Now the blank lines are one fewer than the limit, and Ann's line without a line break at its
    // end makes up the last. A sheet of exactly MostClassSheetLines lines must still be graded.
    tooManyLines.resize(MostClassSheetLines - 1);
    const CheckerRun run = RunChecker(
        {"--class", Folder().Write("long.csv", tooManyLines + "Ann Lee," + Ann).string()});
    EXPECT_EQ(run.status, 0) << run.err;
}

// Closed input is not the same as an empty sheet, which gives status 0 and a note. On POSIX
// systems the next file opened takes the lowest free descriptor, so with input closed another file
// could end up being read as the sheet.
TEST(ClassSheet, SaysThatStandardInputIsClosed)
{
    Streams closed;
    closed.inputClosed = true;
    const CheckerRun run = RunChecker({"--class", "-"}, {}, ASTRODRIFT_CHECK_PATH, {}, closed);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The message says "standard input" where the name of a sheet would stand, since the dash from
    // the command line would tell the user little.
    EXPECT_EQ(run.err,
              "astrodrift-check: standard input: cannot read the class sheet: standard "
              "input is closed\n");
}

// A code whose seal breaks is refused like an unreadable one; with a key file from before the
// seal, every code is read, with a remark that it carries no seal.
TEST(ClassSheet, RefusesCodesWhoseSealBreaksAndRemarksOnCodesWithoutOne)
{
    std::string newTime = Ann; // 110 seconds read as 140
    newTime[7] = TestKey().digits[4];
    const std::string sheet = "Ann Lee," + newTime + "\nBo Chan," + Bo + "\n";
    const fs::path file = Folder().Write("forged.csv", sheet);
    const CheckerRun run = RunChecker({"--csv", "--class", file.string()});
    EXPECT_EQ(run.out,
              Header + Row("Bo Chan", Bo, "B", 140) + "Ann Lee," + newTime
                  + ",,,,,not a code this game made\r\n");
    EXPECT_EQ(run.status, 1);

    ScriptedRandom random(DrawsFor("AAAABBBB"));
    const std::string old = ScoreCode("A", 110, random, UnsealedTestKey());
    const fs::path oldSheet = Folder().Write("old.csv", "Ann Lee," + old + "\n");
    const CheckerRun withOldKey = RunChecker({"--csv", "--class", oldSheet.string(), "--key-file",
                                              (Folder().Root() / "unsealed-test-key").string()});
    EXPECT_EQ(withOldKey.out,
              Header
                  + Row("Ann Lee", old, "A", 110,
                        "\"the code carries no seal: the score key has none, so the code could be "
                        "made up\""));
    EXPECT_EQ(withOldKey.status, 1);
}

} // namespace
} // namespace astrodrift
