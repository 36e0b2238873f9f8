#include "display/image_canvas.h"
#include "display/scene.h"
#include "display/ship.h"
#include "samples/full_flight.h"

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

// What one move draws, move after move along the full flight as the game draws them: the ghost
// over the ship the previous move drew, the ship with its trail where it is now, and the rocks
// and beams over them; the canvas is then read, as the window's paint does. Each move draws new
// ships, so none of it repeats a line already standing. At the end of the log the canvas is
// cleared and the flight starts again, outside the timing. Argument: device pixel ratio in
// tenths.
void BM_OneMovesDrawing(benchmark::State &state)
{
    const FlightState flight = FullFlight();
    Course course;
    LoadCourse(course);
    ImageCanvas canvas(ImageCanvas::DefaultLogicalSize, state.range(0) / 10.0);
    int now = StepLogCapacity;
    for (auto _ : state) {
        if (now == StepLogCapacity) {
            state.PauseTiming();
            canvas.Clear();
            DrawScene(flight, course, canvas);
            DrawShip(flight, canvas, 1, ShipAtStart);
            benchmark::DoNotOptimize(canvas.Image().constBits());
            now = 1;
            state.ResumeTiming();
        }
        ++now;
        DrawShip(flight, canvas, now - 1, GhostNoTrail);
        DrawShip(flight, canvas, now, ShipWithTrail);
        DrawScene(flight, course, canvas);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}
BENCHMARK(BM_OneMovesDrawing)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace astrodrift
