// astrodrift-check: reads score codes with the key setting the game also reads and prints the
// initial and the time each one carries, so a teacher can check a reported score in seconds;
// with --class, grades a whole class sheet of names and codes at once.

#include "class_sheet.h"
#include "qt_name_rules.h"
#include "race_time.h"
#include "scoring/message_text.h"
#include "scoring/name_initial.h"
#include "scoring/score_code.h"
#include "scoring/score_key_file.h"
#include "scoring/score_seal.h"
#include "translations/languages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

// The language messages are written in, for the numbers in them: "50,000" in English,
// "50.000" in German.
QLocale MessageLocale(QLocale::English);

std::string Count(std::int64_t count)
{
    return MessageLocale.toString(static_cast<qlonglong>(count)).toStdString();
}

constexpr int ExitMalformed = 1; // also a code not from a race, or a class row with a remark
constexpr int ExitUsage = 2; // also an unreadable class sheet, or no key to read codes with

// Where the teacher package installs its copy of the key, from the program's folder.
const std::string InstalledKey = "../share/astrodrift-teacher/score-key";

// A message in the teacher's language, with %1... filled in. The report of each code and the
// class table are the program's output, the same in every language, so that a script or a
// grade book reads them alike everywhere; only what is said to the teacher is translated.
std::string Tr(const char *text, std::initializer_list<std::string_view> args = {})
{
    return astrodrift::FillIn(QCoreApplication::translate("Checker", text).toStdString(), args);
}

std::string Usage()
{
    return Tr(QT_TRANSLATE_NOOP(
                  "Checker",
                  "usage: astrodrift-check [--key-file PATH] CODE...\n"
                  "       astrodrift-check [--key-file PATH] [--csv] --class FILE\n"
                  "       astrodrift-check --help | --version\n"
                  "\n"
                  "Reads each score code with the score key and prints the initial and the race "
                  "time it\n"
                  "carries, and whether it has the fast-time marker of races under 100 seconds.\n"
                  "A code is four letters, a hyphen, the initial, the fast-time marker under 100\n"
                  "seconds, up to four letters for the time, a hyphen and four letters: 13 to 15\n"
                  "characters in all. A code whose time no race can have (under %1 or over %2 "
                  "seconds)\n"
                  "is reported as faster than any race can be, or as not from a race.\n"
                  "\n"
                  "--class FILE reads a class sheet instead (\"-\" for standard input): one "
                  "student a\n"
                  "line, a name and a code separated by a comma, a semicolon or a tab, in UTF-8 "
                  "or in\n"
                  "UTF-16 with a byte order mark, of at most %4 lines and %5 MiB. A header line "
                  "naming\n"
                  "the name and code columns lets the sheet have other columns too. Codes may be "
                  "typed\n"
                  "in lower case, without hyphens or with blanks. It prints a table sorted by time "
                  "with\n"
                  "each code's initial, time and rating, and a remark where the initial is not "
                  "the\n"
                  "name's, the same code stands under another name or with another initial, the "
                  "time\n"
                  "is not from a race, or a code or line cannot be read. --csv writes the table as "
                  "CSV,\n"
                  "with an apostrophe before any cell a spreadsheet would take for a formula.\n"
                  "\n"
                  "The key must be the one the game uses. It is read from the first of: the file "
                  "given\n"
                  "with --key-file or named by ASTRODRIFT_SCORE_KEY_FILE; "
                  "~/.config/astrodrift/score-key\n"
                  "(or under $XDG_CONFIG_HOME); astrodrift/score-key in each folder of "
                  "$XDG_CONFIG_DIRS\n"
                  "(by default /etc/xdg); %3 from the program's folder;\n"
                  "score-key in the program's folder.\n"
                  "\n"
                  "Exit status: 0 when every code is well formed and from a race (with --class: "
                  "every\n"
                  "row has a readable code and no remark); 1 when one is not (the reason is "
                  "written to\n"
                  "standard error, or with --class in the remark); 2 for a usage error, a class "
                  "sheet\n"
                  "that cannot be read, when no key can be read, or when the output cannot be "
                  "written.\n"
                  "\n"
                  "Messages are in the system's language; --lang LANGUAGE (de, es, fr or en) "
                  "chooses\n"
                  "another. The report of each code and the class table are the same in every\n"
                  "language.\n"),
              {std::to_string(astrodrift::LeastRaceSeconds),
               std::to_string(astrodrift::LongestRaceSeconds), InstalledKey,
               Count(astrodrift::MostClassSheetLines),
               std::to_string(astrodrift::LargestClassSheetBytes / (1024 * 1024))})
        + Tr(QT_TRANSLATE_NOOP(
            "Checker",
            "\n"
            "With a key that has a seal line, the last four letters of each code are its seal,\n"
            "and a code made up or edited is refused as not a code this game made; with a key\n"
            "without one, each code is read with the remark that it carries no seal.\n"
            "\n"
            "astrodrift-check --new-key prints a fresh key file, with random digit letters,\n"
            "marker and seal from the system's random source, for a school's own key.\n"));
}

