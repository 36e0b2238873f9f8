#pragma once

#include "course.h"
#include "flight_state.h"

namespace astrodrift {

// How the time step reports a hit at the moment it happens. The window shows the explosion
// picture; the display erases the beam. Either may be called several times in one move.
class HitOperations
{
public:
    virtual ~HitOperations() = default;
    // A rock was touched at the sample point (sx, sy), world millimetres.
    virtual void ShowExplosionAt(double sx, double sy) = 0;
    // Beam k (1..7) was touched.
    virtual void EraseBeam(int k) = 0;
};

// For a flight that nothing is drawn for: searches, replays and plots.
class NoHits final : public HitOperations
{
public:
    void ShowExplosionAt(double, double) override { }
    void EraseBeam(int) override { }
};

// Engine accelerations in millimetres per second squared (0.5 reads as "10 m/s/s").
inline constexpr double ThrustAcceleration = 0.5;
inline constexpr double CoastAcceleration = 0;

// False once the step log is full: a further move would need entry 501.
bool MoveIsPossible(const FlightState &flight);

// One move: one second of flight with the given acceleration along the current heading.
// Samples the straight path of the second about one unit apart and tests each sample against
// rocks and standing beams, then logs the new position. Refuses the move and changes nothing
// when the step log is full; returns whether the move was made.
bool AdvanceOneSecond(FlightState &flight, const Course &course, double accel, HitOperations &hits);

// Tests one sample point (world millimetres) against every rock: a point strictly inside a
// rock's box and within a 4 x 4 square of a point walked along an edge is a crash.
void CheckRockHits(FlightState &flight, const Course &course, double sx, double sy,
                   HitOperations &hits);
// Tests one sample point against every standing beam, in a box widened by one unit.
void CheckBeamHits(FlightState &flight, const Course &course, double sx, double sy,
                   HitOperations &hits);

} // namespace astrodrift
