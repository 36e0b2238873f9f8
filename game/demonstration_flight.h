#pragma once

// The demonstration's flight: the planner's fast race from the student's start, flown token by
// token through a game session of its own on a canvas of its own, each move made as a person
// makes it, drawing included. Its own flight record keeps the student's flight, fuel and score
// code as they were, and with no score key it can make no code. The desktop's demonstration
// window and the page's panel both show it; each adds only its controls and its timer.

#include "game/game_session.h"
#include "game/readouts.h"

#include <string>
#include <vector>

namespace astrodrift {

// The demonstration's read-out row has room to write out what the game's control bar
// abbreviates in some languages.
extern const ReadoutWords DemonstrationWords;

class DemonstrationFlight
{
public:
    // start in world millimetres; canvas, random and rules outlive it. Shows the start, with no
    // route yet.
    DemonstrationFlight(double startX, double startY, Canvas &canvas, RandomSource &random,
                        const TextRules &rules, TranslateText translate);

    // The planned race: route tokens (T, C, R, L, H<deg>), the seconds they take and the least
    // time any race from the start can take. Flies from the start again.
    void SetRoute(std::vector<std::string> moves, int raceSeconds, int boundSeconds);
    // Back to the start, playing.
    const GameNews &StartAgain();
    // One token, a turn included, so that every heading change is seen; false once finished.
    bool Step();
    bool Finished() const { return next_ >= moves_.size(); }

    // It plays from the start, about four moves a second, until paused or finished; the face's
    // timer calls Tick while it plays.
    static constexpr int StepMilliseconds = 250;
    bool Playing() const { return playing_ && !Finished(); }
    void Tick(); // one move while playing
    void TogglePause(); // Space: pause, or continue unless finished
    void StepOnce(); // the Right arrow: one move, then paused
    void Pause(); // closing it
    // "Pause" while it plays, and before the route has come; "Continue" once paused.
    std::string PauseCaption() const;

    // "A fast flight from this start: 72 s (no race from here can take under 70 s)"
    std::string Title() const;
    // "Flying" or "Paused", or the end's sentence once finished.
    std::string StatusText() const;
    // "All seven beams in 72 s, 120 fuel left"
    std::string FinishedText(int seconds, int fuel) const;
    std::string PlanningText() const; // "Planning a fast flight…"
    std::string FailedText() const; // "No flight could be planned from this start."
    // Every status it can show, the end's with the widest figures, for a face to size its label.
    std::vector<std::string> EveryStatusText() const;

    const GameSession &Session() const { return session_; }
    const FlightState &Flight() const { return flight_; }

private:
    double startX_;
    double startY_;
    std::vector<std::string> moves_;
    int raceSeconds_ = 0;
    int boundSeconds_ = 0;
    std::size_t next_ = 0;
    bool playing_ = true;
    FlightState flight_;
    Course course_;
    TranslateText translate_;
    GameSession session_;
};

} // namespace astrodrift
