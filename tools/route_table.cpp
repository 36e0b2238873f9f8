// Builds the planner's route table, planner/route_table.cpp: a wide beam search from every start
// of a grid along the three edges, then a local repair that tries each entry's neighbours' routes
// from its own start and keeps whichever is faster. Built only on request:
//   cmake --build <dir> --target route_table
//   route_table OUTPUT [width] [edgeStarts] [leftStarts] [threads] [repairWidth] [limit]
//   route_table --compare [width] [threads]
// edgeStarts are the grid's starts on the top and on the bottom edge, leftStarts those on the
// left edge; repair rounds start only while fewer than limit seconds have passed.
// The table built into the planner seeds the new one (its routes stand where the search does
// no better), so each run can only improve it; width 0 skips the wide search and only repairs.
// The checked-in table came from `route_table planner/route_table.cpp 2000 32 24 8 1000 380` in a
// release build, seeded with the record route: the way map in 5 s, the wide search from the 88
// grid starts by 175 s, then ten repair rounds, 382 s in all on 8 threads. The last rounds still
// improved entries, so a further run with width 0 (repair only) makes it better still.
// `route_table --compare 2000` runs the wide search alone from the benchmark's 30 starts and
// prints it beside the planner's time there (72 s on 8 threads).
//
// The search's estimate of the seconds still needed is the one the record route was found with:
// the shortest way round the rock boxes (widened by a margin) that touches every standing beam,
// at a cruising speed, plus a weight times the seconds of thrust needed to turn the present
// velocity into cruising along that way.

#include "planner/route_table.h"

#include "model/course.h"
#include "model/flight_state.h"
#include "model/time_step.h"
#include "planner/planner.h"
#include "planner/route.h"
#include "planner/search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace astrodrift {
namespace {

constexpr double Cell = 0.5;
constexpr double GridLeft = -30, GridTop = -30;
constexpr int GridWidth = 800, GridHeight = 380;
constexpr int GridCells = GridWidth * GridHeight;
constexpr float Unreachable = 1e9f;
constexpr double Touch = 1.5; // how near the beam line a cell must be to touch it, mm

// For every set of beams still standing, the length at each cell of the shortest way from there
// that touches every beam of the set, in any order, without entering a widened rock box.
struct WayMap
{
    Course course;
    std::vector<bool> blocked = std::vector<bool>(GridCells, false);
    std::array<std::vector<int>, CourseBeamCount> touching;
    std::vector<std::vector<float>> remaining; // by mask of broken beams
    double cruise = 5.5;
    double margin = 0.5;
    double turnWeight = 0.2;

    static double CellX(int i) { return GridLeft + (i + 0.5) * Cell; }
    static double CellY(int j) { return GridTop + (j + 0.5) * Cell; }

