// Class sheets as a real spreadsheet writes them: LibreOffice, run headless, opens a class list
// (names in two columns or surname first, a comment over two lines, accented names) and saves
// it as CSV with semicolons in UTF-8 and in Windows-1252, as German and French Excel and Calc
// do, and as its own .xlsx and .ods files. The checker grades each CSV as it grades the list
// itself, says when it read Windows-1252, and refuses the spreadsheet files in one line.

#include "checker_run.h"
#include "scoring/race_rating.h"
#include "scoring/utf8.h"

#include <gtest/gtest.h>

namespace astrodrift {
namespace {

using namespace checker_test;

constexpr auto Code = CodeWithLetters;

const std::string Anna = Code("A", 110, "AAAABBBB");
const std::string Sarka = Code("\u0160", 110, "CCCCDDDD");
const std::string Chloe = Code("C", 140, "EEEEFFFF");
const std::string Jurgen = Code("J", 170, "GGGGHHHH");

// The class list as a teacher keeps it, in the three ways names are written down. Each holds
// Anna Müller and Anna Schmidt with one code between them.
struct ClassList
{
    const char *file;
    std::string text; // UTF-8, commas
};

const std::vector<ClassList> &Lists()
{
    static const std::vector<ClassList> lists {
        {"given-first.csv",
         "Vorname,Nachname,Kommentar,Punktecode\n"
         "J\u00FCrgen,Wei\u00DF,\"Zweimal\ngespielt\","
             + Jurgen + "\nAnna,M\u00FCller,," + Anna + "\nAnna,Schmidt,," + Anna
             + "\n\u0160\u00E1rka,Nov\u00E1k,," + Sarka + "\nChlo\u00E9,Lef\u00E8vre,\"\u00AB"
             + "Tr\u00E8s bien\u00BB \u2013 sans aide\"," + Chloe + "\n"},
        {"surname-first.csv",
         "Nom,Pr\u00E9nom,Code\nWei\u00DF,J\u00FCrgen," + Jurgen + "\nM\u00FCller,Anna," + Anna
             + "\nSchmidt,Anna," + Anna + "\nNov\u00E1k,\u0160\u00E1rka," + Sarka
             + "\nLef\u00E8vre,Chlo\u00E9," + Chloe + "\n"},
        {"one-column.csv",
         "\"Name, Vorname\",Punktecode\n\"Wei\u00DF, J\u00FCrgen\"," + Jurgen
             + "\n\"M\u00FCller, Anna\"," + Anna + "\n\"Schmidt, Anna\"," + Anna
             + "\n\"Nov\u00E1k, \u0160\u00E1rka\"," + Sarka + "\n\"Lef\u00E8vre, Chlo\u00E9\","
             + Chloe + "\n"},
    };
    return lists;
}

// The table the checker writes for each list: the same students, named as the list names them.
std::string Expected(const std::string &file)
{
    const bool oneColumn = file == "one-column.csv";
    const auto name = [&](const std::string &given, const std::string &surname) {
        return oneColumn ? "\"" + surname + ", " + given + "\"" : given + " " + surname;
    };
    const auto row = [](const std::string &shown, const std::string &code,
                        const std::string &initial, int seconds, const std::string &remark) {
        return shown + "," + code + ",," + initial + "," + std::to_string(seconds) + ","
            + RatingText(seconds) + "," + remark + "\r\n";
    };
    const std::string muller = name("Anna", "M\u00FCller");
    const std::string schmidt = name("Anna", "Schmidt");
    const auto plain = [](std::string shown) {
        return shown.starts_with('"') ? shown.substr(1, shown.size() - 2) : shown;
    };
    // Lines of the file: Jürgen's comment takes two in the first list.
    const int mullerLine = file == "given-first.csv" ? 4 : 3;
    const std::string sarka = row(name("\u0160\u00E1rka", "Nov\u00E1k"), Sarka, "\u0160", 110, "");
    // Sorted by name within a time, as the list writes the names.
    return "Name,Code,Typed as,Initial,Time (s),Rating,Remark\r\n"
        + row(muller, Anna, "A", 110,
              "\"same code as " + plain(schmidt) + ", line " + std::to_string(mullerLine + 1)
                  + "\"")
        + (oneColumn ? sarka : "")
        + row(schmidt, Anna, "A", 110,
              "\"same code as " + plain(muller) + ", line " + std::to_string(mullerLine) + "\"")
        + (oneColumn ? "" : sarka) + row(name("Chlo\u00E9", "Lef\u00E8vre"), Chloe, "C", 140, "")
        + row(name("J\u00FCrgen", "Wei\u00DF"), Jurgen, "J", 170, "");
}

std::string ReadFileText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// LibreOffice's own run: a profile of its own in the scratch folder, so that runs side by side
// never share one, and the lists converted by the filter into out.
void Convert(const std::string &filter, const fs::path &out)
{
    std::vector<std::string> args {"--headless",
                                   "--norestore",
                                   "-env:UserInstallation=file://"
                                       + (Folder().Root() / "profile").string(),
                                   "--infilter=CSV:44,34,76,1",
                                   "--convert-to",
                                   filter,
                                   "--outdir",
                                   out.string()};
    for (const ClassList &list : Lists())
        args.push_back((Folder().Root() / "lists" / list.file).string());
    const CheckerRun run = RunChecker(args, {}, "/usr/bin/soffice");
    ASSERT_EQ(run.status, 0) << "soffice failed (tools/setup.sh installs LibreOffice Calc):\n"
                             << run.out << run.err;
}

class SpreadsheetSheets : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(Folder().Root() / "lists");
        for (const ClassList &list : Lists())
            Folder().Write("lists/" + std::string(list.file), list.text);
    }
};

