#pragma once

// A flight kept as readable data, so that the tests, the benchmarks and the route-table tool all
// fly the same route.

#include <string_view>
#include <vector>

namespace astrodrift {

// One flight from a fixed start.
//
// startDraws are the random draws NewGame takes for the start position; moves are route
// tokens (model/route_moves.h).
struct Route
{
    std::vector<double> startDraws;
    std::string_view moves;
    int expectedSeconds; // elapsed time after the last move
    int expectedFuel; // fuel left after the last move
};

// A clean flight through all seven beams in 73 s that uses every kind of move; the route
// planner's table holds 72-second races from the same start (the record the help page names),
// but this one is kept for the tests because it coasts as well. It starts on the
// bottom edge at x = 41.75 and breaks the beams in the order 4, 3, 2, 1, 5 on the left screen, then
// 6 and 7 on the right; the last beam breaks in the last second. Found by an offline beam
// search over all starts at once; it also seeds the route-table tool (tools/route_table.cpp).
inline const Route RecordRoute {
    {0.5, 0.3, 0.25},
    // Seconds 1 to 9: up past rock 8 through beam 4.
    "H15 T H10 T H0 T R T T T T T T "
    // Seconds 10 to 23: on up the left of rock 1, braking into beam 3 by rock 5.
    "T T R T H85 T H95 T H180 T T T L L T H210 T T L L T T R R T "
    // Seconds 24 to 29: over rock 5 into beam 2.
    "T L L T R R T T T H235 T "
    // Seconds 30 to 35: down round the right of rock 5 and under it through beam 1.
    "H240 T T T L T H200 T H135 T "
    // Seconds 36 to 48: down to beam 5 past the right of rock 1.
    "H110 T T T T H85 T T H90 T H55 T H60 T H55 T H30 T H55 T H20 T "
    // Seconds 49 to 68: across to the right screen, close by rock 6 through beam 6.
    "H40 T H45 T L T T T T T T T T T H80 T H35 T H105 T H0 T C C H150 T L T H160 T "
    // Seconds 69 to 73: over rock 2 through beam 7.
    "H150 T R R T H175 T L T C",
    73,
    130,
};

} // namespace astrodrift
