// The checker's class mode: class sheets of names and codes in, a graded table and an exit
// status out.

#include "checker_run.h"
#include "scoring/race_rating.h"

namespace astrodrift {
namespace {

using namespace checker_test;

// The code the game makes with the tests' key for an initial and a time, with the eight random
// letters given.
std::string Code(const std::string &initial, int seconds, std::string_view letters)
{
    ScriptedRandom random(DrawsFor(letters));
    return ScoreCode(initial, seconds, random, TestKey());
}

const std::string Ann = Code("A", 110, "AAAABBBB");
const std::string Bo = Code("B", 140, "CCCCDDDD");
const std::string Cy = Code("C", 170, "EEEEFFFF");
const std::string Bo110 = Code("B", 110, "GGGGHHHH");
const std::string Lee = Code("L", 110, "IIIIJJJJ");
const std::string OBrien = Code("O", 140, "KKKKLLLL");
const std::string Emile = Code("\u00C9", 140, "MMMMNNNN");
const std::string AnnNoRace = Code("A", 0, "OOOOPPPP");

// The grade book's lines: the header, then one line a row with the rating the game gives.
const std::string Header = "Name,Code,Initial,Time (s),Rating,Remark\r\n";
std::string Row(const std::string &name, const std::string &code, const std::string &initial,
                int seconds, const std::string &remark = "")
{
    return name + "," + code + "," + initial + "," + std::to_string(seconds) + ","
        + RatingText(seconds) + "," + remark + "\r\n";
}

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
         Header
             + Row("Al Ray", Ann, "A", 110,
                   "\"same code as Ann Lee, line 1, and as Amy Park, line 2\"")
             + Row("Amy Park", Ann, "A", 110,
                   "\"same code as Ann Lee, line 1, and as Al Ray, line 3\"")
             + Row("Ann Lee", Ann, "A", 110,
                   "\"same code as Amy Park, line 2, and as Al Ray, line 3\""),
         1},
        {"one student handed in twice is no copy", "Ann Lee," + Ann + "\nann  lee," + Ann,
         Header + Row("ann  lee", Ann, "A", 110) + Row("Ann Lee", Ann, "A", 110), 0},
        {"a wrong initial", "Bo Chan," + Ann,
         Header + Row("Bo Chan", Ann, "A", 110, "\"the code's initial is A, but the name's is B\""),
         1},
        {"a malformed code goes last", "Ann Lee,KQPT-J-WMRA\nBo Chan," + Bo,
         Header + Row("Bo Chan", Bo, "B", 140)
             + "Ann Lee,KQPT-J-WMRA,,,,\"cannot read the code: wrong length: a code has 13, 14 "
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
        {"a line that is not UTF-8", "Ann Lee," + Ann + "\nB\xFFo," + Bo,
         Header + Row("Ann Lee", Ann, "A", 110) + "\"B\\xffo," + Bo
             + "\",,,,,line 2: not UTF-8 text: byte 2 does not begin a valid character\r\n",
         1},
        {"a byte order mark and CRLF line ends",
         "\xEF\xBB\xBFname,code\r\nAnn Lee," + Ann + "\r\nBo Chan," + Bo + "\r\n",
         Header + Row("Ann Lee", Ann, "A", 110) + Row("Bo Chan", Bo, "B", 140), 0},
        {"an accent typed as a combining mark", "e\u0301mile Zola," + Emile,
         Header + Row("e\u0301mile Zola", Emile, "\u00C9", 140), 0},
        {"a time no race can have", "Ann Lee," + AnnNoRace,
         Header + "Ann Lee," + AnnNoRace
             + ",A,0,,\"not from a race: the code carries 0 seconds, and a race takes at least "
               "one move\"\r\n",
         1},
        {"lines that are not a name and a code",
         "Ann Lee\nAnn Lee," + Ann + ",extra\n\"Bo Chan," + Bo + "\n," + Cy,
         Header + "Ann Lee,,,,,line 1: not a name and a code separated by a comma or a tab\r\n"
             + "\"Ann Lee," + Ann
             + ",extra\",,,,,line 2: not a name and a code separated by a comma or a tab\r\n"
             + "\"\"\"Bo Chan," + Bo + "\",,,,,line 3: a quote opened on the line is not closed\r\n"
             + "\"," + Cy
             + "\",,,,,line 4: not a name and a code separated by a comma or a tab\r\n",
         1},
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

TEST(ClassSheet, AlignsTheTableForTheTerminalByHowWideEachNameShows)
{
    const std::string sheet = "Ann Lee," + Ann + "\n\u674E\u56DB," + Code("\u674E", 140, "QQQQRRRR")
        + "\ne\u0301mile," + Emile + "\nBo\x1b[2J," + Bo + "\nCy,KQPT-J-WMRA\n";
    const CheckerRun run = RunChecker({"--class", "-"}, {}, ASTRODRIFT_CHECK_PATH, sheet);
    // clang-format off
    const std::string expected
        = "Name       Code             Initial  Time (s)  Rating                                              Remark\n"
          "Ann Lee    " + Ann + "   A             110  Beautful Flight!! You qualify as a Starhand.\n"
          "Bo\\x1b[2J  " + Bo + "   B             140  Excellent Flight!! You qualify as an Expert Pilot.\n"
          "e\u0301mile      " + Emile + "   \u00C9             140  Excellent Flight!! You qualify as an Expert Pilot.\n"
          "\u674E\u56DB       " + Code("\u674E", 140, "QQQQRRRR") + "  \u674E            140  Excellent Flight!! You qualify as an Expert Pilot.\n"
          "Cy         KQPT-J-WMRA                                                                             cannot read the code: wrong length: a code has 13, 14 or 15 characters, this one has 11\n";
    // clang-format on
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.status, 1);
}

TEST(ClassSheet, FailsWithStatusTwoOnASheetItCannotRead)
{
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

} // namespace
} // namespace astrodrift
