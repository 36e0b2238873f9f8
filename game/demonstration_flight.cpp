#include "demonstration_flight.h"

#include "model/route_moves.h"

#include <utility>

namespace astrodrift {

const ReadoutWords DemonstrationWords {
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Velocity: %1 m/s at %2\u00B0"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Time: %1s"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Fuel: %1"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Heading: %1\u00B0"),
};

DemonstrationFlight::DemonstrationFlight(double startX, double startY, Canvas &canvas,
                                         RandomSource &random, const TextRules &rules,
                                         TranslateText translate)
    : startX_(startX)
    , startY_(startY)
    , translate_(translate)
    , session_(flight_, course_, canvas, random, nullptr, rules, translate)
{
    session_.UseReadoutWords(DemonstrationWords);
    StartAgain();
}

void DemonstrationFlight::SetRoute(std::vector<std::string> moves, int raceSeconds,
                                   int boundSeconds)
{
    moves_ = std::move(moves);
    raceSeconds_ = raceSeconds;
    boundSeconds_ = boundSeconds;
    StartAgain();
}

const GameNews &DemonstrationFlight::StartAgain()
{
    next_ = 0;
    playing_ = true;
    return session_.NewGameFrom(startX_, startY_);
}

bool DemonstrationFlight::Step()
{
    if (Finished())
        return false;
    for (const RouteMove &move : ParseRouteMoves(moves_[next_++]))
        session_.PlayRouteMove(move);
    return true;
}

std::string DemonstrationFlight::Title() const
{
    return FillIn(
        translate_(ASTRODRIFT_TRANSLATE_NOOP(
            "astrodrift::Demonstration",
            "A fast flight from this start: %1 s (no race from here can take under %2 s)")),
        {std::to_string(raceSeconds_), std::to_string(boundSeconds_)});
}

void DemonstrationFlight::Tick()
{
    if (Playing())
        Step();
}

void DemonstrationFlight::TogglePause()
{
    playing_ = !Playing() && !Finished();
}

void DemonstrationFlight::StepOnce()
{
    playing_ = false;
    Step();
}

void DemonstrationFlight::Pause()
{
    playing_ = false;
}

std::string DemonstrationFlight::PauseCaption() const
{
    const bool waiting = moves_.empty() || Playing();
    return waiting ? translate_(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Pause"))
                   : translate_(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Continue"));
}

std::string DemonstrationFlight::StatusText() const
{
    if (Finished())
        return FinishedText(ElapsedSeconds(flight_), flight_.Fuel);
    return Playing() ? translate_(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Flying"))
                     : translate_(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Paused"));
}

std::string DemonstrationFlight::FinishedText(int seconds, int fuel) const
{
    return FillIn(translate_(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                                                       "All seven beams in %1 s, %2 fuel left")),
                  {std::to_string(seconds), std::to_string(fuel)});
}

std::string DemonstrationFlight::PlanningText() const
{
    return translate_(
        ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Planning a fast flight…"));
}

std::string DemonstrationFlight::FailedText() const
{
    return translate_(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                                                "No flight could be planned from this start."));
}

std::vector<std::string> DemonstrationFlight::EveryStatusText() const
{
    return {translate_(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Flying")),
            translate_(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Paused")),
            PlanningText(), FailedText(), FinishedText(888, 888)};
}

} // namespace astrodrift
