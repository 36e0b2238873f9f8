#include "time_step.h"

#include "trig_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace astrodrift {

namespace {

// Half the side of the square around a sample point that counts as touching, millimetres.
constexpr double TouchReach = 2;

struct Segment
{
    double x1, y1, x2, y2;
};

struct Box
{
    double left, top, right, bottom;

    bool Overlaps(const Box &other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom
            && other.top <= bottom;
    }
};

struct WalkPoint
{
    double x, y;
};

// The points one walk of a segment visits, kept as a run of a shared list, and what finding
// those within reach of a sample point needs.
struct Walk
{
    Box reachable; // sample points outside it touch no point of the walk
    bool alongY; // the walked coordinate is y (a vertical segment), otherwise x
    bool descending; // the walked coordinate decreases along the walk
    std::size_t first, end; // the run of points, in walking order
};

// Walks the segment as y = m x + b from x1 towards x2 (counting down when x2 < x1), in steps of
// (x2 - x1) / length / divisions with the walked x accumulated by repeated addition, and
// appends every walked point to points.
Walk RecordWalk(const Segment &s, double divisions, std::vector<WalkPoint> &points)
{
    // Every walked point lies in the segment's box, give or take rounding far below one step.
    const double margin = TouchReach + 1 / divisions;
    Walk walk {{std::fmin(s.x1, s.x2) - margin, std::fmin(s.y1, s.y2) - margin,
                std::fmax(s.x1, s.x2) + margin, std::fmax(s.y1, s.y2) + margin},
               false,
               false,
               points.size(),
               0};
    const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    if (s.x1 == s.x2) {
        // The course has no vertical edge or beam, and the slope form cannot hold one; such a
        // segment is walked along y instead, so it is still touched and the walk still ends.
        walk.alongY = true;
        if (length == 0) {
            points.push_back({s.x1, s.y1});
        } else {
            const double dy = (s.y2 - s.y1) / length / divisions;
            walk.descending = !(dy > 0);
            for (double y = s.y1; dy > 0 ? y <= s.y2 : y >= s.y2; y += dy)
                points.push_back({s.x1, y});
        }
    } else {
        const double m = (s.y2 - s.y1) / (s.x2 - s.x1);
        const double b = s.y1 - s.x1 * m;
        const double L = std::sqrt((s.y2 - s.y1) * (s.y2 - s.y1) + (s.x2 - s.x1) * (s.x2 - s.x1));
        const double dt = (s.x2 - s.x1) / L / divisions;
        walk.descending = !(dt > 0);
        for (double t = s.x1; dt > 0 ? t <= s.x2 : t >= s.x2; t += dt)
            points.push_back({t, m * t + b});
    }
    walk.end = points.size();
    return walk;
}

// Calls onTouch for every point of the walk within TouchReach of (sx, sy) in both x and y, in
// walking order. The walked coordinate only moves one way, and so does its rounded distance
// from the sample point, so the points within reach along it form one run: found by bisection
// instead of testing every point.
template<typename OnTouch>
void TouchWalk(const Walk &walk, const std::vector<WalkPoint> &points, double sx, double sy,
               OnTouch onTouch)
{
    if (sx < walk.reachable.left || sx > walk.reachable.right || sy < walk.reachable.top
        || sy > walk.reachable.bottom)
        return;
    const double s = walk.alongY ? sy : sx;
    const auto gap = [&](const WalkPoint &p) { return s - (walk.alongY ? p.y : p.x); };
    const auto begin = points.begin() + static_cast<std::ptrdiff_t>(walk.first);
    const auto end = points.begin() + static_cast<std::ptrdiff_t>(walk.end);
    auto it = std::partition_point(begin, end, [&](const WalkPoint &p) {
        return walk.descending ? gap(p) < -TouchReach : gap(p) > TouchReach;
    });
    for (; it != end && (walk.descending ? gap(*it) <= TouchReach : gap(*it) >= -TouchReach);
         ++it) {
        if (std::fabs(sx - it->x) <= TouchReach && std::fabs(sy - it->y) <= TouchReach)
            onTouch();
    }
}

// Beam k's box widened by one unit: only a sample point strictly inside it walks the beam.
Box BeamTestBox(const Course &course, int k)
{
    return {std::fmin(course.BeamAX[k], course.BeamBX[k]) - 1,
            std::fmin(course.BeamAY[k], course.BeamBY[k]) - 1,
            std::fmax(course.BeamAX[k], course.BeamBX[k]) + 1,
            std::fmax(course.BeamAY[k], course.BeamBY[k]) + 1};
}

Box RockBox(const Course &course, int k)
{
    return {course.RockLeft[k], course.RockTop[k], course.RockRight[k],
            static_cast<double>(course.RockBottom[k])};
}

// The hit tests of the sample points that lie in one box. Only rocks and beams whose test boxes
// overlap it are kept, with their walks recorded once; each sample point is then tested against
// them in the usual order, rocks before beams and each in number order.
class HitTester
{
public:
    HitTester(const FlightState &flight, const Course &course, const Box &samples)
    {
        for (int k = 1; k <= flight.RockCount; ++k) {
            const Box box = RockBox(course, k);
            if (!box.Overlaps(samples))
                continue;
            rocks_.push_back({k, box, walks_.size(), walks_.size()});
            for (int v = course.RockFirst[k]; v <= course.RockLast[k] - 1; ++v) {
                const Segment edge {course.VertX[v], course.VertY[v], course.VertX[v + 1],
                                    course.VertY[v + 1]};
                walks_.push_back(RecordWalk(edge, 1, points_));
            }
            rocks_.back().endWalk = walks_.size();
        }
        for (int k = 1; k <= flight.BeamCount; ++k) {
            const Box box = BeamTestBox(course, k);
            if (!box.Overlaps(samples))
                continue;
            const Segment beam {course.BeamAX[k], course.BeamAY[k], course.BeamBX[k],
                                course.BeamBY[k]};
            // Beams are walked at half-unit spacing.
            beams_.push_back({k, box, walks_.size(), walks_.size() + 1});
            walks_.push_back(RecordWalk(beam, 2, points_));
        }
    }