// The first failed write of standard output, as errno had it, or 0. A report that did not
// reach its reader is a failure, whatever the codes said.
int OutputError = 0;

void Write(std::FILE *stream, std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() && stream == stdout
        && OutputError == 0)
        OutputError = errno != 0 ? errno : EIO;
}

// Flushes standard output and gives the exit status: status itself once everything is written,
// or ExitUsage after saying on standard error why the output is not whole.
int Finish(int status)
{
    if (std::fflush(stdout) != 0 && OutputError == 0)
        OutputError = errno != 0 ? errno : EIO;
    if (OutputError == 0)
        return status;
    Write(stderr,
          "astrodrift-check: "
              + Tr(QT_TRANSLATE_NOOP("Checker", "cannot write standard output: %1"),
                   {std::strerror(OutputError)})
              + "\n");
    return ExitUsage;
}

// Whether each standard stream was open when the program started; see main.
bool StandardInputClosed = false;

// A closed standard stream gets /dev/null in its place, opened the wrong way round, so that
// reading or writing it fails as it would have, and so that no file or descriptor the program
// opens later (QtCore opens one at once) is taken for it.
void HoldClosedStandardStreams()
{
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        StandardInputClosed |= fd == STDIN_FILENO;
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held != -1 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

std::string InitialText(const astrodrift::DecodedScoreCode &decoded)
{
    if (decoded.initialCodePoint < 0x80)
        return decoded.initial;
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(decoded.initialCodePoint));
    return decoded.initial + " (" + number + ")";
}

// Prints the reading of one code; false when it is malformed or not from a race.
bool Check(std::string_view code, const astrodrift::ScoreKey &key)
{
    const auto result = astrodrift::DecodeScoreCode(code, key, astrodrift::TranslateWithQt);
    const auto fail = [&](const std::string &why) {
        Write(stderr,
              "astrodrift-check: \"" + astrodrift::EscapeForMessage(code) + "\": " + why + "\n");
        return false;
    };
    if (const auto *error = std::get_if<astrodrift::ScoreCodeError>(&result))
        return fail(error->message);
    const auto &decoded = std::get<astrodrift::DecodedScoreCode>(result);
    if (decoded.seal == astrodrift::ScoreSeal::Broken)
        return fail(Tr(QT_TRANSLATE_NOOP("Checker", "not a code this game made")));
    if (const auto why = astrodrift::NotFromARace(decoded.seconds, astrodrift::LeastRaceSeconds,
                                                  astrodrift::TranslateWithQt))
        return fail(*why);
    Write(
        stdout,
        std::string(code) + ": initial " + InitialText(decoded) + ", time "
            + std::to_string(decoded.seconds) + (decoded.seconds == 1 ? " second" : " seconds")
            + (decoded.hasFastMarker ? " (fast-time marker present)" : " (no fast-time marker)")
            + (decoded.seal == astrodrift::ScoreSeal::Holds ? ", seal holds" : ", carries no seal")
            + "\n");
    return true;
}

int UsageError(std::string_view problem)
{
    Write(stderr, "astrodrift-check: " + std::string(problem) + "\n");
    Write(stderr, Usage());
    return ExitUsage;
}

// The bytes of an argument as the program was given them (see main).
std::string Bytes(const QString &argument)
{
    return argument.toLatin1().toStdString();
}

// How messages name the class sheet given with --class.
std::string Shown(const std::string &path)
{
    return path == "-" ? Tr(QT_TRANSLATE_NOOP("Checker", "standard input"))
                       : astrodrift::EscapeForMessage(path);
}

void SayOfSheet(const std::string &path, const std::string &what)
{
    Write(stderr, "astrodrift-check: " + Shown(path) + ": " + what + "\n");
}

