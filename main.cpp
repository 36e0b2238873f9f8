// Astrodrift: builds the game window and hands it its collaborators.

#include "display/image_canvas.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "model/random_source.h"
#include "window/form1.h"
#include "scoring/score_code.h"
#include "scoring/score_key_file.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

} // namespace

int main(int argc, char **argv)
{
    if (!DisplayAvailable()) {
        std::fputs("astrodrift: no display to open the game window on (DISPLAY and "
                   "WAYLAND_DISPLAY are not set)\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Astrodrift"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.astrodrift.Astrodrift"));
    // One look on every desktop, so the layout's sizes hold everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The score code's key is a setting shared with the teachers' checker, not part of the
    // program; without one the game still plays, and "OK" says that no key is installed.
    const astrodrift::LoadedScoreKey scoreKey
        = astrodrift::LoadScoreKey({ASTRODRIFT_INSTALLED_SCORE_KEY});
    if (!scoreKey.key)
        std::fprintf(stderr, "astrodrift: %s\n", scoreKey.problem.c_str());

    astrodrift::ClockSeededRandom random;
    auto flight = std::make_unique<astrodrift::FlightState>();
    auto course = std::make_unique<astrodrift::Course>();
    astrodrift::ImageCanvas canvas(astrodrift::ImageCanvas::DefaultLogicalSize,
                                   app.primaryScreen()->devicePixelRatio());
    astrodrift::Form1 form(*flight, *course, canvas, random,
                           scoreKey.key ? &*scoreKey.key : nullptr);
    QObject::connect(&form, &astrodrift::Form1::ExitRequested, &app, &QApplication::quit);
    form.show();
    return app.exec();
}
