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

constexpr int AllBeams = (1 << CourseBeamCount) - 1;

class NoHits final : public HitOperations
{
public:
    void ShowExplosionAt(double, double) override { }
    void EraseBeam(int) override { }
};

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

// Path lengths around the rocks, on a grid of Cell millimetres covering both screens with a
// margin. For every set of beams still standing, Remaining(set) holds at each cell the length
// of the shortest way from there that touches every beam of the set, in any order, without
// entering a rock box.
constexpr double Cell = 0.5;
constexpr double GridLeft = -30, GridTop = -30;
constexpr int GridWidth = 800, GridHeight = 380;
constexpr int GridCells = GridWidth * GridHeight;
constexpr float Unreachable = 1e9f;
constexpr double Touch = 1.5; // how near the beam line a cell must be to touch it, mm

struct Search
{
    Course course;
    std::vector<bool> blocked = std::vector<bool>(GridCells, false);
    std::array<std::vector<int>, CourseBeamCount> touching; // cells that touch beam k + 1
    std::vector<std::vector<float>> remaining; // by mask of broken beams
    double cruise = 6; // mm/s the estimate expects the ship to keep along the way
    double margin = 1; // mm kept clear around each rock box
    double turnWeight = 1; // weight of the velocity change still needed

    static double CellX(int i) { return GridLeft + (i + 0.5) * Cell; }
    static double CellY(int j) { return GridTop + (j + 0.5) * Cell; }

    void Prepare()
    {
        LoadCourse(course);
        for (int j = 0; j < GridHeight; ++j)
            for (int i = 0; i < GridWidth; ++i) {
                const double x = CellX(i), y = CellY(j);
                for (int k = 1; k <= CourseRockCount; ++k)
                    if (course.RockLeft[k] - margin < x && x < course.RockRight[k] + margin
                        && course.RockTop[k] - margin < y && y < course.RockBottom[k] + margin)
                        blocked[j * GridWidth + i] = true;
            }
        for (int k = 1; k <= CourseBeamCount; ++k)
            FindTouching(k);
        remaining.assign(AllBeams + 1, {});
        remaining[AllBeams].assign(GridCells, 0);
        // Fewer beams standing first: each set builds on the sets one beam smaller.
        for (int broken = CourseBeamCount - 1; broken >= 0; --broken) {
            std::vector<int> masks;
            for (int mask = 0; mask < AllBeams; ++mask)
                if (__builtin_popcount(mask) == broken)
                    masks.push_back(mask);
            std::vector<std::thread> workers;
            for (int mask : masks)
                workers.emplace_back([this, mask] { FillRemaining(mask); });
            for (std::thread &worker : workers)
                worker.join();
        }
    }

    void FindTouching(int k)
    {
        const double ax = course.BeamAX[k], ay = course.BeamAY[k];
        const double bx = course.BeamBX[k], by = course.BeamBY[k];
        const double lowX = std::min(ax, bx) - 1, highX = std::max(ax, bx) + 1;
        const double lowY = std::min(ay, by) - 1, highY = std::max(ay, by) + 1;
        for (int j = 0; j < GridHeight; ++j)
            for (int i = 0; i < GridWidth; ++i) {
                const double x = CellX(i), y = CellY(j);
                const int c = j * GridWidth + i;
                if (blocked[c] || !(lowX < x && x < highX && lowY < y && y < highY))
                    continue;
                const double lx = bx - ax, ly = by - ay;
                const double f
                    = std::clamp(((x - ax) * lx + (y - ay) * ly) / (lx * lx + ly * ly), 0.0, 1.0);
                if (std::hypot(x - ax - f * lx, y - ay - f * ly) <= Touch)
                    touching[k - 1].push_back(c);
            }
    }

