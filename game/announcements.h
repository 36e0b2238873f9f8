#pragma once

// What a screen reader says about the game: plain sentences built from the flight record and
// the session's news of each action, so they are tested without a window or a screen reader.
// Each is in the language translate speaks, English without one. A face's narrator hands the
// news to NewsAnnouncement after every command (window/narrator.h); an announcer says it.

#include "model/course.h"
#include "model/flight_state.h"
#include "model/table.h"
#include "translations/translatable.h"

#include <string>
#include <vector>

namespace astrodrift {

// The parts of the flight record the announcements compare before and after a move.
struct FlightFacts
{
    int StepIndex = 1;
    int HeadingDeg = 90; // 0..359, clockwise from up
    int Fuel = StartingFuel;
    int BeamsBroken = 0;
    int BeamCount = CourseBeamCount;
    bool Crashed = false;
    double ViewOffset = 0; // 0 on the left screen, RightScreenOffset on the right one
    Table<bool, CourseBeamCount> BeamActive;
    int Speed = 0; // the velocity read-out's m/s
    int Course = 0; // the velocity read-out's degrees
    double StartX = 0; // world millimetres of step 1
    double StartY = 0;
    double PosX = 0; // world millimetres now
    double PosY = 0;
};

// How much a move's sentence says. While flying, a move says the velocity and the time in a
// few words ("10 at 90, 1 second."), so the next key seldom cuts it off; the whole read-outs
// ("Velocity 10 metres per second at 90 degrees, ...") are for a listener who chose them, and
// for Ctrl+R.
enum class MoveWording {
    Short,
    Long,
};

// How long a face waits after the last key typed in the heading box before it says the
// heading, in milliseconds: "135" is said once, not as 1, 13 and 135.
inline constexpr int TypingPauseMilliseconds = 700;

FlightFacts FactsOf(const FlightState &flight);

// What one call of the end of a turn changed, in one utterance; empty when nothing did (or
// when a new game reset the flight: the new game has its own sentence).
// A one-second move: "10 at 90, 1 second." (or in the long wording "Velocity 10
// metres per second at 90 degrees, time 1 second, fuel 199.") followed by what happened in
// that second (beams broken, a rock hit, the last fuel used, the view's flip, the ship leaving
// the screen across its top or bottom edge or coming back). A turn or a taken heading:
// "Heading 105 degrees."
std::string MoveAnnouncement(const FlightFacts &before, const FlightFacts &after,
                             TranslateText translate = KeepEnglish,
                             MoveWording wording = MoveWording::Short);

// The race-complete panel opening: its message with the rating, then what the name box is for.
std::string RaceCompleteAnnouncement(int seconds, TranslateText translate = KeepEnglish);

// The code label's text after "OK" ("Your Code is: " and the code). The code is spelled out
// character by character, its initial too whatever its script, with "dash" for its hyphens; a
// label with no code gives an empty text, and one that says why there is no code says that.
std::string ScoreCodeAnnouncement(const std::string &codeLabel,
                                  TranslateText translate = KeepEnglish);

// "OK" pressed with a name too short to make a code.
std::string NameTooShortAnnouncement(TranslateText translate = KeepEnglish);

// A new game's intro panel: where the ship starts and which way it points.
std::string NewGameAnnouncement(const FlightFacts &now, TranslateText translate = KeepEnglish);

// "Start Game": the flight begins; where the ship is first, then which keys fly it, said once
// here rather than on every flight button.
std::string StartFlyingAnnouncement(const FlightFacts &now, TranslateText translate = KeepEnglish);

// What a screen reader's user of a web page does when the arrow keys read the page instead of
// flying: "If the arrow keys read the page, press Insert+A in Orca or Insert+Space in NVDA."
std::string ReadingModeHint(TranslateText translate = KeepEnglish);

struct GameNews;

// What one action of the game session caused, in the order a listener hears it: a new game's
// own sentence alone, or the flight beginning, what a move or turn changed, the race-complete
// panel opening, a name too short and a code made. No part is empty; none at all when there is
// nothing to say. codeLabel is the session's code label after the action. Every face speaks
// these; only how and when it hands them to a screen reader is its own.
std::vector<std::string> NewsSentences(const GameNews &news, const std::string &codeLabel,
                                       TranslateText translate = KeepEnglish,
                                       MoveWording wording = MoveWording::Short);

// NewsSentences in one utterance, a space between them; empty when there is nothing to say.
std::string NewsAnnouncement(const GameNews &news, const std::string &codeLabel,
                             TranslateText translate = KeepEnglish,
                             MoveWording wording = MoveWording::Short);

// Whether a face holds the news's sentence back until the typing in the heading box pauses
// (TypingPauseMilliseconds), saying only the last one held: true for a heading typed there
// that caused nothing else. typedInHeadingBox is whether the action was typing in that box.
// Anything else said, or Enter and Esc in the box, says the held sentence at once.
bool WaitsForTypingPause(const GameNews &news, bool typedInHeadingBox);

// The whole state on demand: velocity, time, fuel, heading, beams left and the screen, and
// once a score code is made, the code spelled again (codeLabel as for ScoreCodeAnnouncement).
std::string StateSummary(const FlightFacts &now, TranslateText translate = KeepEnglish,
                         const std::string &codeLabel = {});

} // namespace astrodrift
