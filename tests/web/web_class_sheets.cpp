// web_class_sheets: writes into FOLDER the class sheets the checker's own class tests grade,
// with codes made by the key in SCORE-KEY-FILE (the one the teacher's page was built with), so
// the browser test can hold the page's table against astrodrift-check's for each. Semicolons, a
// form's columns, UTF-16 both ways round, codes typed in lower case or without hyphens, copies
// under another initial, lines that are no name and code, bytes that are not UTF-8; names in two
// columns or surname first, a student ID and the teacher's name beside the student's, headings
// teachers write, a line break in a quoted cell, Windows-1252, 0 and 1 typed for O and I.
//
//   web_class_sheets SCORE-KEY-FILE FOLDER
//
// Prints the names of the sheets it wrote, one a line.
#include "model/random_source.h"
#include "scoring/score_code.h"
#include "scoring/score_key_file.h"
#include "scoring/utf8.h"
#include "support/utf16_sheet.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace astrodrift;

// The letters of a code, drawn in order.
class Letters final : public RandomSource
{
public:
    explicit Letters(std::string_view letters)
        : letters_(letters)
    {
    }
    double NextUniform() override
    {
        if (next_ >= letters_.size())
            throw std::logic_error("the code's letters ran out");
        return (letters_[next_++] - 'A' + 0.5) / 26.0;
    }

private:
    std::string_view letters_;
    std::size_t next_ = 0;
};

std::string Lower(std::string text)
{
    for (char &ch : text)
        ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return text;
}