    // Multi-source shortest paths: touching beam k first leaves the rest of the set to do.
    void FillRemaining(int mask)
    {
        std::vector<float> &d = remaining[mask];
        d.assign(GridCells, Unreachable);
        using Item = std::pair<float, int>;
        std::vector<Item> heap;
        for (int k = 0; k < CourseBeamCount; ++k) {
            if (mask & (1 << k))
                continue;
            const std::vector<float> &after = remaining[mask | (1 << k)];
            for (int c : touching[k])
                if (after[c] < d[c])
                    d[c] = after[c];
        }
        for (int c = 0; c < GridCells; ++c)
            if (d[c] < Unreachable)
                heap.push_back({d[c], c});
        static const int steps[16][2]
            = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},  {1, 1}, {1, -1}, {-1, 1}, {-1, -1},
               {2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
        auto later = [](const Item &a, const Item &b) { return a.first > b.first; };
        std::make_heap(heap.begin(), heap.end(), later);
        while (!heap.empty()) {
            std::pop_heap(heap.begin(), heap.end(), later);
            const auto [dist, c] = heap.back();
            heap.pop_back();
            if (dist > d[c])
                continue;
            const int i = c % GridWidth, j = c / GridWidth;
            for (const auto &s : steps) {
                const int ni = i + s[0], nj = j + s[1];
                if (ni < 0 || nj < 0 || ni >= GridWidth || nj >= GridHeight)
                    continue;
                const int n = nj * GridWidth + ni;
                if (blocked[n])
                    continue;
                // A long step must not cut the corner of a blocked cell.
                const int ci = i + (s[0] > 0) - (s[0] < 0), cj = j + (s[1] > 0) - (s[1] < 0);
                if (blocked[j * GridWidth + ci] || blocked[cj * GridWidth + i]
                    || blocked[cj * GridWidth + ci])
                    continue;
                const float nd = dist + static_cast<float>(Cell * std::hypot(s[0], s[1]));
                if (nd < d[n]) {
                    d[n] = nd;
                    heap.push_back({nd, n});
                    std::push_heap(heap.begin(), heap.end(), later);
                }
            }
        }
    }

    // Seconds still to go: the remaining way at the cruise speed, plus the time the engine
    // needs to turn the present velocity into cruising along the way.
    double Estimate(const Node &n) const
    {
        if (n.mask == AllBeams)
            return 0;
        const int i = static_cast<int>(std::floor((n.x - GridLeft) / Cell));
        const int j = static_cast<int>(std::floor((n.y - GridTop) / Cell));
        if (i < 2 || j < 2 || i >= GridWidth - 2 || j >= GridHeight - 2)
            return 1e6;
        const std::vector<float> &d = remaining[n.mask];
        const int c = j * GridWidth + i;
        const double here = d[c];
        if (here >= Unreachable)
            return 1e6;
        // The way's direction from differences across two cells, falling back to one side
        // where a neighbour is blocked.
        auto at = [&](int di, int dj) { return static_cast<double>(d[c + dj * GridWidth + di]); };
        auto slope = [&](int di, int dj) {
            const double ahead = at(di, dj), behind = at(-di, -dj);
            if (ahead < Unreachable && behind < Unreachable)
                return (ahead - behind) / 2;
            if (ahead < Unreachable)
                return ahead - here;
            if (behind < Unreachable)
                return here - behind;
            return 0.0;
        };
        double gx = -(slope(1, 0) + slope(2, 0) / 2) / 2;
        double gy = -(slope(0, 1) + slope(0, 2) / 2) / 2;
        const double length = std::hypot(gx, gy);
        if (length > 0) {
            gx /= length;
            gy /= length;
        }
        const double change = std::hypot(cruise * gx - n.vx, cruise * gy - n.vy);
        return here / cruise + turnWeight * change / ThrustAcceleration;
    }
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
    Search search;
    search.cruise = cruise;
    search.margin = margin;
    search.turnWeight = turnWeight;
    search.Prepare();
    const std::vector<Start> starts = Starts(startStep);

    std::vector<std::vector<Node>> layers(1);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        Node n {starts[i].entry.PosX, starts[i].entry.PosY, 0, 0, starts[i].entry.HeadingRad, 90, 0,
                StartingFuel,         static_cast<int>(i),  0, 0};
        n.estimate = search.Estimate(n);
        layers[0].push_back(n);
    }

    const int threads = std::max(1u, std::thread::hardware_concurrency());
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
                    AdvanceOneSecond(flight, search.course,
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
                    child.estimate = search.Estimate(child);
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