    void Prepare(int threads)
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
        remaining.assign(AllBeamsMask + 1, {});
        remaining[AllBeamsMask].assign(GridCells, 0);
        // Fewer beams standing first: each set builds on the sets one beam smaller.
        for (int broken = CourseBeamCount - 1; broken >= 0; --broken) {
            std::vector<int> masks;
            for (int mask = 0; mask < AllBeamsMask; ++mask)
                if (__builtin_popcount(mask) == broken)
                    masks.push_back(mask);
            std::atomic<std::size_t> next {0};
            std::vector<std::thread> workers;
            for (int t = 0; t < threads; ++t)
                workers.emplace_back([&] {
                    for (std::size_t m; (m = next++) < masks.size();)
                        FillRemaining(masks[m]);
                });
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

    double Estimate(const ShipState &n) const
    {
        if (n.mask == AllBeamsMask)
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

struct Entry
{
    StartPoint start;
    std::vector<int> moves; // empty until found
    int fuel = 0;
};

std::vector<StartPoint> GridStarts(int topBottom, int left)
{
    std::vector<StartPoint> starts;
    std::string why;
    // The draws NewGame turns into each edge's positions: top, bottom, left.
    for (const std::vector<double> &edge :
         std::vector<std::vector<double>> {{0.1}, {0.5, 0.3}, {0.5, 0.8}}) {
        const int n = edge.size() == 2 && edge[1] > 0.6 ? left : topBottom;
        for (int i = 0; i < n; ++i) {
            std::vector<double> draws = edge;
            // Spread over [0, 1), the last start just inside the far end of the edge.
            draws.push_back(std::min(0.9999, static_cast<double>(i) / (n - 1)));
            starts.push_back(*StartFromDraws(draws, why));
        }
    }
    return starts;
}

bool Faster(const std::vector<int> &moves, int fuel, const Entry &entry)
{
    return entry.moves.empty() || moves.size() < entry.moves.size()
        || (moves.size() == entry.moves.size() && fuel > entry.fuel);
}

int Run(const char *output, int width, int topBottom, int left, int threads, int repairWidth,
        double limitSeconds)
{
    const auto began = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    WayMap map;
    map.Prepare(threads);
    std::fprintf(stderr, "way map ready after %.0f s\n", elapsed());

    std::vector<Entry> entries;
    for (StartPoint s : GridStarts(topBottom, left))
        entries.push_back({s, {}, 0});
    // The table this tool last wrote (built into the planner) seeds the new one: its starts join
    // the grid, and its routes stand wherever the new search does no better.
    std::vector<Entry> previous;
    for (const TableRoute &route : RouteTable()) {
        std::vector<std::string> tokens;
        for (const char *p = route.moves; *p;) {
            while (*p == ' ')
                ++p;
            const char *end = p;
            while (*end && *end != ' ')
                ++end;
            if (end > p)
                tokens.emplace_back(p, end);
            p = end;
        }
        previous.push_back({{route.x, route.y}, TokensToMoves(tokens), route.fuel});
        const bool known = std::any_of(entries.begin(), entries.end(), [&](const Entry &e) {
            return e.start.x == route.x && e.start.y == route.y;
        });
        if (!known)
            entries.push_back({{route.x, route.y}, {}, 0});
    }
    // Along each edge in order, so that neighbours in the list are neighbours on the edge.
    auto edge = [](StartPoint s) { return s.y == TopEdgeY ? 0 : s.y == BottomEdgeY ? 1 : 2; };
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        const int ea = edge(a.start), eb = edge(b.start);
        return ea != eb ? ea < eb : (ea == 2 ? a.start.y < b.start.y : a.start.x < b.start.x);
    });
    std::mutex lock;
    auto parallel = [&](auto work) {
        std::atomic<std::size_t> next {0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (std::size_t e; (e = next++) < entries.size();)
                    work(e);
            });
        for (std::thread &worker : workers)
            worker.join();
    };

    parallel([&](std::size_t e) {
        for (const Entry &old : previous)
            if (old.start.x == entries[e].start.x && old.start.y == entries[e].start.y)
                entries[e] = old;
        if (width == 0)
            return;
        BeamSearchSettings settings;
        settings.width = width;
        const StateEstimate estimate = [&](const ShipState &s, int) { return map.Estimate(s); };
        const MoveChoice choose = [](const ShipState &s, int, std::vector<int> &moves) {
            moves.push_back(CoastMove);
            if (s.fuel > 0)
                for (int h = 0; h < 360; h += 5)
                    moves.push_back(h);
        };
        const auto found = BeamSearch(StartState(entries[e].start), settings, estimate, choose);
        std::lock_guard<std::mutex> guard(lock);
        if (found && Faster(found->moves, found->fuel, entries[e])) {
            entries[e].moves = found->moves;
            entries[e].fuel = found->fuel;
        }
        std::fprintf(stderr, "start (%.3f, %.3f): %zu s after %.0f s\n", entries[e].start.x,
                     entries[e].start.y, found ? found->moves.size() : 0, elapsed());
    });

    // Written after the search and after every repair round, so a run cut short keeps its work.
    auto write = [&] {
        std::FILE *out = std::fopen(output, "w");
        if (!out)
            return false;
        std::fprintf(out,
                     "// Written by tools/route_table.cpp; rebuild it with that tool rather than "
                     "by hand.\n// clang-format off\n#include \"route_table.h\"\n\nnamespace "
                     "astrodrift {\n\n"
                     "namespace {\n\nconst TableRoute Routes[] = {\n");
        for (const Entry &entry : entries) {
            if (entry.moves.empty())
                continue;
            std::string moves;
            for (const std::string &token : MovesToTokens(entry.moves))
                moves += (moves.empty() ? "" : " ") + token;
            std::fprintf(out, "    {%.9g, %.9g, %zu, %d,\n     \"%s\"},\n", entry.start.x,
                         entry.start.y, entry.moves.size(), entry.fuel, moves.c_str());
        }
        std::fprintf(out,
                     "};\n\n} // namespace\n\nstd::span<const TableRoute> RouteTable()\n{\n"
                     "    return Routes;\n}\n\n} // namespace astrodrift\n");
        std::fclose(out);
        std::fprintf(stderr, "table written after %.0f s\n", elapsed());
        return true;
    };
    if (!write())
        return 2;

