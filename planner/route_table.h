#pragma once

// The routes the offline search found from a grid of starts along the three edges, kept as
// data (route_table.cpp is written by tools/route_table.cpp) and checked by a test that
// replays every one.

#include <span>

namespace astrodrift {

struct TableRoute
{
    double x; // start, world millimetres
    double y;
    int seconds; // race time the moves take
    int fuel; // fuel left at the end
    const char *moves; // move tokens separated by blanks
};

std::span<const TableRoute> RouteTable();

} // namespace astrodrift
