#include "time_step.h"

#include <array>
#include <cmath>

namespace astrodrift {

namespace {

// Half the side of the square around a sample point that counts as touching, millimetres.
constexpr double TouchReach = 2;

struct Segment
{
    double x1, y1, x2, y2;
};

// Walks the segment as y = m x + b from x1 towards x2 (counting down when x2 < x1), in steps of
// (x2 - x1) / length / divisions with the walked x accumulated by repeated addition, and calls
// onTouch for every walked point within TouchReach of (sx, sy) in both x and y, in walking order.
// The walk ends early only where no further point can touch: before it starts when (sx, sy) is
// far from the segment's box, and once the walked coordinate has passed the sample point by more
// than the reach (it only moves on away from it, and the rounded distance cannot shrink).
template<typename OnTouch>
void WalkSegment(const Segment &s, double divisions, double sx, double sy, OnTouch onTouch)
{
    // Every walked point lies in the segment's box, give or take rounding far below one step,
    // so a sample point farther than the reach plus one step from that box touches none.
    const double margin = TouchReach + 1 / divisions;
    if (sx < std::fmin(s.x1, s.x2) - margin || sx > std::fmax(s.x1, s.x2) + margin
        || sy < std::fmin(s.y1, s.y2) - margin || sy > std::fmax(s.y1, s.y2) + margin)
        return;
    const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    if (s.x1 == s.x2) {
        // The course has no vertical edge or beam, and the slope form cannot hold one; such a
        // segment is walked along y instead, so it is still touched and the walk still ends.
        if (length == 0) {
            if (std::fabs(sx - s.x1) <= TouchReach && std::fabs(sy - s.y1) <= TouchReach)
                onTouch();
            return;
        }
        const double dy = (s.y2 - s.y1) / length / divisions;
        for (double y = s.y1; dy > 0 ? y <= s.y2 : y >= s.y2; y += dy) {
            if (dy > 0 ? sy - y < -TouchReach : sy - y > TouchReach)
                break;
            if (std::fabs(sx - s.x1) <= TouchReach && std::fabs(sy - y) <= TouchReach)
                onTouch();
        }
        return;
    }
    const double m = (s.y2 - s.y1) / (s.x2 - s.x1);
    const double b = s.y1 - s.x1 * m;
    const double L = std::sqrt((s.y2 - s.y1) * (s.y2 - s.y1) + (s.x2 - s.x1) * (s.x2 - s.x1));
    const double dt = (s.x2 - s.x1) / L / divisions;
    for (double t = s.x1; dt > 0 ? t <= s.x2 : t >= s.x2; t += dt) {
        if (dt > 0 ? sx - t < -TouchReach : sx - t > TouchReach)
            break;
        const double ey = m * t + b;
        if (std::fabs(sx - t) <= TouchReach && std::fabs(sy - ey) <= TouchReach)
            onTouch();
    }
}

void CheckRock(FlightState &flight, const Course &course, int k, double sx, double sy,
               HitOperations &hits)
{
    if (!(course.RockLeft[k] < sx && sx < course.RockRight[k] && course.RockTop[k] < sy
          && sy < course.RockBottom[k]))
        return;
    for (int v = course.RockFirst[k]; v <= course.RockLast[k] - 1; ++v) {
        const Segment edge {course.VertX[v], course.VertY[v], course.VertX[v + 1],
                            course.VertY[v + 1]};
        WalkSegment(edge, 1, sx, sy, [&] {
            flight.Crashed = true;
            hits.ShowExplosionAt(sx, sy);
        });
    }
}

struct Box
{
    double left, top, right, bottom;

    bool Overlaps(const Box &other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom
            && other.top <= bottom;
    }
};

// Beam k's box widened by one unit: only a sample point strictly inside it walks the beam.
Box BeamTestBox(const Course &course, int k)
{
    return {std::fmin(course.BeamAX[k], course.BeamBX[k]) - 1,
            std::fmin(course.BeamAY[k], course.BeamBY[k]) - 1,
            std::fmax(course.BeamAX[k], course.BeamBX[k]) + 1,
            std::fmax(course.BeamAY[k], course.BeamBY[k]) + 1};
}

void CheckBeam(FlightState &flight, const Course &course, int k, double sx, double sy,
               HitOperations &hits)
{
    if (!flight.BeamActive[k])
        return;
    const Box box = BeamTestBox(course, k);
    if (!(box.left < sx && sx < box.right && box.top < sy && sy < box.bottom))
        return;
    const Segment beam {course.BeamAX[k], course.BeamAY[k], course.BeamBX[k], course.BeamBY[k]};
    // Beams are walked at half-unit spacing; later touches erase again but count once.
    WalkSegment(beam, 2, sx, sy, [&] {
        hits.EraseBeam(k);
        if (flight.BeamActive[k])
            flight.BeamsBroken += 1;
        flight.BeamActive[k] = false;
    });
}

} // namespace

bool MoveIsPossible(const FlightState &flight)
{
    return flight.StepIndex < StepLogCapacity;
}

bool AdvanceOneSecond(FlightState &flight, const Course &course, double accel, HitOperations &hits)
{
    if (!MoveIsPossible(flight))
        return false;

    const double h = flight.Now().HeadingRad;
    const double OldVX = flight.VelX;
    const double OldVY = flight.VelY;
    flight.VelX = OldVX + accel * std::sin(h);
    flight.VelY = OldVY - accel * std::cos(h);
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
        // a unit: rocks and beams whose test boxes miss that box widened by one are left out,
        // and the rest are tested in the usual order.
        const Box path {std::fmin(x0, x0 + StepDX) - 1, std::fmin(y0, y0 + StepDY) - 1,
                        std::fmax(x0, x0 + StepDX) + 1, std::fmax(y0, y0 + StepDY) + 1};
        std::array<int, decltype(course.RockLeft)::capacity()> rocks {};
        int rockCount = 0;
        for (int k = 1; k <= flight.RockCount; ++k) {
            const Box rock {course.RockLeft[k], course.RockTop[k], course.RockRight[k],
                            static_cast<double>(course.RockBottom[k])};
            if (rock.Overlaps(path))
                rocks[static_cast<std::size_t>(rockCount++)] = k;
        }
        std::array<int, decltype(course.BeamAX)::capacity()> beams {};
        int beamCount = 0;
        for (int k = 1; k <= flight.BeamCount; ++k) {
            if (BeamTestBox(course, k).Overlaps(path))
                beams[static_cast<std::size_t>(beamCount++)] = k;
        }
        for (double t = 0; t <= 1; t += Inc) {
            const double sx = x0 + t * StepDX;
            const double sy = y0 + t * StepDY;
            for (int i = 0; i < rockCount; ++i)
                CheckRock(flight, course, rocks[static_cast<std::size_t>(i)], sx, sy, hits);
            for (int i = 0; i < beamCount; ++i)
                CheckBeam(flight, course, beams[static_cast<std::size_t>(i)], sx, sy, hits);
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
    for (int k = 1; k <= flight.RockCount; ++k)
        CheckRock(flight, course, k, sx, sy, hits);
}

void CheckBeamHits(FlightState &flight, const Course &course, double sx, double sy,
                   HitOperations &hits)
{
    for (int k = 1; k <= flight.BeamCount; ++k)
        CheckBeam(flight, course, k, sx, sy, hits);
}

} // namespace astrodrift
