#include "display/image_canvas.h"
#include "display/scene.h"
#include "display/ship.h"
#include "tests/support/full_flight.h"

#include <benchmark/benchmark.h>

namespace astrodrift {
namespace {

// Draws nothing, so the figures below can be split into the routines' own work and the
// rasterising of the image canvas.
class NullCanvas final : public Canvas
{
public:
    void Clear() override { }
    void SetPenColor(Rgb color) override { benchmark::DoNotOptimize(color); }
    void SetPenWidth(int pixels) override { benchmark::DoNotOptimize(pixels); }
    void Line(float x1, float y1, float x2, float y2) override
    {
        benchmark::DoNotOptimize(x1 + y1 + x2 + y2);
    }
    void MoveTo(float x, float y) override { benchmark::DoNotOptimize(x + y); }
    void LineTo(float x, float y) override { benchmark::DoNotOptimize(x + y); }
};

// What a flip draws: the cleared canvas and 500 ships with 499 trails. Argument: device pixel
// ratio in tenths.
void BM_FlipRedrawOfA499StepFlight(benchmark::State &state)
{
    const FlightState flight = FullFlight();
    ImageCanvas canvas(ImageCanvas::DefaultLogicalSize, state.range(0) / 10.0);
    for (auto _ : state) {
        canvas.Clear();
        RedrawHistory(flight, canvas);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}
BENCHMARK(BM_FlipRedrawOfA499StepFlight)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_FlipRedrawOfA499StepFlightWithoutPixels(benchmark::State &state)
{
    const FlightState flight = FullFlight();
    NullCanvas canvas;
    for (auto _ : state)
        RedrawHistory(flight, canvas);
}
BENCHMARK(BM_FlipRedrawOfA499StepFlightWithoutPixels)->Unit(benchmark::kMicrosecond);

// What one move draws: the ghost where the ship was, the ship with its trail where it is now,
// and the rocks and beams over them. Argument: device pixel ratio in tenths.
void BM_OneMovesDrawing(benchmark::State &state)
{
    const FlightState flight = FullFlight();
    Course course;
    LoadCourse(course);
    ImageCanvas canvas(ImageCanvas::DefaultLogicalSize, state.range(0) / 10.0);
    const int now = flight.StepIndex;
    for (auto _ : state) {
        DrawShip(flight, canvas, now - 1, GhostNoTrail);
        DrawShip(flight, canvas, now, ShipWithTrail);
        DrawScene(flight, course, canvas);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}
BENCHMARK(BM_OneMovesDrawing)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace astrodrift
