// Searches for a fast clean route through all seven beams, for the end-to-end test and the
// help page's record time. Not part of the test suite: build the route_search target and run
//   route_search [width] [headingStep] [cruise] [startStep] [margin] [turnWeight]
// It prints the route as start draws and move tokens, ready for tests/support/routes.h.
// The record route came from `route_search 150000 5 5.5 1 0.5 0.2`, about a minute and a half
// on 15 cores; a build with other compiler flags may find another route of the same time.
// `route_search 300000 10 5 2 0.5 0.25` finds a 72-second route, but one that never coasts.
//
// A beam search over whole seconds: each state is expanded by a coast and by a thrust at
// every heading that is a multiple of headingStep degrees, each move is flown through the
// model's own AdvanceOneSecond (so the route replays exactly), crashes are dropped, states
// that land in the same cell of position, velocity and broken beams are merged, and the best
// `width` states go on to the next second. States are ranked by an estimate of the seconds
// still needed: the shortest way round the rock boxes (widened by margin mm) that touches
// every standing beam, at cruise mm/s, plus turnWeight times the seconds of thrust needed to
// turn the present velocity into cruising along that way. startStep is the spacing of the
// start draws tried, in hundredths.

#include "model/course.h"
#include "model/flight_state.h"
#include "model/time_step.h"
#include "tests/support/scripted_random.h"
#include "way_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace astrodrift {
namespace {

constexpr int AllBeams = WayMap::AllBeams;

struct Node
{
    double x, y, vx, vy;
    double headingRad;
    int headingDeg;
    int mask; // bit k - 1 set once beam k is broken
    int fuel;
    int parent; // index in the previous layer, -1 for a start
    int move; // -1 coast, otherwise the heading of a thrust
    double estimate;
};

struct Start
{
    std::vector<double> draws;
    StepEntry entry;
};

std::vector<Start> Starts(int step)
{
    std::vector<Start> starts;
    // First draws choosing the edge: top, bottom, left.
    const std::vector<std::vector<double>> edges = {{0.1}, {0.5, 0.3}, {0.5, 0.8}};
    for (const auto &edge : edges)
        for (int i = 0; i < 100; i += step) {
            std::vector<double> draws = edge;
            draws.push_back(i / 100.0);
            FlightState flight;
            Course course;
            ScriptedRandom random(draws);
            NewGame(flight, course, random);
            starts.push_back({draws, flight.StepLog[1]});
        }
    return starts;
}

std::int64_t CellKey(const Node &n)
{
    auto cell = [](double v, double size) {
        return static_cast<std::int64_t>(std::floor(v / size)) & 0xFFF;
    };
    return (static_cast<std::int64_t>(n.mask) << 48) | (cell(n.x, 0.5) << 36)
        | (cell(n.y, 0.5) << 24) | (cell(n.vx, 0.25) << 12) | cell(n.vy, 0.25);
}

int Run(int width, int headingStep, double cruise, int startStep, double margin, double turnWeight)
{
    const int threads = std::max(1u, std::thread::hardware_concurrency());
    WayMap map;
    map.cruise = cruise;
    map.margin = margin;
    map.turnWeight = turnWeight;
    map.Prepare(threads);
    Course course;
    LoadCourse(course);
    auto estimate = [&](const Node &n) { return map.Estimate(n.x, n.y, n.vx, n.vy, n.mask); };
    const std::vector<Start> starts = Starts(startStep);

    std::vector<std::vector<Node>> layers(1);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        Node n {starts[i].entry.PosX, starts[i].entry.PosY, 0, 0, starts[i].entry.HeadingRad, 90, 0,
                StartingFuel,         static_cast<int>(i),  0, 0};
        n.estimate = estimate(n);
        layers[0].push_back(n);
    }

