/*
 * Keeps the playing field as constant tables and copies it into a Course, whose slots are counted
 * from 1. LoadCourse first writes the rocks' relative vertices, then shifts them to world
 * positions while measuring each rock's right and bottom edges, and copies the beams last. The
 * shift adds to the stored values, so it relies on the rewrite before it.
 */
#include "course.h"

#include "rounding.h"

#include <initializer_list>

namespace astrodrift {

namespace {

struct Vertex
{
    double x;
    double y;
};

// The fields first and last are slots in the vertex tables that the rocks share, so the list must
// hold last - first + 1 entries: slots 1 to 17 take 17 vertices, and the next rock starts at 18.
struct RockShape
{
    double left;
    double top;
    int first;
    int last;
    std::initializer_list<Vertex> vertices;
};

struct BeamEnds
{
    double ax;
    double ay;
    double bx;
    double by;
};

// Vertices relative to the rock's offset (top-left of its box), in outline order.
const RockShape Rocks[CourseRockCount] = {
    {50,
     80,
     1,
     17,
     {{14, 0},
      {16, 0},
      {23, 8},
      {29, 8},
      {30, 18},
      {32, 20},
      {31, 25},
      {33, 27},
      {30, 30},
      {25, 30},
      {19, 33},
      {18, 30},
      {8, 30},
      {0, 25},
      {3, 20},
      {2, 8},
      {14, 0}}},
    {269,
     45,
     18,
     28,
     {{14, 0},
      {16, 0},
      {23, 8},
      {29, 8},
      {30, 18},
      {22, 28},
      {10, 27},
      {7, 24},
      {3, 23},
      {4, 8},
      {14, 0}}},
    {135,
     32,
     29,
     38,
     {{3, 0}, {7, 0}, {8, 3}, {7, 5}, {10, 8}, {9, 10}, {5, 11}, {2, 11}, {0, 3}, {3, 0}}},
    {10, 25, 39, 44, {{3, 0}, {4, 1}, {5, 3}, {2, 5}, {0, 4}, {3, 0}}},
    {78, 40, 45, 51, {{1, 3}, {2, 0}, {4, 0}, {5, 1}, {4, 3}, {2, 4}, {1, 3}}},
    {246, 47, 52, 58, {{1, 0}, {3, 0}, {4, 1}, {3, 3}, {1, 3}, {0, 2}, {1, 0}}},
    {110, 85, 59, 65, {{2, 0}, {5, 0}, {6, 2}, {5, 5}, {2, 5}, {0, 4}, {2, 0}}},
    {25, 85, 66, 72, {{1, 0}, {3, 0}, {4, 1}, {3, 4}, {1, 5}, {0, 2}, {1, 0}}},
    {329, 31, 73, 79, {{1, 3}, {2, 0}, {4, 0}, {5, 1}, {4, 3}, {2, 4}, {1, 3}}},
};

const BeamEnds Beams[CourseBeamCount] = {
    {69.6, 84.1, 79.6, 44.2},   {83.1, 41, 135.2, 37},     {15.3, 28, 79.4, 41.3},
    {28.6, 87.8, 51.1, 102.7},  {109.8, 88.9, 79.9, 96.3}, {249.7, 48.7, 272.3, 58.5},
    {330.1, 32.8, 288.3, 48.9},
};

} // namespace

void LoadCourse(Course &course, int rockCount)
{
    for (int k = 1; k <= CourseRockCount; ++k) {
        const RockShape &rock = Rocks[k - 1];
        course.RockLeft[k] = rock.left;
        course.RockTop[k] = rock.top;
        course.RockFirst[k] = rock.first;
        course.RockLast[k] = static_cast<std::int16_t>(rock.last);
        int v = rock.first;
        for (const Vertex &vertex : rock.vertices) {
            course.VertX[v] = vertex.x;
            course.VertY[v] = vertex.y;
            ++v;
        }
    }

    // rockCount must not exceed CourseRockCount. With a smaller count the later rocks keep
    // relative vertices, and their right and bottom edges are not set here.
    for (int k = 1; k <= rockCount; ++k) {
        // Zero serves as the starting maximum because all world coordinates in the table are
        // positive. The first rock, offset by 50 and 80 with largest relative values of 33 and 33,
        // gets right 83 and bottom 113.
        course.RockRight[k] = 0;
        course.RockBottom[k] = 0;
        for (int v = course.RockFirst[k]; v <= course.RockLast[k]; ++v) {
            course.VertX[v] += course.RockLeft[k];
            course.VertY[v] += course.RockTop[k];
            if (course.VertX[v] > course.RockRight[k])
                course.RockRight[k] = course.VertX[v];
            if (course.VertY[v] > course.RockBottom[k])
                course.RockBottom[k] = static_cast<std::int16_t>(RoundHalfEven(course.VertY[v]));
        }
    }

    for (int k = 1; k <= CourseBeamCount; ++k) {
        const BeamEnds &beam = Beams[k - 1];
        course.BeamAX[k] = beam.ax;
        course.BeamAY[k] = beam.ay;
        course.BeamBX[k] = beam.bx;
        course.BeamBY[k] = beam.by;
    }
}

} // namespace astrodrift
