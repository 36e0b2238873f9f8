#include "time_step.h"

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
// onTouch for every walked point within TouchReach of (sx, sy) in both x and y. The walk never
// stops early.
template<typename OnTouch>
void WalkSegment(const Segment &s, double divisions, double sx, double sy, OnTouch onTouch)
{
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
        const double ey = m * t + b;
        if (std::fabs(sx - t) <= TouchReach && std::fabs(sy - ey) <= TouchReach)
            onTouch();
    }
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
        for (double t = 0; t <= 1; t += Inc) {
            const double sx = x0 + t * StepDX;
            const double sy = y0 + t * StepDY;
            CheckRockHits(flight, course, sx, sy, hits);
            CheckBeamHits(flight, course, sx, sy, hits);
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
    for (int k = 1; k <= flight.RockCount; ++k) {
        if (!(course.RockLeft[k] < sx && sx < course.RockRight[k] && course.RockTop[k] < sy
              && sy < course.RockBottom[k]))
            continue;
        for (int v = course.RockFirst[k]; v <= course.RockLast[k] - 1; ++v) {
            const Segment edge {course.VertX[v], course.VertY[v], course.VertX[v + 1],
                                course.VertY[v + 1]};
            WalkSegment(edge, 1, sx, sy, [&] {
                flight.Crashed = true;
                hits.ShowExplosionAt(sx, sy);
            });
        }
    }
}

void CheckBeamHits(FlightState &flight, const Course &course, double sx, double sy,
                   HitOperations &hits)
{
    for (int k = 1; k <= flight.BeamCount; ++k) {
        if (!flight.BeamActive[k])
            continue;
        const Segment beam {course.BeamAX[k], course.BeamAY[k], course.BeamBX[k], course.BeamBY[k]};
        const double lowX = std::fmin(beam.x1, beam.x2);
        const double highX = std::fmax(beam.x1, beam.x2);
        const double lowY = std::fmin(beam.y1, beam.y2);
        const double highY = std::fmax(beam.y1, beam.y2);
        if (!(lowX - 1 < sx && sx < highX + 1 && lowY - 1 < sy && sy < highY + 1))
            continue;
        // Beams are walked at half-unit spacing; later touches erase again but count once.
        WalkSegment(beam, 2, sx, sy, [&] {
            hits.EraseBeam(k);
            if (flight.BeamActive[k])
                flight.BeamsBroken += 1;
            flight.BeamActive[k] = false;
        });
    }
}

} // namespace astrodrift
