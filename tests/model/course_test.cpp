#include "model/course.h"

#include <gtest/gtest.h>

namespace astrodrift {
namespace {

TEST(Course, LoadingTwiceOffsetsTheVerticesOnlyOnce)
{
    Course course;
    LoadCourse(course);
    LoadCourse(course);
    EXPECT_EQ(course.VertX[1], 64);
    EXPECT_EQ(course.VertY[1], 80);
}

} // namespace
} // namespace astrodrift
