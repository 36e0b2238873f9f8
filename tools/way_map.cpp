/*
 * Precomputes, for each set of broken beams, how far every grid cell is from finishing the rest,
 * then turns those lengths into a time. Prepare marks the blocked cells, lists the free cells near
 * each beam and fills one table per mask, from all beams broken back to none. Each table is a
 * shortest-path search seeded from the tables with one more beam broken, so a table must be
 * complete before a smaller mask reads it. Estimate only reads the tables and needs Prepare to
 * have run.
 */
#include "way_map.h"

#include "model/time_step.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>

namespace astrodrift {

// Needs at least one thread, or no table is filled. Blocked marks and touching lists are only
// added to, so another margin needs a fresh WayMap.
void WayMap::Prepare(int threads)
{
    LoadCourse(course_);
    for (int j = 0; j < GridHeight; ++j)
        for (int i = 0; i < GridWidth; ++i) {
            const double x = CellX(i), y = CellY(j);
            for (int k = 1; k <= CourseRockCount; ++k)
                if (course_.RockLeft[k] - margin < x && x < course_.RockRight[k] + margin
                    && course_.RockTop[k] - margin < y && y < course_.RockBottom[k] + margin)
                    blocked_[j * GridWidth + i] = true;
        }
    // Comes after the blocking loop because blocked cells are left out of the touching lists.
    for (int k = 1; k <= CourseBeamCount; ++k)
        FindTouching(k);
    remaining_.assign(AllBeams + 1, {});
    // With every beam broken nothing remains, so this table is zero everywhere; it ends the
    // recursion over sets.
    remaining_[AllBeams].assign(GridCells, 0);
    // Fewer beams standing first: each set builds on the sets one beam smaller.
    for (int broken = CourseBeamCount - 1; broken >= 0; --broken) {
        std::vector<int> masks;
        for (int mask = 0; mask < AllBeams; ++mask)
            if (__builtin_popcount(mask) == broken)
                masks.push_back(mask);
        // The counter gives each mask to one worker, which writes that table alone. The tables it
        // reads belong to the previous round, finished by the joins, so no lock is needed.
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

void WayMap::FindTouching(int k)
{
    const double ax = course_.BeamAX[k], ay = course_.BeamAY[k];
    const double bx = course_.BeamBX[k], by = course_.BeamBY[k];
    const double lowX = std::min(ax, bx) - 1, highX = std::max(ax, bx) + 1;
    const double lowY = std::min(ay, by) - 1, highY = std::max(ay, by) + 1;
    for (int j = 0; j < GridHeight; ++j)
        for (int i = 0; i < GridWidth; ++i) {
            const double x = CellX(i), y = CellY(j);
            const int c = j * GridWidth + i;
            if (blocked_[c] || !(lowX < x && x < highX && lowY < y && y < highY))
                continue;
            // f is the nearest point's place along the beam, held to 0 to 1 so that distances past
            // an end count from that end. The squared length divides, so the ends must differ.
            const double lx = bx - ax, ly = by - ay;
            const double f
                = std::clamp(((x - ax) * lx + (y - ay) * ly) / (lx * lx + ly * ly), 0.0, 1.0);
            if (std::hypot(x - ax - f * lx, y - ay - f * ly) <= Touch)
                touching_[k - 1].push_back(c);
        }
}

// Multi-source shortest paths: touching beam k first leaves the rest of the set to do.
void WayMap::FillRemaining(int mask)
{
    std::vector<float> &d = remaining_[mask];
    d.assign(GridCells, Unreachable);
    using Item = std::pair<float, int>;
    std::vector<Item> heap;
    for (int k = 0; k < CourseBeamCount; ++k) {
        if (mask & (1 << k))
            continue;
        // Touching beam k at cell c costs no way of its own: c starts with what is left there once
        // k is broken too, the least over all standing beams.
        const std::vector<float> &after = remaining_[mask | (1 << k)];
        for (int c : touching_[k])
            if (after[c] < d[c])
                d[c] = after[c];
    }
    for (int c = 0; c < GridCells; ++c)
        if (d[c] < Unreachable)
            heap.push_back({d[c], c});
    // The knight's moves add directions: a cell two across and one down is 1.118 mm away, not 0.5
    // + 0.707 = 1.207.
    static const int steps[16][2]
        = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},  {1, 1}, {1, -1}, {-1, 1}, {-1, -1},
           {2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
    // The standard heap keeps the largest on top, so the comparison is reversed to pop the
    // shortest.
    auto later = [](const Item &a, const Item &b) { return a.first > b.first; };
    std::make_heap(heap.begin(), heap.end(), later);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        const auto [dist, c] = heap.back();
        heap.pop_back();
        // A shortened cell is pushed again rather than updated. If it went in at 3.0 and later at
        // 2.5, the 3.0 entry pops last and is dropped here.
        if (dist > d[c])
            continue;
        const int i = c % GridWidth, j = c / GridWidth;
        for (const auto &s : steps) {
            const int ni = i + s[0], nj = j + s[1];
            if (ni < 0 || nj < 0 || ni >= GridWidth || nj >= GridHeight)
                continue;
            const int n = nj * GridWidth + ni;
            if (blocked_[n])
                continue;
            // A long step must not cut the corner of a blocked cell.
            const int ci = i + (s[0] > 0) - (s[0] < 0), cj = j + (s[1] > 0) - (s[1] < 0);
            if (blocked_[j * GridWidth + ci] || blocked_[cj * GridWidth + i]
                || blocked_[cj * GridWidth + ci])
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

double WayMap::Estimate(double x, double y, double vx, double vy, int mask) const
{
    if (mask == AllBeams)
        return 0;
    const int i = static_cast<int>(std::floor((x - GridLeft) / Cell));
    const int j = static_cast<int>(std::floor((y - GridTop) / Cell));
    // The slopes below read two cells to each side, so the outer two rows and columns count as off
    // the grid.
    if (i < 2 || j < 2 || i >= GridWidth - 2 || j >= GridHeight - 2)
        return 1e6;
    const std::vector<float> &d = remaining_[mask];
    const int c = j * GridWidth + i;
    const double here = d[c];
    if (here >= Unreachable)
        return 1e6;
    // The way's direction from differences across two cells, falling back to one side where a
    // neighbour is blocked.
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
    // Lengths fall along the way, hence the minus. Halving the two-cell slope makes both per cell
    // before they are averaged: falling 0.5 a cell to the right gives -(-0.5 - 1.0 / 2) / 2 = 0.5.
    double gx = -(slope(1, 0) + slope(2, 0) / 2) / 2;
    double gy = -(slope(0, 1) + slope(0, 2) / 2) / 2;
    const double length = std::hypot(gx, gy);
    // On level ground the direction stays zero, and the change below is then the whole present
    // speed.
    if (length > 0) {
        gx /= length;
        gy /= length;
    }
    const double change = std::hypot(cruise * gx - vx, cruise * gy - vy);
    return here / cruise + turnWeight * change / ThrustAcceleration;
}

} // namespace astrodrift
