#pragma once

// Flies a planned race the way the window's tests fly the record route, independently of the
// planner's own replay: a new game from scripted draws, moved to the start, then every token
// through the route helpers of tests/support.

#include "model/course.h"
#include "model/flight_state.h"
#include "planner/route.h"
#include "tests/model/recording_hits.h"
#include "tests/support/routes.h"
#include "tests/support/scripted_random.h"

#include <ostream>
#include <string>
#include <vector>

namespace astrodrift {

inline void PrintTo(const StartPoint &start, std::ostream *out)
{
    *out << "(" << start.x << ", " << start.y << ")";
}

struct Replay
{
    int seconds = 0;
    int fuel = 0;
    int explosions = 0;
    int beamsBroken = 0;
    bool crashed = false;
    int secondsAfterLastBeam = 0; // moves flown once every beam was down
};

inline Replay ReplayRace(StartPoint start, const std::vector<std::string> &tokens)
{
    std::string moves;
    for (const std::string &token : tokens)
        moves += token + " ";
    FlightState flight;
    Course course;
    ScriptedRandom random({0.1, 0.5});
    NewGame(flight, course, random);
    flight.StepLog[1].PosX = start.x;
    flight.StepLog[1].PosY = start.y;
    RecordingHits hits;
    Replay replay;
    for (const RouteMove &move : ParseRouteMoves(moves)) {
        const bool timed
            = move.kind == RouteMove::Kind::Thrust || move.kind == RouteMove::Kind::Coast;
        if (timed && flight.BeamsBroken == CourseBeamCount)
            ++replay.secondsAfterLastBeam;
        FlyRouteMove(move, flight, course, hits);
    }
    replay.seconds = ElapsedSeconds(flight);
    replay.fuel = flight.Fuel;
    replay.explosions = hits.Explosions();
    replay.beamsBroken = flight.BeamsBroken;
    replay.crashed = flight.Crashed;
    return replay;
}

// Splits a table entry's moves.
inline std::vector<std::string> Tokens(const std::string &moves)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < moves.size()) {
        const std::size_t end = std::min(moves.find(' ', i), moves.size());
        if (end > i)
            tokens.push_back(moves.substr(i, end - i));
        i = end + 1;
    }
    return tokens;
}

} // namespace astrodrift
