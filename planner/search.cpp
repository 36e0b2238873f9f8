#include "search.h"

#include "model/time_step.h"
#include "route.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace astrodrift {

namespace {

// A layer is sorted and cut before it is stored and not reordered afterwards, which keeps parent
// indices valid. The start has parent -1.
struct Node
{
    ShipState state;
    int parent; // index in the previous layer
    int move;
    double estimate;
};

// Packs the beam mask above bit 48 and four 12-bit cell numbers below it. Rounding down keeps
// values on either side of zero in separate cells: with size 2, 5 falls in cell 2 and -1 in cell
// -1, stored as 4095. Cells 4096 apart share a number. Heading and fuel are not in the key, so
// states differing only in those compete for one place.
std::int64_t CellKey(const ShipState &s, const BeamSearchSettings &settings)
{
    auto cell = [](double v, double size) {
        return static_cast<std::int64_t>(std::floor(v / size)) & 0xFFF;
    };
    return (static_cast<std::int64_t>(s.mask) << 48) | (cell(s.x, settings.positionCell) << 36)
        | (cell(s.y, settings.positionCell) << 24) | (cell(s.vx, settings.velocityCell) << 12)
        | cell(s.vy, settings.velocityCell);
}

// Decides both which state holds a cell and which states survive the width cut.
bool Better(const Node &a, const Node &b)
{
    return a.estimate < b.estimate || (a.estimate == b.estimate && a.state.fuel > b.state.fuel);
}

} // namespace

ShipState StartState(StartPoint start)
{
    FlightState flight;
    Course course;
    StartFlightAt(flight, course, start);
    // Velocity and mask are not set here and keep the defaults of ShipState.
    ShipState s;
    s.x = flight.StepLog[1].PosX;
    s.y = flight.StepLog[1].PosY;
    s.headingRad = flight.StepLog[1].HeadingRad;
    s.headingDeg = flight.HeadingDeg;
    s.fuel = flight.Fuel;
    return s;
}

Stepper::Stepper()
{
    LoadCourse(course_);
    flight_.BeamActive.Fill(true);
}

// Rebuilds a game from the state, flies one second and reads the result back. On false, next is
// left untouched. flight_ is scratch space overwritten by each call, so one Stepper can serve
// unrelated states in turn.
bool Stepper::Step(const ShipState &from, int move, ShipState &next)
{
    // The state always goes in log entry 1 and the result is read from entry 2, so the log does
    // not grow with the length of the race.
    flight_.StepIndex = 1;
    flight_.VelX = from.vx;
    flight_.VelY = from.vy;
    flight_.Fuel = from.fuel;
    flight_.Crashed = false;
    flight_.BeamsBroken = 0;
    for (int k = 1; k <= CourseBeamCount; ++k) {
        // Beam k is bit k - 1: mask 101 means beams 1 and 3 are broken, and BeamsBroken becomes 2.
        flight_.BeamActive[k] = !(from.mask & (1 << (k - 1)));
        flight_.BeamsBroken += !flight_.BeamActive[k];
    }
    flight_.HeadingDeg = from.headingDeg;
    flight_.StepLog[1] = {from.x, from.y, from.headingRad, false};
    NoHits hits;
    using Kind = RouteMove::Kind;
    // A turn is flown only when the heading changes, and it shares the second of the thrust that
    // follows.
    if (move != CoastMove && move != from.headingDeg
        && !FlyRouteMove({Kind::Heading, move}, flight_, course_, hits))
        return false;
    if (!FlyRouteMove({move != CoastMove ? Kind::Thrust : Kind::Coast}, flight_, course_, hits)
        || flight_.Crashed)
        return false;
    next.x = flight_.StepLog[2].PosX;
    next.y = flight_.StepLog[2].PosY;
    next.vx = flight_.VelX;
    next.vy = flight_.VelY;
    next.headingRad = flight_.StepLog[2].HeadingRad;
    next.headingDeg = flight_.HeadingDeg;
    next.fuel = flight_.Fuel;
    next.mask = 0;
    for (int k = 1; k <= CourseBeamCount; ++k)
        if (!flight_.BeamActive[k])
            next.mask |= 1 << (k - 1);
    return true;
}

