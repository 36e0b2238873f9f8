// The game for ./a11y.sh: the window, narrator and announcer built as main.cpp builds them, but
// with fixed start positions, so that the flight the check plays by keys breaks the beams,
// completes the race and crashes where it expects. Not installed.

#include "display/image_canvas.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "model/random_source.h"
#include "scoring/score_code.h"
#include "window/announcer.h"
#include "window/form1.h"
#include "window/narrator.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <memory>
#include <vector>

namespace {

// The listed draws first, then the clock's.
class FixedThenClock final : public astrodrift::RandomSource
{
public:
    explicit FixedThenClock(std::vector<double> draws)
        : draws_(std::move(draws))
    {
    }
    double NextUniform() override
    {
        return next_ < draws_.size() ? draws_[next_++] : clock_.NextUniform();
    }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
    astrodrift::ClockSeededRandom clock_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Astrodrift"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Both games start on the bottom edge at x = 41.75, where the record route starts; between
    // them the score code takes eight draws, each giving the letter N.
    const std::vector<double> bottomEdge {0.5, 0.3, 0.25};
    std::vector<double> draws = bottomEdge;
    draws.insert(draws.end(), 8, 0.5);
    draws.insert(draws.end(), bottomEdge.begin(), bottomEdge.end());
    FixedThenClock random(draws);
    const astrodrift::ScoreKey key = *astrodrift::ParseScoreKey("ZKRWNCTHXB V");

    auto flight = std::make_unique<astrodrift::FlightState>();
    auto course = std::make_unique<astrodrift::Course>();
    astrodrift::ImageCanvas canvas(astrodrift::ImageCanvas::DefaultLogicalSize,
                                   app.primaryScreen()->devicePixelRatio());
    astrodrift::InstallFrameRoleForGameWindow();
    astrodrift::Form1 form(*flight, *course, canvas, random, &key);
    astrodrift::WindowNameAnnouncer announcer(form);
    astrodrift::Narrator narrator(form, *flight, announcer);
    QObject::connect(&form, &astrodrift::Form1::ExitRequested, &app, &QApplication::quit);
    form.show();
    return app.exec();
}
