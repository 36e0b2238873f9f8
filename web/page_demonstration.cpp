/*
 * Flies a planned route one token at a time on a flight, course and canvas of its own, and words
 * the readouts shown beside it. StartAgain lays out and draws the start; Step then turns the next
 * token into moves for MakeRouteMove, which gets this object as its HitOperations. The readouts
 * are built afresh from the flight_ those moves are made on, so ask for them again after a Step or
 * StartAgain.
 */
#include "page_demonstration.h"

#include "display/scene.h"
#include "display/ship.h"
#include "model/route_moves.h"
#include "move/move.h"

#include <array>

namespace astrodrift {

namespace {

// The desktop's demonstration window's texts, with their context there, so both share one
// translation.
constexpr const char *Context = "astrodrift::Demonstration";

// Text finds a caption here by its exact English, so a caption missing from this list is shown
// untranslated. The readouts' sentences are translated where they are used.
constexpr std::array Captions {
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Speed and direction of travel"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Seconds flown"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Units of fuel left"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "The ship's heading"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Whether the flight plays or waits"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Pause"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Continue"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Pause or continue (Space)"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Step"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "One move (Right arrow)"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Start again"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Fly again from the start (Home)"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Close"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Close (Esc)"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                              "A fast flight from this start: planning…"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                              "A fast flight from this start: none found"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Planning a fast flight…"),
    ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                              "No flight could be planned from this start."),
};

} // namespace

PageDemonstration::PageDemonstration(StartPoint start, std::vector<std::string> moves,
                                     int boundSeconds, double scale, TranslateText translate)
    : start_(start)
    , moves_(std::move(moves))
    , boundSeconds_(boundSeconds)
    , canvas_(scale)
    , translate_(translate)
{
    // Until this runs, flight_ and course_ hold no start and the canvas shows no ship.
    StartAgain();
}

void PageDemonstration::StartAgain()
{
    // The flight is reset before anything is drawn, as both drawing calls read it. Clearing the
    // canvas also forgets the old flight's lines, so a later change of scale cannot bring them
    // back.
    StartFlightAt(flight_, course_, start_);
    next_ = 0;
    canvas_.Clear();
    DrawShip(flight_, canvas_, 1, ShipAtStart);
    DrawEndOfTurn(flight_, course_, canvas_);
}

bool PageDemonstration::Step()
{
    // Keeps next_ inside moves_; an empty route counts as finished from the outset.
    if (Finished())
        return false;
    // One token may stand for several moves, all made in this call. The range is evaluated once,
    // so next_ advances by one token, not by one move.
    for (const RouteMove &move : ParseRouteMoves(moves_[next_++]))
        MakeRouteMove(move, flight_, course_, canvas_, *this);
    return true;
}

std::string PageDemonstration::Title() const
{
    // Counts the whole route, not the part flown so far, so the title stays the same during the
    // flight.
    return FillIn(
        translate_({Context,
                    "A fast flight from this start: %1 s (no race from here can take under %2 s)"}),
        {std::to_string(TokenSeconds(moves_)), std::to_string(boundSeconds_)});
}

std::string PageDemonstration::VelocityText() const
{
    return FillIn(translate_({Context, "Velocity: %1 m/s at %2°"}),
                  {std::to_string(SpeedReadout(flight_)),
                   std::to_string(CourseAngle(flight_.VelX, flight_.VelY))});
}

std::string PageDemonstration::TimeText() const
{
    return FillIn(translate_({Context, "Time: %1s"}), {std::to_string(ElapsedSeconds(flight_))});
}

std::string PageDemonstration::FuelText() const
{
    return FillIn(translate_({Context, "Fuel: %1"}), {std::to_string(flight_.Fuel)});
}

std::string PageDemonstration::HeadingText() const
{
    return FillIn(translate_({Context, "Heading: %1°"}), {std::to_string(flight_.HeadingDeg)});
}

std::string PageDemonstration::StatusText(bool playing) const
{
    // The end outranks playing: once the route is used up, the argument no longer matters.
    if (Finished())
        return FillIn(translate_({Context, "All seven beams in %1 s, %2 fuel left"}),
                      {std::to_string(ElapsedSeconds(flight_)), std::to_string(flight_.Fuel)});
    return translate_({Context, playing ? "Flying" : "Paused"});
}

std::string PageDemonstration::Text(const char *english) const
{
    for (const SourceText &caption : Captions) {
        // The string_view makes this compare the characters; two bare pointers would compare
        // addresses.
        if (std::string_view(caption.text) == english)
            return translate_(caption);
    }
    return english;
}

void PageDemonstration::ShowExplosionAt(double, double)
{
    // A planned race touches no rock.
}

void PageDemonstration::EraseBeam(int k)
{
    // The qualifier picks the free function; the bare name would find this one-parameter member
    // and not compile.
    astrodrift::EraseBeam(flight_, course_, canvas_, k);
}

} // namespace astrodrift
