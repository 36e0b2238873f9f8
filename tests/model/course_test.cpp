/*
 * Checks the tables that LoadCourse fills, whose numbering starts at 1. Rock boxes, vertex ranges
 * and beam ends are compared with literal values, and the outlines are then walked to see that
 * boxes and vertices agree. The remaining tests load over used tables, directly and through
 * NewGame, and index outside the numbering.
 */
#include "model/course.h"
#include "model/flight_state.h"
#include "tests/support/scripted_random.h"
#include "tests/support/start_draws.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace astrodrift {
namespace {

struct RockCase
{
    int rock;
    double left, top, right;
    int bottom;
    // Both ends belong to the range, and each rock starts right after the one before it. The last
    // vertex repeats the first, so rock 1 with vertices 1 to 17 has 16 edges.
    int first, last;
};

// Boxes are the offsets and the largest offset vertex; rocks 2, 5 and 9 have their leftmost
// vertex inside the box, so the left edge is the offset, not the smallest vertex x.
const RockCase Rocks[] = {
    {1, 50, 80, 83, 113, 1, 17},   {2, 269, 45, 299, 73, 18, 28}, {3, 135, 32, 145, 43, 29, 38},
    {4, 10, 25, 15, 30, 39, 44},   {5, 78, 40, 83, 44, 45, 51},   {6, 246, 47, 250, 50, 52, 58},
    {7, 110, 85, 116, 90, 59, 65}, {8, 25, 85, 29, 90, 66, 72},   {9, 329, 31, 334, 35, 73, 79},
};

TEST(Course, EveryRockHasItsBoundingBoxAndVertexRange)
{
    Course course;
    LoadCourse(course);
    for (const RockCase &c : Rocks) {
        SCOPED_TRACE(testing::Message() << "rock " << c.rock);
        EXPECT_EQ(course.RockLeft[c.rock], c.left);
        EXPECT_EQ(course.RockTop[c.rock], c.top);
        EXPECT_EQ(course.RockRight[c.rock], c.right);
        EXPECT_EQ(course.RockBottom[c.rock], c.bottom);
        EXPECT_EQ(course.RockFirst[c.rock], c.first);
        EXPECT_EQ(course.RockLast[c.rock], c.last);
    }
}

TEST(Course, EveryOutlineClosesAndNoSegmentIsVertical)
{
    Course course;
    LoadCourse(course);
    for (int k = 1; k <= CourseRockCount; ++k) {
        SCOPED_TRACE(testing::Message() << "rock " << k);
        const int first = course.RockFirst[k];
        const int last = course.RockLast[k];
        EXPECT_EQ(course.VertX[first], course.VertX[last]);
        EXPECT_EQ(course.VertY[first], course.VertY[last]);
        // Y grows downwards, so the highest point of a rock is its smallest y.
        double highestY = course.VertY[first];
        // The loop stops before last because it reads v + 1, and the closing vertex has already
        // been compared with the first.
        for (int v = first; v < last; ++v) {
            EXPECT_NE(course.VertX[v], course.VertX[v + 1]) << "edge from vertex " << v;
            // Left, right and bottom need only contain the vertices. The top must equal the
            // highest vertex, which is checked after the loop.
            EXPECT_LE(course.RockLeft[k], course.VertX[v]);
            EXPECT_LE(course.VertX[v], course.RockRight[k]);
            EXPECT_LE(course.VertY[v], course.RockBottom[k]);
            highestY = std::min(highestY, course.VertY[v]);
        }
        EXPECT_EQ(highestY, course.RockTop[k]) << "the top edge is tight";
    }
    EXPECT_EQ(course.RockLast[CourseRockCount], CourseVertexCount);
    // Two ends with the same x would give a beam no finite slope, as with the rock edges.
    for (int k = 1; k <= CourseBeamCount; ++k)
        EXPECT_NE(course.BeamAX[k], course.BeamBX[k]) << "beam " << k;
}

TEST(Course, EveryBeamHasItsEnds)
{
    struct BeamCase
    {
        int beam;
        double ax, ay, bx, by;
    };
    // End A is not always the left one: beams 5 and 7 run from right to left.
    const BeamCase beams[] = {
        {1, 69.6, 84.1, 79.6, 44.2},   {2, 83.1, 41, 135.2, 37},     {3, 15.3, 28, 79.4, 41.3},
        {4, 28.6, 87.8, 51.1, 102.7},  {5, 109.8, 88.9, 79.9, 96.3}, {6, 249.7, 48.7, 272.3, 58.5},
        {7, 330.1, 32.8, 288.3, 48.9},
    };
    Course course;
    LoadCourse(course);
    for (const BeamCase &c : beams) {
        SCOPED_TRACE(testing::Message() << "beam " << c.beam);
        EXPECT_EQ(course.BeamAX[c.beam], c.ax);
        EXPECT_EQ(course.BeamAY[c.beam], c.ay);
        EXPECT_EQ(course.BeamBX[c.beam], c.bx);
        EXPECT_EQ(course.BeamBY[c.beam], c.by);
    }
}

TEST(Course, LoadingAgainGivesTheSameTablesWithVerticesOffsetOnce)
{
    Course once;
    LoadCourse(once);
    Course thrice;
    LoadCourse(thrice);
    LoadCourse(thrice);
    LoadCourse(thrice);
    EXPECT_TRUE(once == thrice);
    // Rock 1 is offset by 50 and its first vertex belongs at 64. If each load added the offset to
    // the stored value again, x would be 114 after the second load and 164 after the third.
    EXPECT_EQ(thrice.VertX[1], 64);
    EXPECT_EQ(thrice.VertY[1], 80);
}

TEST(Course, NewGameLoadsTheCourse)
{
    FlightState flight;
    Course course;
    Course expected;
    LoadCourse(expected);
    // One vertex is spoiled first, so a NewGame that left the tables as they were would fail the
    // comparison.
    course.VertX[1] = 1000;
    ScriptedRandom random(TopEdgeStart);
    NewGame(flight, course, random);
    EXPECT_TRUE(course == expected);
}

// An index outside a table's numbering throws before anything is read or written, so the
// neighbouring tables keep their values (and the sanitizers see no stray access).
TEST(CheckedTables, IndexOutsideTheNumberingThrowsAndTouchesNothing)
{
    Course course;
    LoadCourse(course);
    const Course before = course;
    EXPECT_THROW(course.RockLeft[0] = -1, std::out_of_range);
    // The tables are larger than the course: index 10 is valid with nine rocks, and vertex 200
    // with 79 in use. The limit tested is the table's size, not the number of entries filled.
    EXPECT_THROW(course.RockLeft[11] = -1, std::out_of_range);
    EXPECT_THROW(course.VertX[201] = -1, std::out_of_range);
    EXPECT_THROW(course.VertY[0] = -1, std::out_of_range);
    EXPECT_THROW(course.BeamBY[8] = -1, std::out_of_range);
    EXPECT_THROW(course.BeamAX[-1] = -1, std::out_of_range);
    EXPECT_TRUE(course == before);

    // Reading through a const reference must be checked in the same way as writing. The casts
    // discard the values, since only the throw matters.
    const Course &view = course;
    EXPECT_THROW(static_cast<void>(view.RockBottom[11]), std::out_of_range);
    EXPECT_NO_THROW(static_cast<void>(view.RockBottom[10]));
    EXPECT_NO_THROW(static_cast<void>(view.VertX[200]));

    FlightState flight;
    // The step log runs from 1 to StepLogCapacity, both included, so zero and one past the
    // capacity are the nearest wrong indexes.
    EXPECT_THROW(flight.StepLog[0].PosX = 1, std::out_of_range);
    EXPECT_THROW(flight.StepLog[StepLogCapacity + 1].PosX = 1, std::out_of_range);
    EXPECT_THROW(flight.BeamActive[CourseBeamCount + 1] = false, std::out_of_range);
    EXPECT_NO_THROW(flight.StepLog[StepLogCapacity].PosX = 1);
}

} // namespace
} // namespace astrodrift
