#pragma once

// One game from the intro panel to the score code, in plain C++. A face (the Qt window, a web
// page) builds the controls, hands every command a person gives to the session and shows what
// it answers: the phase, each control's caption and enabled state, the read-outs, the open
// panel and its text, the race-complete message, the code, and the news of what this action
// changed. The session decides every rule of the game; the face decides none.
//
// The game folder is kept free of any toolkit on purpose: drawing goes through Canvas, texts
// through the TranslateText callback, Unicode questions through TextRules.

#include "announcements.h"
#include "display/canvas.h"
#include "game/help_pages.h"
#include "game/readouts.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "model/random_source.h"
#include "model/route_moves.h"
#include "model/time_step.h"
#include "scoring/score_code.h"
#include "scoring/text_rules.h"
#include "translations/translatable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace astrodrift {

enum class GamePhase {
    Intro, // the intro panel is open; the flight controls are off
    Flying, // the flight goes on
    Crashed, // a rock was touched: the flight is over
    FlightFull, // the step log is full: no further second can be flown
    RaceComplete, // every beam is broken; the name is asked for
    CodeShown, // the score code (or why there is none) is shown
};

// The phase's name as the faces' tests and the page's script write it: "intro", "flying",
// "crashed", "full", "complete", "code".
std::string_view PhaseName(GamePhase phase);

// The controls a face shows, by the role they play.
enum class GameControl {
    Coast, // "Zero m/s/s"
    Thrust, // "10 m/s/s"
    TurnClockwise,
    TurnCounterClockwise,
    HeadingBox,
    Restart,
    Exit,
    Help,
    InstructorInfo,
    StartGame,
    NameLabel, // "Enter Your Name:"
    NameBox,
    Ok,
};

// Where the keyboard focus is to go after an action; the face moves it there.
enum class FocusWish {
    Keep,
    StartGame, // a new game: Enter presses "Start Game"
    Thrust, // the flight has begun
    NameBox, // a code was made: the name box keeps the focus
    // The name is asked for: the name box, unless the person is typing a heading in the
    // heading box.
    NameBoxUnlessTypingHeading,
};

// Where the explosion picture is shown: its centre in screen millimetres, as the view stood
// when the rock was touched.
struct ExplosionSpot
{
    double x = 0;
    double y = 0;
};

// What one command changed. A face shows the session's state again after every command; the
// news says what the screen reader, the flight log and the like want to know about it.
struct GameNews
{
    bool NewGame = false; // the new-game sequence ran: a fresh flight waits behind the intro
    bool Started = false; // "Start Game": the flight controls came on
    bool TurnEnded = false; // a move, a turn or a typed heading was made and shown
    bool SecondFlown = false; // one second of flight, with the engine on or off
    std::vector<int> BeamsBroken; // beams 1..7 broken in this action, in order
    bool HitRock = false;
    bool OutOfFuel = false; // the last unit of fuel was used
    bool ScreenChanged = false; // the view flipped to the other screen
    bool RaceCompleted = false; // the race-complete panel opened
    bool RaceMessageShown = false; // the panel's message was written again (also on later moves)
    bool FlightCanGoNoFurther = false; // the step log became full: no move can follow
    bool PageShown = false; // the intro panel's box shows a page again
    bool NameTooShort = false; // "OK" with a name too short to make a code
    bool CodeMade = false; // "OK" made the code, or said that no key is installed
    bool ExitRequested = false; // "Exit": the program is to end at once
    FocusWish Focus = FocusWish::Keep;
    FlightFacts Before; // the flight as the previous news left it
    FlightFacts After; // and as this action leaves it
};

class GameSession final : private HitOperations
{
public:
    // flight, course, canvas, random, rules and the score key (when there is one) outlive the
    // session. Without a score key "OK" says so instead of making a code. translate gives the
    // reader's language. Runs nothing yet: the face calls NewGame once it is ready to show it.
    GameSession(FlightState &flight, Course &course, Canvas &canvas, RandomSource &random,
                const ScoreKey *scoreKey, const TextRules &rules,
                TranslateText translate = KeepEnglish);
    GameSession(const GameSession &) = delete;
    GameSession &operator=(const GameSession &) = delete;

