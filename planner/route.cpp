/*
 * Checks and creates start positions, and flies routes given as moves or tokens through the game
 * model. Start positions from draws come from NewGame itself, fed with a fixed list of numbers.
 * Replays begin with StartFlightAt, which sets up a new game and then overwrites the position in
 * its first step log entry. Tokens are all parsed before a replay begins, so a bad one throws
 * while nothing has moved.
 */
#include "route.h"

#include "model/number_text.h"
#include "model/random_source.h"
#include "model/route_moves.h"
#include "model/time_step.h"

#include <cmath>
#include <stdexcept>

namespace astrodrift {

namespace {

// Hands out the given numbers in order in place of random ones, then 0.5 for each request after
// they run out, so NewGame can ask for more than the list holds.
class FixedDraws final : public RandomSource
{
public:
    explicit FixedDraws(std::vector<double> draws)
        : draws_(std::move(draws))
    {
    }
    double NextUniform() override { return next_ < draws_.size() ? draws_[next_++] : 0.5; }
    std::size_t Used() const { return next_; }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

// The shortest digits that read back as v, so a position just off an edge (158.0001) shows why.
std::string Figure(double v)
{
    return ShortestNumberText(v);
}

} // namespace

std::string WhyNotAStart(double x, double y)
{
    // Without this test, NaN would fail the comparisons below and be reported as a place off the
    // edges.
    if (!std::isfinite(x) || !std::isfinite(y))
        return "the position is not a number";
    const bool onTopOrBottom = (y == TopEdgeY || y == BottomEdgeY);
    if (onTopOrBottom && x >= EdgeLowX && x <= EdgeHighX)
        return {};
    if (x == LeftEdgeX && y >= EdgeLowY && y <= EdgeHighY)
        return {};
    // A point on both a horizontal edge line and the left one has already been accepted, because x
    // = 5 lies within 3 to 158. So (2, 13) is told about x and (5, 125) about y. The ranges are
    // spelled out in the text and must follow the constants.
    if (onTopOrBottom)
        return "x = " + Figure(x) + " is off the " + (y == TopEdgeY ? "top" : "bottom")
            + " edge, which runs from x = 3 to x = 158";
    if (x == LeftEdgeX)
        return "y = " + Figure(y) + " is off the left edge, which runs from y = 13 to y = 123";
    return "(" + Figure(x) + ", " + Figure(y)
        + ") is on no start edge: a game starts at y = 13 (top), y = 120 (bottom) or x = 5 (left)";
}

std::optional<StartPoint> StartFromDraws(const std::vector<double> &draws, std::string &why)
{
    for (double d : draws) {
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(d >= 0 && d < 1)) {
            why = "each draw must lie in 0 <= r < 1, not " + Figure(d);
            return std::nullopt;
        }
    }
    // The draws are compared in single precision, as NewGame compares them.
    const std::size_t needed = draws.empty() ? 2 : (static_cast<float>(draws[0]) < 0.3f ? 2 : 3);
    // The cast matters at exactly 0.3: as a double it is slightly below 0.3f and would ask for two
    // draws, but as a float it equals 0.3f and asks for three.
    if (draws.size() != needed) {
        why = needed == 2 ? "a first draw below 0.3 starts on the top edge and takes two draws"
                          : "a first draw of 0.3 or more takes three draws";
        if (draws.empty())
            why = "no draws given";
        return std::nullopt;
    }
    FlightState flight;
    Course course;
    FixedDraws random(draws);
    NewGame(flight, course, random);
    return StartPoint {flight.StepLog[1].PosX, flight.StepLog[1].PosY};
}

std::vector<StartPoint> ThirtyStarts()
{
    std::vector<StartPoint> starts;
    std::string why;
    for (const std::vector<double> &edge :
         std::vector<std::vector<double>> {{0.1}, {0.5, 0.3}, {0.5, 0.8}})
        for (int i = 0; i < 10; ++i) {
            std::vector<double> draws = edge;
            draws.push_back((i + 0.5) / 10);
            // Dereferencing needs no check: 0.1 with one more draw makes two, and 0.5 with two
            // more makes three, as StartFromDraws requires. The last draw runs from 0.05 to 0.95.
            starts.push_back(*StartFromDraws(draws, why));
        }
    return starts;
}

void StartFlightAt(FlightState &flight, Course &course, StartPoint start)
{
    // These draws only have to be valid, since the position they give is replaced. The start is
    // not checked here; PlanRace checks its own beforehand.
    FixedDraws random({0.1, 0.5});
    NewGame(flight, course, random);
    flight.StepLog[1].PosX = start.x;
    flight.StepLog[1].PosY = start.y;
}

std::vector<RouteMove> ParseRouteTokens(const std::vector<std::string> &tokens)
{
    std::vector<RouteMove> moves;
    moves.reserve(tokens.size());
    for (const std::string &token : tokens) {
        const std::vector<RouteMove> one = ParseRouteMoves(token);
        // Text holding two moves, or none, is refused, so moves and tokens pair up by index.
        if (one.size() != 1)
            throw std::invalid_argument("not one route move: " + token);
        moves.push_back(one.front());
    }
    return moves;
}

void FlyToken(const std::string &token, FlightState &flight, const Course &course)
{
    NoHits hits;
    FlyRouteMove(ParseRouteTokens({token}).front(), flight, course, hits);
}

RaceOutcome FlyTokens(StartPoint start, const std::vector<std::string> &tokens)
{
    NoHits hits;
    return ReplayRoute(start, ParseRouteTokens(tokens), hits);
}

RaceOutcome ReplayRoute(StartPoint start, const std::vector<RouteMove> &moves, HitOperations &hits)
{
    FlightState flight;
    Course course;
    StartFlightAt(flight, course, start);
    RaceOutcome outcome;
    // A refused move is counted and the flight goes on with the next one. Once the race is over
    // nothing more is flown: a turn, a thrust and a coast left over add 2 to secondsLeft.
    for (const RouteMove &move : moves) {
        if (flight.Crashed || flight.BeamsBroken == CourseBeamCount)
            outcome.secondsLeft += IsTimed(move);
        else if (!FlyRouteMove(move, flight, course, hits))
            ++outcome.refused;
    }
    outcome.crashed = flight.Crashed;
    outcome.beamsBroken = flight.BeamsBroken;
    outcome.seconds = ElapsedSeconds(flight);
    outcome.fuel = flight.Fuel;
    return outcome;
}

int TokenSeconds(const std::vector<std::string> &tokens)
{
    // Nothing is flown, so seconds after a crash or a finished race count as well.
    int seconds = 0;
    for (const RouteMove &move : ParseRouteTokens(tokens))
        seconds += IsTimed(move);
    return seconds;
}

} // namespace astrodrift
