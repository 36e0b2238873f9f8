// Builds the planner's route table, planner/route_table.cpp: a wide beam search from every start
// of a grid along the three edges, then rounds of repair that try each entry's neighbours' routes
// from its own start and keep whichever is faster. Built only on request:
//   cmake --build <dir> --target route_table
//   route_table OUTPUT [threads]
//   route_table --compare [width] [threads]
// The table depends only on the settings below and on its seed, the record route
// (samples/record_route.h), which joins the grid as one more entry: no clock, no earlier table
// and no thread count changes what it writes, so every run writes the same table byte for byte
// (the test RouteTableTool.WritesTheCheckedInTableBack checks that it writes the checked-in
// one). A run takes about 3.5 minutes on 6 threads in a release build.
// `route_table --compare 2000` runs the wide search alone from the benchmark's 30 starts and
// prints it beside the planner's time there.
//
// The search's estimate of the seconds still needed is the one the record route was found with:
// the shortest way round the rock boxes (widened by a margin) that touches every standing beam,
// at a cruising speed, plus a weight times the seconds of thrust needed to turn the present
// velocity into cruising along that way.

#include "model/course.h"
#include "model/flight_state.h"
#include "model/time_step.h"
#include "planner/planner.h"
#include "planner/route.h"
#include "planner/search.h"
#include "samples/record_route.h"
#include "way_map.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace astrodrift {
namespace {

// What the table is built with. Changing any of them changes the table: rebuild it and check the
// planner's tests and figures (docs/planner.md).
struct Settings
{
    int width = 2000; // states the wide search keeps each second
    int topBottom = 32; // grid starts on the top and on the bottom edge
    int left = 24; // grid starts on the left edge
    int repairWidth = 1000; // states each repair's search keeps
    int rounds = 10; // repair rounds at the most; fewer once a round improves no entry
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

int Run(const char *output, int threads)
{
    const Settings settings;
    const auto began = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    WayMap map;
    map.Prepare(threads);
    std::fprintf(stderr, "way map ready after %.0f s\n", elapsed());

    std::vector<Entry> entries;
    for (StartPoint s : GridStarts(settings.topBottom, settings.left))
        entries.push_back({s, {}, 0});
    // The seed: the record route, from its own start, stands wherever the search does no better.
    std::string why;
    const StartPoint seedStart = *StartFromDraws(RecordRoute.startDraws, why);
    const Entry seed {seedStart, SearchMoves(ParseRouteMoves(RecordRoute.moves)),
                      RecordRoute.expectedFuel};
    if (std::none_of(entries.begin(), entries.end(), [&](const Entry &e) {
            return e.start.x == seedStart.x && e.start.y == seedStart.y;
        }))
        entries.push_back({seedStart, {}, 0});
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
        if (entries[e].start.x == seed.start.x && entries[e].start.y == seed.start.y)
            entries[e] = seed;
        const auto found = WideSearch(map, entries[e].start, settings.width);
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
        if (!out) {
            std::fprintf(stderr, "route_table: cannot write %s: %s\n", output,
                         std::strerror(errno));
            return false;
        }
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
        const bool written = !std::ferror(out);
        if (std::fclose(out) != 0 || !written) {
            std::fprintf(stderr, "route_table: writing %s failed\n", output);
            return false;
        }
        std::fprintf(stderr, "table written after %.0f s\n", elapsed());
        return true;
    };
    if (!write())
        return 2;

    // Neighbours' routes, followed from each start, until no entry improves; after the first
    // round only the neighbours of an entry that improved are tried again, so a good route
    // spreads along its edge as far as it keeps helping.
    std::vector<bool> changed(entries.size(), true);
    for (int round = 0; round < settings.rounds; ++round) {
        std::vector<Entry> before = entries;
        std::vector<bool> changedBefore = changed;
        changed.assign(entries.size(), false);
        std::atomic<int> improved {0};
        parallel([&](std::size_t e) {
            FollowSettings follow;
            follow.width = settings.repairWidth;
            for (std::size_t n : {e - 1, e + 1}) {
                if (n >= before.size() || before[n].moves.empty() || !changedBefore[n]
                    || edge(before[n].start) != edge(before[e].start))
                    continue;
                const auto found
                    = FollowRoute(before[e].start, before[n].start, before[n].moves, follow);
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
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr,
                     "usage: route_table OUTPUT [threads]  or  route_table --compare "
                     "[width] [threads]\n");
        return 2;
    }
    const int threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6;
    return astrodrift::Run(argv[1], threads);
}