    // A point strictly inside a rock's box and within reach of a walked point of an edge is a
    // crash.
    void TestRocks(FlightState &flight, double sx, double sy, HitOperations &hits) const
    {
        for (const Target &rock : rocks_) {
            if (!rock.StrictlyInside(sx, sy))
                continue;
            for (std::size_t w = rock.firstWalk; w < rock.endWalk; ++w) {
                TouchWalk(walks_[w], points_, sx, sy, [&] {
                    flight.Crashed = true;
                    hits.ShowExplosionAt(sx, sy);
                });
            }
        }
    }

    // Later touches of a beam erase it again but count once.
    void TestBeams(FlightState &flight, double sx, double sy, HitOperations &hits) const
    {
        for (const Target &beam : beams_) {
            const int k = beam.k;
            if (!flight.BeamActive[k])
                continue;
            if (!beam.StrictlyInside(sx, sy))
                continue;
            TouchWalk(walks_[beam.firstWalk], points_, sx, sy, [&] {
                hits.EraseBeam(k);
                if (flight.BeamActive[k])
                    flight.BeamsBroken += 1;
                flight.BeamActive[k] = false;
            });
        }
    }

private:
    struct Target
    {
        int k;
        Box box; // the box a sample point must lie strictly inside to be tested
        std::size_t firstWalk, endWalk;

        bool StrictlyInside(double sx, double sy) const
        {
            return box.left < sx && sx < box.right && box.top < sy && sy < box.bottom;
        }
    };

    std::vector<Target> rocks_;
    std::vector<Target> beams_;
    std::vector<Walk> walks_;
    std::vector<WalkPoint> points_;
};

} // namespace

bool MoveIsPossible(const FlightState &flight)
{
    return flight.StepIndex < StepLogCapacity;
}

bool AdvanceOneSecond(FlightState &flight, const Course &course, double accel, HitOperations &hits)
{
    if (!MoveIsPossible(flight))
        return false;

    const SineCosine h = HeadingSineCosine(flight.Now().HeadingRad);
    const double OldVX = flight.VelX;
    const double OldVY = flight.VelY;
    flight.VelX = OldVX + accel * h.Sin;
    flight.VelY = OldVY - accel * h.Cos;
    // The mean of old and new velocity: the exact displacement under constant acceleration.
    const double StepDX = (flight.VelX + OldVX) / 2;
    const double StepDY = (flight.VelY + OldVY) / 2;
    const double Speed = std::sqrt(flight.VelX * flight.VelX + flight.VelY * flight.VelY);

    if (Speed > 0.00000001) {
        // Samples lie on the straight segment from the old to the new position, 1 / Speed
        // apart in t; below a speed of 1 only the start point is tested.
        const double Inc = 1 / Speed;
        const double x0 = flight.Now().PosX;
        const double y0 = flight.Now().PosY;
        // Every sample lies in the box of the second's path, give or take rounding far below
        // the unit it is widened by.
        const HitTester tester(flight, course,
                               {std::fmin(x0, x0 + StepDX) - 1, std::fmin(y0, y0 + StepDY) - 1,
                                std::fmax(x0, x0 + StepDX) + 1, std::fmax(y0, y0 + StepDY) + 1});
        for (double t = 0; t <= 1; t += Inc) {
            const double sx = x0 + t * StepDX;
            const double sy = y0 + t * StepDY;
            tester.TestRocks(flight, sx, sy, hits);
            tester.TestBeams(flight, sx, sy, hits);
        }
    }

    const StepEntry previous = flight.Now();
    flight.StepIndex += 1;
    StepEntry &next = flight.Now();
    next.PosX = previous.PosX + StepDX;
    next.PosY = previous.PosY + StepDY;
    next.HeadingRad = previous.HeadingRad;
    next.EngineOn = false;
    return true;
}

void CheckRockHits(FlightState &flight, const Course &course, double sx, double sy,
                   HitOperations &hits)
{
    HitTester(flight, course, {sx, sy, sx, sy}).TestRocks(flight, sx, sy, hits);
}

void CheckBeamHits(FlightState &flight, const Course &course, double sx, double sy,
                   HitOperations &hits)
{
    HitTester(flight, course, {sx, sy, sx, sy}).TestBeams(flight, sx, sy, hits);
}

} // namespace astrodrift