TEST_F(SpreadsheetSheets, GradesTheListAsItIsBeforeASpreadsheetSavesIt)
{
    for (const ClassList &list : Lists()) {
        SCOPED_TRACE(list.file);
        const CheckerRun run
            = RunChecker({"--csv", "--class", (Folder().Root() / "lists" / list.file).string()});
        EXPECT_EQ(run.out, Expected(list.file));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(SpreadsheetSheets, GradesTheCsvLibreOfficeSavesWithSemicolonsInUtf8AndInWindows1252)
{
    // The filter's options: the separator and the quote as character codes, then the encoding
    // (76 UTF-8, 1 Windows-1252).
    for (const auto &[options, windows1252] :
         {std::pair {"59,34,76", false}, std::pair {"59,34,1", true}}) {
        SCOPED_TRACE(options);
        const fs::path out = Folder().Root() / (windows1252 ? "cp1252" : "utf8");
        Convert(std::string("csv:Text - txt - csv (StarCalc):") + options, out);
        for (const ClassList &list : Lists()) {
            SCOPED_TRACE(list.file);
            const fs::path sheet = out / list.file;
            const std::string saved = ReadFileText(sheet);
            // What the checker is given is what the test means to give it.
            ASSERT_NE(saved.find(';'), std::string::npos) << saved;
            ASSERT_EQ(FirstInvalidUtf8Byte(saved).has_value(), windows1252) << saved;
            if (list.file == std::string("given-first.csv")) {
                ASSERT_NE(saved.find("\"Zweimal\ngespielt\""), std::string::npos) << saved;
            }
            const CheckerRun run = RunChecker({"--csv", "--class", sheet.string()});
            EXPECT_EQ(run.out, Expected(list.file));
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err,
                      windows1252 ? "astrodrift-check: " + sheet.string()
                              + ": not UTF-8, so read as Windows-1252; save it as CSV (UTF-8) "
                                "to be sure every name reads as written\n"
                                  : "");
        }
    }
}

TEST_F(SpreadsheetSheets, RefusesTheSpreadsheetsOwnFilesInOneLine)
{
    for (const char *format : {"xlsx", "ods", "xls"}) {
        SCOPED_TRACE(format);
        const fs::path out = Folder().Root() / format;
        Convert(format, out);
        const fs::path sheet = out / (std::string("given-first.") + format);
        const CheckerRun run = RunChecker({"--class", sheet.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  "astrodrift-check: " + sheet.string()
                      + ": not a class sheet: a spreadsheet file (.xlsx, .ods or .xls); save it "
                        "as CSV (UTF-8) and grade that\n");
    }
}

} // namespace
} // namespace astrodrift