// The whole class sheet, or nullopt after saying why it cannot be read. Reads at most one byte
// past the largest sheet, so that an endless input (/dev/zero) ends at once.
std::optional<std::string> ReadClassSheet(const std::string &path)
{
    const bool standardInput = path == "-";
    if (standardInput && StandardInputClosed) {
        SayOfSheet(path,
                   Tr(QT_TRANSLATE_NOOP("Checker",
                                        "cannot read the class sheet: standard input "
                                        "is closed")));
        return std::nullopt;
    }
    std::FILE *file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    const auto failed = [&](int error) {
        SayOfSheet(path,
                   Tr(QT_TRANSLATE_NOOP("Checker", "cannot read the class sheet: %1"),
                      {std::strerror(error)}));
        return std::nullopt;
    };
    if (file == nullptr)
        return failed(errno);
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while (text.size() <= astrodrift::LargestClassSheetBytes
           && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    const int error = errno;
    const bool readFailed = std::ferror(file) != 0;
    if (!standardInput)
        std::fclose(file);
    if (readFailed)
        return failed(error);
    return text;
}

int CheckClass(const std::string &path, bool csv, const astrodrift::ScoreKey &key)
{
    const std::optional<std::string> text = ReadClassSheet(path);
    if (!text)
        return ExitUsage;
    const astrodrift::QtNameRules rules;
    const astrodrift::GradedSheet sheet
        = astrodrift::GradeClassSheet(*text, key, astrodrift::LeastRaceSeconds, rules);
    switch (sheet.refusal) {
    case astrodrift::SheetRefusal::None:
        break;
    case astrodrift::SheetRefusal::TooLarge:
        SayOfSheet(path,
                   Tr(QT_TRANSLATE_NOOP("Checker",
                                        "not a class sheet: larger than %1 MiB, the "
                                        "most a class sheet may hold"),
                      {std::to_string(astrodrift::LargestClassSheetBytes / (1024 * 1024))}));
        return ExitUsage;
    case astrodrift::SheetRefusal::TooManyLines:
        SayOfSheet(path,
                   Tr(QT_TRANSLATE_NOOP("Checker",
                                        "not a class sheet: more than %1 "
                                        "lines, the most a class sheet may hold"),
                      {Count(astrodrift::MostClassSheetLines)}));
        return ExitUsage;
    case astrodrift::SheetRefusal::SpreadsheetFile:
        SayOfSheet(path,
                   Tr(QT_TRANSLATE_NOOP("Checker",
                                        "not a class sheet: a spreadsheet file (.xlsx, .ods or "
                                        ".xls); save it as CSV (UTF-8) and grade that")));
        return ExitUsage;
    }
    if (sheet.encoding == astrodrift::SheetEncoding::Windows1252)
        SayOfSheet(path,
                   Tr(QT_TRANSLATE_NOOP("Checker",
                                        "not UTF-8, so read as Windows-1252; save it as CSV "
                                        "(UTF-8) to be sure every name reads as written")));
    const std::vector<astrodrift::ClassRow> &rows = sheet.rows;
    Write(stdout,
          astrodrift::ClassTable(
              rows, csv ? astrodrift::TableFormat::Csv : astrodrift::TableFormat::Aligned,
              rules.Text()));
    if (rows.empty())
        Write(stderr,
              "astrodrift-check: "
                  + Tr(QT_TRANSLATE_NOOP("Checker", "%1 holds no names and codes"), {Shown(path)})
                  + "\n");
    const bool allClean = std::all_of(rows.begin(), rows.end(), [](const auto &row) {
        return row.decoded && row.remarks.empty();
    });
    return allClean ? 0 : ExitMalformed;
}

// The checker's work, given the application object; its exit status.
int Run(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("astrodrift-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ASTRODRIFT_VERSION));

    // Each byte of an argument becomes one character (Latin-1) and back, so a code reaches the
    // reader byte for byte, even when it is not UTF-8; the options themselves are ASCII.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLatin1(argv[i]));
    // The teacher's language, the system locale's or the one given with --lang, before any
    // message can be written.
    MessageLocale
        = QLocale(astrodrift::InstallTranslations(astrodrift::RequestedLanguage(arguments)));

    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Prints the usage."));
    const QCommandLineOption keyFile(QStringLiteral("key-file"),
                                     QStringLiteral("Reads the key from PATH."),
                                     QStringLiteral("PATH"));
    const QCommandLineOption classSheet(QStringLiteral("class"),
                                        QStringLiteral("Grades the class sheet FILE."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Writes CSV."));
    const QCommandLineOption newKey(QStringLiteral("new-key"),
                                    QStringLiteral("Prints a fresh key file."));
    parser.addOptions(
        {help, keyFile, classSheet, csv, newKey, astrodrift::LanguageCommandLineOption()});
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return UsageError(
                Tr(QT_TRANSLATE_NOOP("Checker", "unknown option \"%1\""),
                   {astrodrift::EscapeForMessage(
                       Bytes((unknown.front().size() == 1 ? "-" : "--") + unknown.front()))}));
        return UsageError(astrodrift::EscapeForMessage(Bytes(parser.errorText())));
    }
    if (parser.isSet(help)) {
        Write(stdout, Usage());
        return 0;
    }
    if (parser.isSet(version)) {
        Write(stdout, "astrodrift-check " ASTRODRIFT_VERSION "\n");
        return 0;
    }

    std::vector<std::string> codes;
    for (const QString &code : parser.positionalArguments())
        codes.push_back(Bytes(code));
    if (parser.isSet(newKey)) {
        if (!codes.empty() || parser.isSet(classSheet) || parser.isSet(csv)
            || parser.isSet(keyFile))
            return UsageError(
                Tr(QT_TRANSLATE_NOOP("Checker", "--new-key takes no codes or options beside it")));
        // The system's random source: /dev/urandom or getrandom on Linux.
        std::random_device device;
        Write(stdout, astrodrift::NewScoreKeyText([&] { return std::uint32_t {device()}; }));
        return 0;
    }
    const bool classMode = parser.isSet(classSheet);
    if (classMode && !codes.empty())
        return UsageError(Tr(QT_TRANSLATE_NOOP(
            "Checker", "--class reads the codes from its file; give no codes beside it")));
    if (classMode && Bytes(parser.value(classSheet)).empty())
        return UsageError(Tr(QT_TRANSLATE_NOOP(
            "Checker", "--class needs the path of a class sheet, or - for standard input")));
    if (!classMode && parser.isSet(csv))
        return UsageError(Tr(QT_TRANSLATE_NOOP("Checker", "--csv goes with --class")));
    if (!classMode && codes.empty())
        return UsageError(Tr(QT_TRANSLATE_NOOP("Checker", "no code given")));
    if (parser.isSet(keyFile) && Bytes(parser.value(keyFile)).empty())
        return UsageError(
            Tr(QT_TRANSLATE_NOOP("Checker", "--key-file needs the path of a key file")));

    // The option is the variable's value for this run, so both are read the same way.
    if (parser.isSet(keyFile)
        && ::setenv(astrodrift::ScoreKeyFileVariable, Bytes(parser.value(keyFile)).c_str(), 1)
            != 0) {
        Write(
            stderr,
            "astrodrift-check: "
                + Tr(QT_TRANSLATE_NOOP("Checker", "cannot use the key file given with --key-file"))
                + "\n");
        return ExitUsage;
    }
    const astrodrift::LoadedScoreKey loaded
        = astrodrift::LoadScoreKey(astrodrift::ProgramFolder(), {InstalledKey});
    if (!loaded.key) {
        Write(stderr,
              "astrodrift-check: " + loaded.problem
                  + (loaded.source.empty()
                         ? Tr(QT_TRANSLATE_NOOP("Checker", " or give it with --key-file PATH"))
                         : std::string())
                  + "\n");
        return ExitUsage;
    }

    if (classMode)
        return CheckClass(Bytes(parser.value(classSheet)), parser.isSet(csv), *loaded.key);
    bool allWellFormed = true;
    for (const std::string &code : codes)
        allWellFormed = Check(code, *loaded.key) && allWellFormed;
    return allWellFormed ? 0 : ExitMalformed;
}

} // namespace

int main(int argc, char **argv)
{
    HoldClosedStandardStreams();
    QCoreApplication app(argc, argv);
    try {
        return Finish(Run(argc, argv));
    } catch (const std::bad_alloc &) {
        Write(stderr,
              "astrodrift-check: "
                  + Tr(QT_TRANSLATE_NOOP("Checker", "not enough memory to grade the class sheet"))
                  + "\n");
        return ExitUsage;
    }
}
