#pragma once

#include "table.h"

#include <cstdint>

namespace astrodrift {

// The fixed playing field: nine rocks as closed outlines and seven laser beams, over two
// screens side by side. World units are millimetres; x grows right, y grows down.
struct Course
{
    // Rock k's bounding box. Left and top are the offset its vertices are listed from;
    // right and bottom are the largest vertex x and y after offsetting.
    Table<double, 10> RockLeft;
    Table<double, 10> RockTop;
    Table<double, 10> RockRight;
    Table<std::int16_t, 10> RockBottom;
    // Rock k's outline is the polyline VertX/VertY[RockFirst[k]..RockLast[k]]; the last
    // vertex repeats the first, so the outline closes without an extra segment.
    Table<int, 10> RockFirst;
    Table<std::int16_t, 10> RockLast;
    // Relative to the rock's offset while loading, absolute afterwards.
    Table<double, 200> VertX;
    Table<double, 200> VertY;
    // Beam k runs from end A to end B; no beam is vertical.
    Table<double, 7> BeamAX;
    Table<double, 7> BeamBX;
    Table<double, 7> BeamAY;
    Table<double, 7> BeamBY;

    friend bool operator==(const Course &, const Course &) = default;
};

// Rocks the course uses out of the table's 10 slots, and vertices out of 200.
inline constexpr int CourseRockCount = 9;
inline constexpr int CourseVertexCount = 79;
inline constexpr int CourseBeamCount = 7;

// Fills every table. Safe to call repeatedly: the relative vertices are rewritten before
// they are offset, so the tables come out the same each time.
void LoadCourse(Course &course, int rockCount = CourseRockCount);

} // namespace astrodrift
