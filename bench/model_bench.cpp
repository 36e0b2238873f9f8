#include "model/course.h"

#include <benchmark/benchmark.h>

namespace astrodrift {
namespace {

void BM_LoadCourse(benchmark::State &state)
{
    Course course;
    for (auto _ : state)
        LoadCourse(course);
}
BENCHMARK(BM_LoadCourse);

} // namespace
} // namespace astrodrift
