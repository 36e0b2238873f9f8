#include "route.h"

#include "model/route_moves.h"
#include "model/time_step.h"

#include <stdexcept>

namespace astrodrift {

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
    for (const RouteMove &move : moves) {
        if (RaceIsOver(flight))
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