    // The commands a person gives. Each returns the news of that action, valid until the next
    // command. A command that its control would not allow now (a move before "Start Game", a
    // thrust with no fuel, "OK" while it is off) changes nothing.
    const GameNews &NewGame(); // start-up and "Restart"
    // A new game from this start (world millimetres) instead of a drawn one, flying at once with
    // the intro panel closed: how a replay of a planned race begins. The news is a new game's
    // and "Start Game"'s together.
    const GameNews &NewGameFrom(double startX, double startY);
    // -1 the intro notice, 1 the help page, 2 the instructor page, 0 "Start Game"; any other
    // page does nothing.
    const GameNews &ShowPage(int page);
    const GameNews &StartGame() { return ShowPage(0); }
    const GameNews &Fly(bool engineOn); // "10 m/s/s" or "Zero m/s/s"
    const GameNews &Turn(bool clockwise); // a turn button, 15 degrees
    // The heading box's whole text after the person changed it. Text that is no heading from
    // 0 to 359 empties the box, which reads as 0.
    const GameNews &TypeHeading(std::string_view text);
    const GameNews &TypeName(std::string_view utf8); // the name box's whole text
    // One route move made as a person makes it: a thrust or coast button, a turn button, or a
    // heading typed into the box as the box shows it ("135°").
    const GameNews &PlayRouteMove(const RouteMove &move);
    const GameNews &PressOk();
    // Enter outside the text boxes: "Start Game" while the intro panel is open (whichever of
    // its buttons was pressed last), "OK" while the name is asked for. Sets *handled to
    // whether Enter did anything.
    const GameNews &PressEnter(bool *handled = nullptr);
    const GameNews &Exit();
    // Shows the flight record again after it was changed from outside the commands (a test
    // setting up a flight, say): the end of a turn, with no move.
    const GameNews &EndOfTurn();

    // The words of the read-outs from the next end of a turn on; the game's own until then.
    // words outlives the session.
    void UseReadoutWords(const ReadoutWords &words) { words_ = &words; }

    // The state a face shows.
    GamePhase Phase() const;
    std::string Caption(GameControl control) const;
    bool Enabled(GameControl control) const;
    const std::string &VelocityText() const { return velocity_; }
    const std::string &TimeText() const { return time_; }
    const std::string &FuelText() const { return fuel_; }
    const std::string &HeadingText() const { return heading_; } // the heading box, "90°"
    // The heading as a read-out, "Heading: 90°", for a face that shows it in a label.
    std::string HeadingReadoutText() const;
    // Why thrust and coast went off when the step log is full; empty otherwise.
    std::string LimitText() const;
    bool IntroPanelOpen() const { return introOpen_; }
    // The intro panel's box: where it sits and the page it shows.
    const HelpBoxLayout &HelpBox() const { return helpBox_; }
    bool RaceCompletePanelOpen() const { return raceCompleteOpen_; }
    const std::string &RaceMessage() const { return raceMessage_; }
    const std::string &Rating() const { return rating_; }
    const std::string &Name() const { return name_; } // UTF-8
    const std::string &CodeLabel() const { return codeLabel_; } // "Your Code is: " and the code
    const std::string &Code() const { return code_; } // empty until a code is made
    const std::optional<ExplosionSpot> &Explosion() const { return explosion_; }
    // Whether the flight can go no further: a crash, the race complete or a full step log.
    bool FlightHasEnded() const;

    const FlightState &Flight() const { return flight_; }
    FlightFacts Facts() const { return FactsOf(flight_); }
    TranslateText Translate() const { return translate_; }

private:
    void ShowExplosionAt(double sx, double sy) override;
    void EraseBeam(int k) override;

    // Starts the news of one command.
    GameNews &Begin();
    // Ends it: what the flight's facts say changed since the last news.
    const GameNews &Finish();
    struct StartAt
    {
        double x = 0; // world millimetres
        double y = 0;
    };
    // With a start, the flight starts there instead of at a drawn start.
    void NewGameSequence(std::optional<StartAt> start = std::nullopt);
    void ShowPageSteps(int page);
    void EndOfTurnSteps();
    // Writes the heading box; a change of its text runs its handler, as a person's typing does.
    void SetHeadingText(const std::string &text);
    void HeadingTextChanged();
    void ShowRaceComplete();
    void MakeScoreCode();
    std::string Tr(SourceText text) const { return translate_(text); }

    FlightState &flight_;
    Course &course_;
    Canvas &canvas_;
    RandomSource &random_;
    const ScoreKey *scoreKey_;
    const TextRules &rules_;
    TranslateText translate_;
    const ReadoutWords *words_ = &GameReadoutWords;

    GameNews news_;
    FlightFacts told_; // the flight as the last news left it
    bool coastOn_ = false;
    bool thrustOn_ = false;
    bool turnsOn_ = false;
    bool okOn_ = false;
    bool introOpen_ = false;
    bool raceCompleteOpen_ = false;
    bool codeShown_ = false;
    std::string velocity_;
    std::string time_;
    std::string fuel_;
    std::string heading_;
    HelpBoxLayout helpBox_;
    std::string raceMessage_;
    std::string rating_;
    std::string name_;
    std::string codeLabel_;
    std::string code_;
    std::optional<ExplosionSpot> explosion_;
};

} // namespace astrodrift
