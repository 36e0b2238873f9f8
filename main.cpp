// Astrodrift: builds the game window and hands it its collaborators.

#include "display/image_canvas.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "model/random_source.h"
#include "scoring/name_initial.h"
#include "scoring/score_code.h"
#include "scoring/score_key_file.h"
#include "translations/languages.h"
#include "window/announcer.h"
#include "window/first_frame.h"
#include "window/form1.h"
#include "window/listening.h"
#include "window/narrator.h"
#include "window/pictures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QStyleFactory>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Qt aborts with a page of diagnostics when there is no display to open; say it in one line.
bool DisplayAvailable()
{
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// The program's options; their texts are in the language installed when this runs.
void SetUpOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "A turn-based game about velocity and acceleration as vectors."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(astrodrift::LanguageCommandLineOption());
}

// A closed standard stream gets /dev/null in its place, opened the wrong way round, so that
// writing the help to a closed standard output fails as it would have, and so that no
// descriptor QtCore opens is taken for it.
void HoldClosedStandardStreams()
{
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held != -1 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

// Writes the text to standard output; the exit status: 0, or 2 after saying on standard error
// why it did not all get there (a full disk, a closed standard output).
int PrintAnswer(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const bool written
        = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout)
            == static_cast<std::size_t>(bytes.size())
        && std::fflush(stdout) == 0;
    if (written)
        return 0;
    const int error = errno != 0 ? errno : EIO;
    std::fprintf(stderr, "astrodrift: %s\n",
                 QCoreApplication::translate("main", "cannot write standard output: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(error)))
                     .toLocal8Bit()
                     .constData());
    return 2;
}

// --help and --version answer before any display is opened, and so work without one: the exit
// status once answered, or nullopt for a run of the game. Other options are checked once
// QApplication has taken out Qt's own (-platform, -style and so on).
std::optional<int> AnswerHelpOrVersion(QCommandLineParser &parser, int argc, char **argv)
{
    SetUpOptions(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    parser.parse(arguments);
    const bool help = parser.isSet(QStringLiteral("help"));
    if (!help && !parser.isSet(QStringLiteral("version")))
        return std::nullopt;
    // The usage line names the program from the application object; this one opens nothing.
    const QCoreApplication commandLineOnly(argc, argv);
    // The answer speaks the student's language, and so does a failure to write it: the help's
    // texts are made again once it is in.
    astrodrift::InstallTranslations(astrodrift::RequestedLanguage(arguments));
    if (help) {
        QCommandLineParser translated;
        SetUpOptions(translated);
        return PrintAnswer(translated.helpText());
    }
    return PrintAnswer(QCoreApplication::applicationName() + QLatin1Char(' ')
                       + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
}

// While QApplication connects to the display, Qt's messages are held back: a display that is
// named but cannot be opened makes Qt warn and then abort with a page of advice. One line says
// it instead, with status 1 as when no display is named. Once connected, held messages go out.
std::vector<std::string> HeldMessages;
std::string FirstHeldText;
QtMessageHandler DefaultMessageHandler = nullptr;

void HoldMessageWhileConnecting(QtMsgType type, const QMessageLogContext &context,
                                const QString &message)
{
    if (type != QtFatalMsg) {
        if (HeldMessages.empty())
            FirstHeldText = message.toStdString();
        HeldMessages.push_back(qFormatLogMessage(type, context, message).toStdString());
        return;
    }
    // The variables' values, and Qt's message that repeats them, are shown with their controls
    // escaped, so that a value cannot rewrite the terminal it is shown on.
    std::string line = "astrodrift: cannot open the display for the game window";
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (const char *value = std::getenv(name); value != nullptr && *value != '\0')
            line += std::string(" (") + name + "=" + astrodrift::EscapeForMessage(value) + ")";
    }
    if (!FirstHeldText.empty())
        line += ": " + astrodrift::EscapeForMessage(FirstHeldText);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void PassOnHeldMessages()
{
    qInstallMessageHandler(DefaultMessageHandler);
    for (const std::string &message : HeldMessages)
        std::fprintf(stderr, "%s\n", message.c_str());
    HeldMessages.clear();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication::setApplicationName(QStringLiteral("Astrodrift"));
    QApplication::setApplicationVersion(QStringLiteral(ASTRODRIFT_VERSION));
    HoldClosedStandardStreams();
    QCommandLineParser parser;
    if (const std::optional<int> answered = AnswerHelpOrVersion(parser, argc, argv))
        return *answered;
    if (!DisplayAvailable()) {
        const QCoreApplication commandLineOnly(argc, argv);
        astrodrift::InstallTranslations(
            astrodrift::RequestedLanguage(QCoreApplication::arguments()));
        std::fprintf(stderr, "astrodrift: %s\n",
                     QCoreApplication::translate("main",
                                                 "no display to open the game window on "
                                                 "(DISPLAY and WAYLAND_DISPLAY are not set)")
                         .toUtf8()
                         .constData());
        return 1;
    }
    DefaultMessageHandler = qInstallMessageHandler(HoldMessageWhileConnecting);
    QApplication app(argc, argv);
    PassOnHeldMessages();
    // The student's language, the system locale's or the one given with --lang, before the
    // command line is checked so that its complaints are in it too.
    const QString language = astrodrift::InstallTranslations(
        astrodrift::RequestedLanguage(QCoreApplication::arguments()));
    // Numbers are written as that language writes them (the flight log's decimal point and the
    // form its CSV is saved in), whatever the locale's own number settings.
    QLocale::setDefault(QLocale(language));
    // An option that is not the game's is refused in one line; the option is repeated as typed,
    // so its control characters are written out rather than reaching the terminal.
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "astrodrift: %s\n",
                     astrodrift::EscapeForMessage(parser.errorText().toStdString()).c_str());
        return 1;
    }
    // What is left for Qt's own handling: --help-all, which lists Qt's options as well and ends
    // the program there.
    parser.process(app);
    QApplication::setDesktopFileName(QStringLiteral("io.github.astrodrift.Astrodrift"));
    // One look on every desktop, so the layout's sizes hold everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The score code's key is a setting shared with the teachers' checker, not part of the
    // program; without one the game still plays, and "OK" says that no key is installed.
    // The package's key lies beside the program's folder, so every install prefix finds it.
    const astrodrift::LoadedScoreKey scoreKey
        = astrodrift::LoadScoreKey(astrodrift::ProgramFolder(), {"../share/astrodrift/score-key"});
    if (!scoreKey.key)
        std::fprintf(stderr, "astrodrift: %s\n", scoreKey.problem.c_str());

    astrodrift::ClockSeededRandom random;
    auto flight = std::make_unique<astrodrift::FlightState>();
    auto course = std::make_unique<astrodrift::Course>();
    const qreal ratio = app.primaryScreen()->devicePixelRatio();
    astrodrift::ImageCanvas canvas(astrodrift::ImageCanvas::DefaultLogicalSize, ratio);
    astrodrift::InstallFrameRoleForGameWindow();
    astrodrift::Form1 form(*flight, *course, canvas, random,
                           scoreKey.key ? &*scoreKey.key : nullptr);
    // A screen reader hears every move; see window/announcer.cpp for how it reaches Orca.
    astrodrift::WindowNameAnnouncer announcer(form);
    astrodrift::Narrator narrator(form, *flight, announcer);
    // The game's own voice and sounds, switched in the canvas menu.
    astrodrift::Listening listening(form, *flight, narrator, language);
    QObject::connect(&form, &astrodrift::Form1::ExitRequested, &app, &QApplication::quit);
    astrodrift::ExitAtFirstFrameIfAsked(form);
    form.setWindowIcon(astrodrift::WindowIcon());
    form.show();
    return app.exec();
}
