#pragma once

// The demonstration in the page: the planner's fast race from the student's start, flown move
// by move with the game's own move and drawing routines on a canvas of its own, as the
// desktop's demonstration window flies it. Its own flight record, so the student's flight, fuel
// and code stay as they were.

#include "model/course.h"
#include "model/flight_state.h"
#include "model/time_step.h"
#include "planner/route.h"
#include "translations/translatable.h"
#include "web/pixel_canvas.h"

#include <string>
#include <vector>

namespace astrodrift {

class PageDemonstration final : private HitOperations
{
public:
    // moves are route tokens flown from start, boundSeconds the least time any race from there
    // can take; scale as for PixelCanvas.
    PageDemonstration(StartPoint start, std::vector<std::string> moves, int boundSeconds,
                      double scale, TranslateText translate);

    // One token (a turn included, so every heading change is seen); false once finished.
    bool Step();
    void StartAgain();
    bool Finished() const { return next_ >= moves_.size(); }

    // "A fast flight from this start: 72 s (no race from here can take under 70 s)"
    std::string Title() const;
    std::string VelocityText() const;
    std::string TimeText() const;
    std::string FuelText() const;
    std::string HeadingText() const;
    // "Flying", "Paused", or the end's sentence once finished.
    std::string StatusText(bool playing) const;
    std::string Text(const char *english) const; // one of the window's captions, translated

    PixelCanvas &Canvas() { return canvas_; }
    const FlightState &Flight() const { return flight_; }

private:
    void ShowExplosionAt(double sx, double sy) override;
    void EraseBeam(int k) override;

    StartPoint start_;
    std::vector<std::string> moves_;
    int boundSeconds_ = 0;
    std::size_t next_ = 0;
    FlightState flight_;
    Course course_;
    PixelCanvas canvas_;
    TranslateText translate_;
};

} // namespace astrodrift