std::optional<FoundRoute> BeamSearch(const ShipState &start, const BeamSearchSettings &settings,
                                     const StateEstimate &estimate, const MoveChoice &choose)
{
    Stepper stepper;
    std::vector<std::vector<Node>> layers(1);
    layers[0].push_back({start, -1, 0, estimate(start, 0)});
    std::vector<int> moves;
    std::unordered_map<std::int64_t, int> cells;
    for (int second = 1; second <= settings.maxSeconds; ++second) {
        if (settings.stop != nullptr && settings.stop->load())
            return std::nullopt;
        const std::vector<Node> &parents = layers.back();
        std::vector<Node> children;
        cells.clear();
        std::optional<Node> done;
        for (std::size_t p = 0; p < parents.size(); ++p) {
            moves.clear();
            choose(parents[p].state, second - 1, moves);
            for (int move : moves) {
                Node child {{}, static_cast<int>(p), move, 0};
                if (!stepper.Step(parents[p].state, move, child.state))
                    continue;
                if (child.state.mask == AllBeamsMask) {
                    if (!done || child.state.fuel > done->state.fuel)
                        done = child;
                    continue;
                }
                child.estimate = estimate(child.state, second);
                const auto [it, inserted] = cells.try_emplace(CellKey(child.state, settings),
                                                              static_cast<int>(children.size()));
                if (inserted)
                    children.push_back(child);
                else if (Better(child, children[it->second]))
                    children[it->second] = child;
            }
        }
        if (done) {
            FoundRoute route;
            route.fuel = done->state.fuel;
            route.moves.push_back(done->move);
            int index = done->parent;
            for (int layer = static_cast<int>(layers.size()) - 1; layer > 0; --layer) {
                route.moves.push_back(layers[layer][index].move);
                index = layers[layer][index].parent;
            }
            std::reverse(route.moves.begin(), route.moves.end());
            return route;
        }
        if (children.empty())
            return std::nullopt;
        const std::size_t keep = std::min<std::size_t>(settings.width, children.size());
        std::partial_sort(children.begin(), children.begin() + keep, children.end(), Better);
        children.resize(keep);
        layers.push_back(std::move(children));
    }
    return std::nullopt;
}

std::vector<std::string> MovesToTokens(const std::vector<int> &moves)
{
    using Kind = RouteMove::Kind;
    std::vector<RouteMove> route;
    int heading = 90;
    for (int m : moves) {
        if (m != CoastMove && m != heading) {
            // The clockwise angle, from 0 to 359: from 350 to 5 is 15, one clockwise turn, and
            // from 90 to 60 is 330, two counterclockwise turns. Other angles become a single
            // heading move.
            const int clockwise = (m - heading + 360) % 360;
            if (clockwise == 15 || clockwise == 30)
                route.insert(route.end(), clockwise / 15, {Kind::TurnClockwise});
            else if (clockwise == 345 || clockwise == 330)
                route.insert(route.end(), (360 - clockwise) / 15, {Kind::TurnCounterClockwise});
            else
                route.push_back({Kind::Heading, m});
            heading = m;
        }
        route.push_back({m != CoastMove ? Kind::Thrust : Kind::Coast});
    }
    std::vector<std::string> tokens;
    for (const RouteMove &move : route)
        tokens.push_back(RouteMoveToken(move));
    return tokens;
}

std::vector<int> SearchMoves(const std::vector<RouteMove> &route)
{
    // Turns add no entry; they only change the heading recorded by the next thrust. A turn, a
    // coast and a thrust give a coast and then the new heading, and turns after the last thrust
    // disappear.
    std::vector<int> moves;
    int heading = 90;
    for (const RouteMove &move : route) {
        switch (move.kind) {
        case RouteMove::Kind::Thrust:
            moves.push_back(heading);
            break;
        case RouteMove::Kind::Coast:
            moves.push_back(CoastMove);
            break;
        case RouteMove::Kind::TurnClockwise:
            heading = (heading + 15) % 360;
            break;
        case RouteMove::Kind::TurnCounterClockwise:
            // Adding 345 instead of subtracting 15 keeps the heading from going negative: 0
            // becomes 345.
            heading = (heading + 345) % 360;
            break;
        case RouteMove::Kind::Heading:
            heading = move.heading;
            break;
        }
    }
    return moves;
}

std::vector<int> TokensToMoves(const std::vector<std::string> &tokens)
{
    return SearchMoves(ParseRouteTokens(tokens));
}

std::vector<ShipState> Trajectory(const ShipState &start, const std::vector<int> &moves)
{
    Stepper stepper;
    std::vector<ShipState> states {start};
    for (int move : moves) {
        ShipState next;
        // Stops at the first move refused or ending in a crash, so the result holds the start plus
        // one state for each move flown.
        if (!stepper.Step(states.back(), move, next))
            break;
        states.push_back(next);
    }
    return states;
}

} // namespace astrodrift