    for (int second = 1; second < 200; ++second) {
        const std::vector<Node> &parents = layers.back();
        struct Part
        {
            std::unordered_map<std::int64_t, Node> cells;
            std::optional<Node> done;
        };
        std::vector<Part> parts(threads);
        auto better = [](const Node &a, const Node &b) {
            return a.estimate < b.estimate || (a.estimate == b.estimate && a.fuel > b.fuel);
        };
        auto expand = [&](int part) {
            FlightState flight;
            NoHits hits;
            Part &out = parts[part];
            for (std::size_t p = part; p < parents.size(); p += threads) {
                const Node &parent = parents[p];
                for (int move = -1; move < 360; move += (move < 0 ? 1 : headingStep)) {
                    if (move >= 0 && parent.fuel == 0)
                        break;
                    flight.StepIndex = 1;
                    flight.VelX = parent.vx;
                    flight.VelY = parent.vy;
                    flight.Crashed = false;
                    flight.BeamsBroken = 0;
                    for (int k = 1; k <= CourseBeamCount; ++k) {
                        flight.BeamActive[k] = !(parent.mask & (1 << (k - 1)));
                        flight.BeamsBroken += !flight.BeamActive[k];
                    }
                    flight.HeadingDeg = parent.headingDeg;
                    flight.StepLog[1] = {parent.x, parent.y, parent.headingRad, move >= 0};
                    if (move >= 0 && move != parent.headingDeg)
                        SetHeading(flight, move);
                    AdvanceOneSecond(flight, course,
                                     move >= 0 ? ThrustAcceleration : CoastAcceleration, hits);
                    if (flight.Crashed)
                        continue;
                    Node child {flight.StepLog[2].PosX,
                                flight.StepLog[2].PosY,
                                flight.VelX,
                                flight.VelY,
                                flight.StepLog[2].HeadingRad,
                                flight.HeadingDeg,
                                0,
                                parent.fuel - (move >= 0),
                                static_cast<int>(p),
                                move,
                                0};
                    for (int k = 1; k <= CourseBeamCount; ++k)
                        if (!flight.BeamActive[k])
                            child.mask |= 1 << (k - 1);
                    if (child.mask == AllBeams) {
                        if (!out.done || child.fuel > out.done->fuel)
                            out.done = child;
                        continue;
                    }
                    child.estimate = estimate(child);
                    auto [it, inserted] = out.cells.try_emplace(CellKey(child), child);
                    if (!inserted && better(child, it->second))
                        it->second = child;
                }
            }
        };
        std::vector<std::thread> workers;
        for (int part = 1; part < threads; ++part)
            workers.emplace_back(expand, part);
        expand(0);
        for (std::thread &worker : workers)
            worker.join();
        std::optional<Node> done;
        std::unordered_map<std::int64_t, Node> cells;
        for (Part &part : parts) {
            if (part.done && (!done || part.done->fuel > done->fuel))
                done = part.done;
            for (const auto &[key, node] : part.cells) {
                auto [it, inserted] = cells.try_emplace(key, node);
                if (!inserted && better(node, it->second))
                    it->second = node;
            }
        }
        const bool finished = done.has_value();
        std::vector<Node> next;
        if (finished) {
            next.push_back(*done);
        } else {
            next.reserve(cells.size());
            for (const auto &[key, node] : cells)
                next.push_back(node);
            const std::size_t keep = std::min<std::size_t>(width, next.size());
            std::partial_sort(next.begin(), next.begin() + keep, next.end(), better);
            next.resize(keep);
        }
        layers.push_back(std::move(next));
        if (layers.back().empty())
            return 1;
        const Node &lead = layers.back().front();
        std::fprintf(stderr,
                     "second %d: %zu states, lead at (%.1f, %.1f) moving (%.2f, %.2f), "
                     "beams %02x, estimate %.1f\n",
                     second, layers.back().size(), lead.x, lead.y, lead.vx, lead.vy, lead.mask,
                     lead.estimate);
        if (finished)
            break;
    }
    if (layers.back().front().mask != AllBeams)
        return 1;

    // Walk back to the start and print the moves.
    std::vector<int> moves;
    int index = 0;
    for (int layer = static_cast<int>(layers.size()) - 1; layer > 0; --layer) {
        const Node &n = layers[layer][index];
        moves.push_back(n.move);
        index = n.parent;
    }
    std::reverse(moves.begin(), moves.end());
    const Start &start = starts[layers[0][index].parent];
    std::printf("seconds %zu fuel %d\ndraws", moves.size(), layers.back().front().fuel);
    for (double d : start.draws)
        std::printf(" %.2f", d);
    // A change of 15 or 30 degrees is written as turns, any other as a typed heading.
    std::printf("\nmoves");
    int heading = 90;
    for (int m : moves) {
        if (m >= 0 && m != heading) {
            const int clockwise = (m - heading + 360) % 360;
            if (clockwise == 15 || clockwise == 30)
                std::printf(clockwise == 15 ? " R" : " R R");
            else if (clockwise == 345 || clockwise == 330)
                std::printf(clockwise == 345 ? " L" : " L L");
            else
                std::printf(" H%d", m);
            heading = m;
        }
        std::printf(m >= 0 ? " T" : " C");
    }
    std::printf("\n");
    return 0;
}

} // namespace
} // namespace astrodrift

int main(int argc, char **argv)
{
    const int width = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int headingStep = argc > 2 ? std::atoi(argv[2]) : 10;
    const double cruise = argc > 3 ? std::atof(argv[3]) : 5;
    const int startStep = argc > 4 ? std::atoi(argv[4]) : 5;
    const double margin = argc > 5 ? std::atof(argv[5]) : 0.5;
    const double turnWeight = argc > 6 ? std::atof(argv[6]) : 0.3;
    return astrodrift::Run(width, headingStep, cruise, startStep, margin, turnWeight);
}