    // Neighbours' routes, followed from each start, until no entry improves; after the first
    // round only the neighbours of an entry that improved are tried again, so a good route
    // spreads along its edge as far as it keeps helping.
    std::vector<bool> changed(entries.size(), true);
    for (int round = 0; round < 60 && elapsed() < limitSeconds; ++round) {
        std::vector<Entry> before = entries;
        std::vector<bool> changedBefore = changed;
        changed.assign(entries.size(), false);
        std::atomic<int> improved {0};
        parallel([&](std::size_t e) {
            FollowSettings settings;
            settings.width = repairWidth;
            for (std::size_t n : {e - 1, e + 1}) {
                if (n >= before.size() || before[n].moves.empty() || !changedBefore[n]
                    || edge(before[n].start) != edge(before[e].start))
                    continue;
                const auto found
                    = FollowRoute(before[e].start, before[n].start, before[n].moves, settings);
                std::lock_guard<std::mutex> guard(lock);
                if (found && Faster(found->moves, found->fuel, entries[e])) {
                    entries[e].moves = found->moves;
                    entries[e].fuel = found->fuel;
                    changed[e] = true;
                    ++improved;
                }
            }
        });
        std::fprintf(stderr, "repair round %d: %d improved after %.0f s\n", round + 1,
                     improved.load(), elapsed());
        if (improved == 0)
            break;
        if (!write())
            return 2;
    }

    std::fprintf(stderr, "done after %.0f s\n", elapsed());
    return 0;
}

// The wide search alone from each of the 30 benchmark starts (the middle of each tenth of each
// edge), beside what the planner finds there: how near the planner comes to the offline search.
int Compare(int width, int threads)
{
    WayMap map;
    map.Prepare(threads);
    std::vector<StartPoint> starts;
    std::string why;
    for (const std::vector<double> &edge :
         std::vector<std::vector<double>> {{0.1}, {0.5, 0.3}, {0.5, 0.8}})
        for (int i = 0; i < 10; ++i) {
            std::vector<double> draws = edge;
            draws.push_back((i + 0.5) / 10);
            starts.push_back(*StartFromDraws(draws, why));
        }
    std::vector<int> wide(starts.size(), 0);
    std::atomic<std::size_t> next {0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (std::size_t e; (e = next++) < starts.size();) {
                BeamSearchSettings settings;
                settings.width = width;
                const StateEstimate estimate
                    = [&](const ShipState &s, int) { return map.Estimate(s); };
                const MoveChoice choose = [](const ShipState &s, int, std::vector<int> &moves) {
                    moves.push_back(CoastMove);
                    if (s.fuel > 0)
                        for (int h = 0; h < 360; h += 5)
                            moves.push_back(h);
                };
                const auto found = BeamSearch(StartState(starts[e]), settings, estimate, choose);
                wide[e] = found ? static_cast<int>(found->moves.size()) : 0;
            }
        });
    for (std::thread &worker : workers)
        worker.join();
    std::printf("%-18s %6s %8s\n", "start", "wide s", "planner");
    for (std::size_t e = 0; e < starts.size(); ++e)
        std::printf("(%7.3f, %7.3f) %6d %8d\n", starts[e].x, starts[e].y, wide[e],
                    PlanRace(starts[e]).seconds);
    return 0;
}

} // namespace
} // namespace astrodrift

int main(int argc, char **argv)
{
    if (argc >= 2 && std::string(argv[1]) == "--compare")
        return astrodrift::Compare(argc > 2 ? std::atoi(argv[2]) : 4000,
                                   argc > 3 ? std::atoi(argv[3]) : 8);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: route_table OUTPUT [width] [topBottomStarts] [leftStarts] "
                     "[threads] [repairWidth] [limitSeconds]\n");
        return 2;
    }
    const int width = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int topBottom = argc > 3 ? std::atoi(argv[3]) : 32;
    const int left = argc > 4 ? std::atoi(argv[4]) : 24;
    const int threads = argc > 5 ? std::atoi(argv[5]) : 8;
    const int repairWidth = argc > 6 ? std::atoi(argv[6]) : 1000;
    const double limitSeconds = argc > 7 ? std::atof(argv[7]) : 900;
    return astrodrift::Run(argv[1], width, topBottom, left, threads, repairWidth, limitSeconds);
}
