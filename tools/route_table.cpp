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
#include "way_map.h"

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

// The wide search from start: a coast or a thrust at every fifth degree each second, ranked by
// the way map's estimate, the best width states kept.
std::optional<FoundRoute> WideSearch(const WayMap &map, StartPoint start, int width)
{
    BeamSearchSettings settings;
    settings.width = width;
    const StateEstimate estimate
        = [&](const ShipState &s, int) { return map.Estimate(s.x, s.y, s.vx, s.vy, s.mask); };
    const MoveChoice choose = [](const ShipState &s, int, std::vector<int> &moves) {
        moves.push_back(CoastMove);
        if (s.fuel > 0)
            for (int h = 0; h < 360; h += 5)
                moves.push_back(h);
    };
    return BeamSearch(StartState(start), settings, estimate, choose);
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
        const auto found = WideSearch(map, entries[e].start, width);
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

// The wide search alone from each of the 30 benchmark starts (ThirtyStarts), beside what the
// planner finds there: how near the planner comes to the offline search.
int Compare(int width, int threads)
{
    WayMap map;
    map.Prepare(threads);
    const std::vector<StartPoint> starts = ThirtyStarts();
    std::vector<int> wide(starts.size(), 0);
    std::atomic<std::size_t> next {0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (std::size_t e; (e = next++) < starts.size();) {
                const auto found = WideSearch(map, starts[e], width);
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
