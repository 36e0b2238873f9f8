// The page's module: the game for the browser, called from page.js through embind.
#include "display/scene.h"
#include "display/ship.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "model/random_source.h"
#include "web/pixel_canvas.h"

#include <emscripten/bind.h>

namespace astrodrift {
namespace {

class PagePreview
{
public:
    explicit PagePreview(double seed)
        : random_(static_cast<std::uint64_t>(seed))
    {
        NewGame(flight_, course_, random_);
        canvas_.Clear();
        DrawScene(flight_, course_, canvas_);
        DrawShip(flight_, canvas_, 1, ShipAtStart);
    }
    void SetScale(double scale) { canvas_.SetScale(scale); }
    int Width() const { return canvas_.Width(); }
    int Height() const { return canvas_.Height(); }
    std::uintptr_t Pixels() const { return reinterpret_cast<std::uintptr_t>(canvas_.Pixels()); }

private:
    FlightState flight_;
    Course course_;
    ClockSeededRandom random_;
    PixelCanvas canvas_;
};

} // namespace
} // namespace astrodrift

EMSCRIPTEN_BINDINGS(astrodrift_page)
{
    using astrodrift::PagePreview;
    emscripten::class_<PagePreview>("PagePreview")
        .constructor<double>()
        .function("SetScale", &PagePreview::SetScale)
        .function("Width", &PagePreview::Width)
        .function("Height", &PagePreview::Height)
        .function("Pixels", &PagePreview::Pixels);
}
