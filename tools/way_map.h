#pragma once

// The estimate the offline route-table search ranks its states by: the shortest way round the rock
// boxes (widened by a margin) that touches every standing beam, at a cruising speed, plus a
// weight times the seconds of thrust needed to turn the present velocity into cruising along
// that way. Used only by the tool that is run by hand.

#include "model/course.h"

#include <array>
#include <vector>

namespace astrodrift {

// For every set of beams still standing, the length at each cell of the shortest way from there
// that touches every beam of the set, in any order, without entering a widened rock box. The
// grid has cells of Cell millimetres and covers both screens with a margin.
class WayMap
{
public:
    static constexpr double Cell = 0.5; // mm
    static constexpr double GridLeft = -30, GridTop = -30; // mm
    static constexpr int GridWidth = 800, GridHeight = 380; // cells
    static constexpr int GridCells = GridWidth * GridHeight;
    static constexpr float Unreachable = 1e9f;
    static constexpr double Touch = 1.5; // how near the beam line a cell must be to touch it, mm
    static constexpr int AllBeams = (1 << CourseBeamCount) - 1;

    // The values the record route was found with; set them before Prepare.
    double cruise = 5.5; // mm/s the estimate expects the ship to keep along the way
    double margin = 0.5; // mm kept clear around each rock box
    double turnWeight = 0.2; // weight of the velocity change still needed

    // Builds every set's lengths, the sets of one size at a time on up to threads threads.
    void Prepare(int threads);

    // Seconds still to go from (x, y) mm moving at (vx, vy) mm/s with the beams of mask broken
    // (bit k - 1 for beam k): the remaining way at the cruise speed, plus the time the engine
    // needs to turn the present velocity into cruising along the way. 1e6 off the grid or where
    // no way is left.
    double Estimate(double x, double y, double vx, double vy, int mask) const;

private:
    static double CellX(int i) { return GridLeft + (i + 0.5) * Cell; }
    static double CellY(int j) { return GridTop + (j + 0.5) * Cell; }

    void FindTouching(int k);
    void FillRemaining(int mask);

    Course course_;
    std::vector<bool> blocked_ = std::vector<bool>(GridCells, false);
    std::array<std::vector<int>, CourseBeamCount> touching_; // cells that touch beam k + 1
    std::vector<std::vector<float>> remaining_; // by mask of broken beams
};

} // namespace astrodrift