std::string Unhyphened(const std::string &text, const std::string &between)
{
    std::string out;
    for (char ch : text)
        out += ch == '-' ? between : std::string(1, ch);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: web_class_sheets SCORE-KEY-FILE FOLDER\n");
        return 2;
    }
    std::ifstream keyFile(argv[1]);
    std::stringstream keyText;
    keyText << keyFile.rdbuf();
    const std::optional<ScoreKey> key = ParseScoreKey(keyText.str());
    if (!key) {
        std::fprintf(stderr, "web_class_sheets: no score key in %s\n", argv[1]);
        return 2;
    }
    const auto code = [&](const std::string &initial, int seconds, std::string_view letters) {
        Letters random(letters);
        return ScoreCode(initial, seconds, random, *key);
    };
    const std::string Ann = code("A", 110, "AAAABBBB");
    const std::string Bo = code("B", 140, "CCCCDDDD");
    const std::string Cy = code("C", 170, "EEEEFFFF");
    const std::string Lee = code("L", 110, "IIIIJJJJ");
    const std::string Emile = code("\u00C9", 140, "MMMMNNNN");
    const std::string AnnNoRace = code("A", 0, "OOOOPPPP");
    const std::string AnnAsB = code("B", 110, "AAAABBBB");
    const std::string AnnAsC = code("C", 110, "AAAABBBB");
    const std::string Rocket = code("\U0001F680", 140, "CCCCDDDD");
    const std::string Jurgen = code("J", 170, "GGGGHHHH");
    const std::string Sarka = code("\u0160", 110, "QQQQRRRR");
    const std::string Sarka1252 = Sarka.substr(0, 5) + "\x8A" + Sarka.substr(7);
    const std::string Oi = code("L", 140, "IOIOOIOI");
    std::string oiTyped;
    for (char ch : Lower(Oi))
        oiTyped += ch == 'o' ? '0' : ch == 'i' ? '1' : ch;
    const std::string emileTyped = Lower(Emile.substr(0, 5)) + "\u00E9" + Lower(Emile.substr(7));
    // Ann's code with another time (her 1 read as a 4), with another initial, and mistyped.
    std::string annNewTime = Ann;
    annNewTime[6] = key->digits[4];
    std::string annAsD = Ann;
    annAsD[5] = 'D';
    std::string annMistyped = Ann;
    annMistyped[11] = annMistyped[11] == 'Q' ? 'O' : 'Q';

    const std::vector<std::pair<std::string, std::string>> sheets {
        {"copies.csv",
         "Ann Lee," + Ann + "\nAmy Park," + Ann + "\nBo Chan," + AnnAsB + "\nCy Ng," + AnnAsC
             + "\nann  lee," + Ann + "\nBo Chan," + Ann + "\n"},
        {"refused-lines.csv",
         "Ann Lee\nAnn Lee," + Ann + ",extra\n\"Bo Chan," + Bo + "\n," + Cy
             + "\nAnn Lee,KQPT-J-WMRA\nAnn Lee," + AnnNoRace + "\nB\xFFo," + Bo + "\nCy Ng," + Cy
             + "\n"},
        {"quoted-and-tabs.csv",
         "\xEF\xBB\xBFName,Code\r\n\r\n   \r\n,\r\n \"O\"\"Brien, Bo\" ," + Bo + "\r\nLee, Ann\t"
             + Lee + "\r\ne\u0301mile Zola," + Emile + "\r\nA" + std::string(149, 'n') + "," + Ann
             + "\r\n"},
        {"semicolons.csv", "Name;Code\nLee, Ann;" + Lee + "\nBo Chan;" + Bo + "\n"},
        {"form.csv",
         "Zeitstempel;Klasse;Name;Code\n24.12.2026 10:00;3b;Ann Lee;" + Ann
             + "\n24.12.2026 10:05;3b;Bo Chan;" + Bo + "\n24.12.2026 10:06;3b;Cy Ng"},
        {"french-headings.csv",
         "Code du score,Nom de l'\u00E9l\u00E8ve,Classe\n" + Ann + ",Ann Lee,3b\n" + Bo
             + ",Bo Chan,3b"},
        {"no-header.csv",
         "2026-12-24 10:00,3b,Ann Lee," + Ann + ",\n2026-12-24 10:05,3b,Bo Chan," + Bo + "\n"},
        {"utf16le.csv",
         Utf16("Nombre\tC\u00F3digo\r\nAnn Lee\t" + Ann + "\r\n\u00C9mile Zola\t" + Emile
                   + "\r\nBo Chan\t" + Bo + "\r\n",
               false)},
        {"utf16be.csv", Utf16("Ann Lee," + Ann + "\nBo Chan\n", true)},
        {"utf16-half-pair.csv",
         Utf16("Ann Lee," + Ann + "\n", false) + std::string("B\0\x00\xD8,\0", 6)
             + Utf16("\n\U0001F680 Bo," + Rocket, false).substr(2)},
        {"typed-codes.csv",
         "Ann Lee, " + Lower(Ann) + " \nAmy Park," + Unhyphened(Ann, " ") + "\nAl Ray,"
             + Lower(Unhyphened(Ann, " - ")) + "\nAbe Cole," + Unhyphened(Ann, "\u2013")
             + "\n\u00C9mile Zola," + emileTyped + "\nBo Chan,kqpt jx wmra\nCy Ng,"
             + Unhyphened(Cy, "") + "\n"},
        {"forged.csv",
         "Ann Lee," + Ann + "\nAnn Lee," + annNewTime + "\nDee Ray," + annAsD + "\nAnn Lee,"
             + annMistyped + "\n"},
        {"formulas.csv", "=Ann Lee," + Ann + "\n+Bo Chan," + Bo + "\n@Cy Ng," + Cy + "\n"},
        {"two-columns.csv",
         "First name,Last name,Code\nAnna,M\u00FCller," + Ann + "\nAnna,Schmidt," + Ann
             + "\nBo,Chan," + Bo + "\n"},
        {"surname-first.csv",
         "Nachname;Vorname;Punktecode\nM\u00FCller;Anna;" + Ann + "\nChan;Bo;" + Bo + "\nNg;Cy;"
             + AnnAsC + "\n"},
        {"surname-first-cell.csv",
         "Name, Vorname;Punktecode\nLee, Ann;" + Ann + "\nChan, Bo;" + Bo + "\n"},
        {"id-and-teacher.csv",
         "Student ID,Teacher name,Your name,Code\n1001,Mr Brown,Ann Lee," + Ann
             + "\n1002,Mr Brown,Amy Park," + Ann + "\n"},
        {"german-headings.csv",
         "Nr.;Vor- und Nachname;Klasse;C\u00F3digo\n1;Ann Lee;3b;" + Ann + "\n2;Bo Chan;3b;" + Bo
             + "\n"},
        {"german-pupils.csv",
         "Nr.;Sch\u00FCler/in;Punktecode\n1;Ann Lee;" + Ann + "\n2;Bo Chan;" + Bo + "\n"},
        {"multi-line-cell.csv",
         "Name,Comment,Code\r\nAnn Lee,\"Played twice;\r\nonce with \"\"help\"\"\"," + Ann
             + "\r\nBo Chan,\"open," + Bo + "\r\nCy Ng,," + Cy + "\r\n"},
        {"windows-1252.csv",
         "Nachname;Vorname;Punktecode\nWei\xDF;J\xFCrgen;" + Jurgen + "\nNov\xE1k;\x8A\xE1rka;"
             + Sarka1252
             + "\n\x8C"
               "dipe;Andr\xE9;"
             + Sarka1252 + "\n\x80\x81\x9F;\x93x\x94;" + Bo + "\n"},
        {"zero-and-one.csv", "Lee Oi," + oiTyped + "\n"},
    };
    for (const auto &[name, text] : sheets) {
        std::ofstream out(std::string(argv[2]) + "/" + name, std::ios::binary);
        out << text;
        if (!out) {
            std::fprintf(stderr, "web_class_sheets: cannot write %s\n", name.c_str());
            return 1;
        }
        std::printf("%s\n", name.c_str());
    }
    return 0;
}
