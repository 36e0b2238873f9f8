// Astrodrift: builds the game window and hands it its collaborators.

#include "display/image_canvas.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "model/random_source.h"
#include "scoring/score_code.h"
#include "scoring/score_key_file.h"
#include "translations/languages.h"
#include "window/announcer.h"
#include "window/first_frame.h"
#include "window/form1.h"
#include "window/narrator.h"
#include "window/pictures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QStringList>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <string>
#include <thread>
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

// --help and --version answer before any display is opened, and so work without one. Other
// options are checked once QApplication has taken out Qt's own (-platform, -style and so on).
void AnswerHelpOrVersion(QCommandLineParser &parser, int argc, char **argv)
{
    SetUpOptions(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    parser.parse(arguments);
    const bool help = parser.isSet(QStringLiteral("help"));
    if (!help && !parser.isSet(QStringLiteral("version")))
        return;
    // The usage line names the program from the application object; this one opens nothing.
    const QCoreApplication commandLineOnly(argc, argv);
    if (help) {
        // The help speaks the student's language: the texts are made again once it is in.
        astrodrift::InstallTranslations(astrodrift::RequestedLanguage(arguments));
        QCommandLineParser translated;
        SetUpOptions(translated);
        translated.showHelp();
    }
    parser.showVersion();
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
    std::string line = "astrodrift: cannot open the display for the game window";
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (const char *value = std::getenv(name); value != nullptr && *value != '\0')
            line += std::string(" (") + name + "=" + value + ")";
    }
    if (!FirstHeldText.empty())
        line += ": " + FirstHeldText;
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

// Qt reads the desktop's font configuration (fontconfig's files and font cache, some ten
// milliseconds) only when the first text is laid out. Read on a thread of its own while Qt
// connects to the display, it is ready by then. Qt's GUI library loads fontconfig with itself;
// without it this does nothing.
std::thread ReadFontConfigurationMeanwhile()
{
    void *fontconfig = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (fontconfig == nullptr)
        return {};
    using FcInitFunction = int (*)();
    const auto fcInit = reinterpret_cast<FcInitFunction>(dlsym(fontconfig, "FcInit"));
    if (fcInit == nullptr)
        return {};
    return std::thread(fcInit);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication::setApplicationName(QStringLiteral("Astrodrift"));
    QApplication::setApplicationVersion(QStringLiteral(ASTRODRIFT_VERSION));
    QCommandLineParser parser;
    AnswerHelpOrVersion(parser, argc, argv);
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
    std::thread fontConfiguration = ReadFontConfigurationMeanwhile();
    DefaultMessageHandler = qInstallMessageHandler(HoldMessageWhileConnecting);
    QApplication app(argc, argv);
    PassOnHeldMessages();
    // The student's language, the system locale's or the one given with --lang, before the
    // command line is checked so that its complaints are in it too.
    astrodrift::InstallTranslations(astrodrift::RequestedLanguage(QCoreApplication::arguments()));
    // Joined before the command line is checked, which may end the program.
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    parser.process(app);
    QApplication::setDesktopFileName(QStringLiteral("io.github.astrodrift.Astrodrift"));
    // One look on every desktop, so the layout's sizes hold everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    astrodrift::PreloadGroupBoxFrame();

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
    astrodrift::ImageCanvas canvas(astrodrift::ImageCanvas::DefaultLogicalSize,
                                   app.primaryScreen()->devicePixelRatio());
    astrodrift::InstallFrameRoleForGameWindow();
    astrodrift::Form1 form(*flight, *course, canvas, random,
                           scoreKey.key ? &*scoreKey.key : nullptr);
    // A screen reader hears every move; see window/announcer.cpp for how it reaches Orca.
    astrodrift::WindowNameAnnouncer announcer(form);
    astrodrift::Narrator narrator(form, *flight, announcer);
    QObject::connect(&form, &astrodrift::Form1::ExitRequested, &app, &QApplication::quit);
    astrodrift::ExitAtFirstFrameIfAsked(form);
    astrodrift::AfterFirstFrame(form, [&form] { form.setWindowIcon(astrodrift::WindowIcon()); });
    form.show();
    return app.exec();
}
