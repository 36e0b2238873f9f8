#pragma once

// A lower bound on the time of any clean full race, from the argument in docs/planner.md:
// along any direction u, the ship's position projected on u is a point driven by at most
// 0.5 mm/s^2 that starts at rest, must pass through each beam's reach (the beam widened by
// the 2 mm touch square) in some order, and stands still at every turning point. Rocks are
// ignored, so the bound holds for every route the model allows.

#include "route.h"

#include <vector>

namespace astrodrift {

// Least seconds to move d millimetres from rest to rest, and from rest with any end speed,
// under an acceleration of at most ThrustAcceleration (both from d = a t^2 / 4 and a t^2 / 2).
double RestToRestSeconds(double d);
double FromRestSeconds(double d);

struct Interval
{
    double low = 0;
    double high = 0;
};

// Least seconds, in one dimension, for a point starting at rest anywhere in start to visit the
// intervals in the given order (each at some time no earlier than the one before).
double OrderedVisitSeconds(Interval start, const std::vector<Interval> &visits);

// Where along the unit direction (ux, uy) the ship can stand while touching beam k (1..7).
Interval BeamReach(int k, double ux, double uy);

// The bound, in seconds (not rounded), for a start anywhere on the segment from a to b; a
// single start is a segment of length zero.
double RaceTimeBoundSeconds(StartPoint a, StartPoint b);

// The bound for one start, in whole seconds: a race lasts a whole number of seconds.
int RaceTimeBound(StartPoint start);

// The least bound over every start the game can draw, in whole seconds: no race from any start
// can be faster. The tests recompute it with LeastBoundSecondsAlong over each edge.
inline constexpr int LeastRaceTimeSeconds = 48;
int LeastRaceTime();

// The least bound over the starts on the segment from a to b, in seconds (not rounded): the
// segment is cut into pieces no longer than pieceLength (mm), each bounded as a whole.
double LeastBoundSecondsAlong(StartPoint a, StartPoint b, double pieceLength);
// Pieces of this length (mm) bound every edge well above LeastRaceTimeSeconds - 1.
inline constexpr double LeastBoundPieceLength = 10;

} // namespace astrodrift
