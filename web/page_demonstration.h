#pragma once

// The demonstration in the page: the game's demonstration flight (game/demonstration_flight.h),
// the one the desktop's demonstration window shows, on a canvas of the page's.

#include "game/demonstration_flight.h"
#include "model/random_source.h"
#include "planner/route.h"
#include "translations/translatable.h"
#include "web/browser_text_rules.h"
#include "web/pixel_canvas.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace astrodrift {

// The page's demonstration panel beside what the flight writes in it: each of its controls'
// caption, tooltip and the description a screen reader gives it, as the desktop's
// demonstration window gives them, in English with that window's context so both share one
// translation.
struct DemonstrationPanelControl
{
    std::string_view id; // the page's element, "DemoStep"
    std::optional<SourceText> caption; // none where the flight writes it (the pause button's)
    std::optional<SourceText> tooltip;
    std::optional<SourceText> description;
};
std::span<const DemonstrationPanelControl> DemonstrationPanelControls();

// The panel's title and status line while it has no flight to show.
struct DemonstrationPanelWait
{
    SourceText title;
    SourceText status;
};
DemonstrationPanelWait DemonstrationPlanningTexts(); // while the flight is planned
DemonstrationPanelWait DemonstrationNoneFoundTexts(); // when planning found none
// The offer beside the game that opens the panel once the flight can go no further.
SourceText DemonstrationOfferText();

class PageDemonstration final
{
public:
    // moves are route tokens flown from start, boundSeconds the least time any race from there
    // can take; scale as for PixelCanvas.
    PageDemonstration(StartPoint start, std::vector<std::string> moves, int boundSeconds,
                      double scale, TranslateText translate);

    // One token (a turn included, so every heading change is seen); false once finished.
    bool Step() { return flight_.Step(); }
    void StartAgain() { flight_.StartAgain(); }
    bool Finished() const { return flight_.Finished(); }
    // Playing or paused, as the desktop's demonstration plays (game/demonstration_flight.h).
    bool Playing() const { return flight_.Playing(); }
    void Tick() { flight_.Tick(); }
    void TogglePause() { flight_.TogglePause(); }
    void StepOnce() { flight_.StepOnce(); }
    void Pause() { flight_.Pause(); }
    std::string PauseCaption() const { return flight_.PauseCaption(); }

    // "A fast flight from this start: 72 s (no race from here can take under 70 s)"
    std::string Title() const { return flight_.Title(); }
    std::string VelocityText() const { return flight_.Session().VelocityText(); }
    std::string TimeText() const { return flight_.Session().TimeText(); }
    std::string FuelText() const { return flight_.Session().FuelText(); }
    std::string HeadingText() const { return flight_.Session().HeadingReadoutText(); }
    // "Flying", "Paused", or the end's sentence once finished.
    std::string StatusText() const { return flight_.StatusText(); }

    PixelCanvas &Canvas() { return canvas_; }
    const FlightState &Flight() const { return flight_.Flight(); }

private:
    PixelCanvas canvas_;
    // A flight from a given start with no code draws nothing from it.
    ClockSeededRandom random_;
    BrowserTextRules rules_;
    DemonstrationFlight flight_;
};

} // namespace astrodrift
