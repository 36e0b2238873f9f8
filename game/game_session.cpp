#include "game_session.h"

#include "display/scene.h"
#include "display/ship.h"
#include "model/heading_text.h"
#include "move/move.h"
#include "readouts.h"
#include "scoring/name_rules.h"
#include "scoring/race_limits.h"
#include "scoring/race_rating.h"

namespace astrodrift {

std::string_view PhaseName(GamePhase phase)
{
    switch (phase) {
    case GamePhase::Intro:
        return "intro";
    case GamePhase::Flying:
        return "flying";
    case GamePhase::Crashed:
        return "crashed";
    case GamePhase::FlightFull:
        return "full";
    case GamePhase::RaceComplete:
        return "complete";
    case GamePhase::CodeShown:
        return "code";
    }
    return "";
}

namespace {

// The window's own words keep the window's context, so every language reads them as before.
constexpr SourceText CodeLabelText
    = ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Your Code is: ");

// Stands in for the draws of a start that is then replaced by a given one.
class StartDrawnElsewhere final : public RandomSource
{
public:
    double NextUniform() override { return 0; }
};

} // namespace

GameSession::GameSession(FlightState &flight, Course &course, Canvas &canvas, RandomSource &random,
                         const ScoreKey *scoreKey, const TextRules &rules, TranslateText translate)
    : flight_(flight)
    , course_(course)
    , canvas_(canvas)
    , random_(random)
    , scoreKey_(scoreKey)
    , rules_(rules)
    , translate_(translate)
    , told_(FactsOf(flight))
{
    // These are bare labels without numbers; the first EndOfTurnSteps, run by a new game, replaces
    // the three read-outs.
    velocity_ = Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Velocity:"));
    time_ = Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Time:"));
    fuel_ = Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Fuel:"));
    codeLabel_ = Tr(CodeLabelText);
}

GameNews &GameSession::Begin()
{
    news_ = GameNews {};
    news_.Before = told_;
    return news_;
}

const GameNews &GameSession::Finish()
{
    news_.After = FactsOf(flight_);
    // Beams, rock and fuel are compared only after a flown second. A new game also changes these
    // facts, and a record changed from outside may do so too, but neither is something that
    // happened in flight.
    if (news_.SecondFlown) {
        const FlightFacts &before = news_.Before;
        const FlightFacts &after = news_.After;
        for (int k = 1; k <= CourseBeamCount; ++k) {
            if (before.BeamActive[k] && !after.BeamActive[k])
                news_.BeamsBroken.push_back(k);
        }
        news_.HitRock = after.Crashed && !before.Crashed;
        // True just for the second that crosses the limit: fuel going from 1 to 0 reports it,
        // while a later coast from 0 to 0 does not.
        news_.OutOfFuel = after.Fuel < 1 && before.Fuel >= 1;
        news_.FlightCanGoNoFurther = !MoveIsPossible(flight_);
    }
    if (!news_.NewGame)
        news_.ScreenChanged = news_.After.ViewOffset != news_.Before.ViewOffset;
    told_ = news_.After;
    return news_;
}

const GameNews &GameSession::NewGame()
{
    Begin().NewGame = true;
    NewGameSequence();
    return Finish();
}

const GameNews &GameSession::NewGameFrom(double startX, double startY)
{
    Begin().NewGame = true;
    // The sequence leaves the intro open and asks for focus on "Start Game"; page 0 then closes
    // the intro, turns the switches on and replaces that wish with Thrust. Swapping the two calls
    // would leave the replay waiting behind the intro.
    NewGameSequence(StartAt {startX, startY});
    ShowPageSteps(0);
    return Finish();
}

void GameSession::NewGameSequence(std::optional<StartAt> start)
{
    raceCompleteOpen_ = false;
    explosion_.reset();
    introOpen_ = true;
    codeShown_ = false;
    code_.clear();
    codeLabel_ = Tr(CodeLabelText);
    canvas_.Clear();
    if (start) {
        // A given start takes nothing from the random source the score code draws from.
        StartDrawnElsewhere none;
        // The member function of the same name hides the free NewGame, so the namespace has to be
        // spelled out. That call gets no canvas, which leaves time to overwrite step 1 with the
        // given start before EndOfTurnSteps makes the first drawing.
        astrodrift::NewGame(flight_, course_, none);
        flight_.StepLog[1].PosX = start->x;
        flight_.StepLog[1].PosY = start->y;
    } else {
        astrodrift::NewGame(flight_, course_, random_);
    }
    // Cleared before EndOfTurnSteps, which feeds the current switches to ControlsAfterTurn;
    // otherwise the last game's switches would go in.
    coastOn_ = thrustOn_ = turnsOn_ = false;
    EndOfTurnSteps();
    DrawShip(flight_, canvas_, 1, ShipAtStart);
    ShowPageSteps(-1);
    news_.Focus = FocusWish::StartGame;
}

const GameNews &GameSession::EndOfTurn()
{
    Begin();
    EndOfTurnSteps();
    return Finish();
}

void GameSession::EndOfTurnSteps()
{
    DrawEndOfTurn(flight_, course_, canvas_);
    velocity_ = VelocityReadout(SpeedReadout(flight_), CourseAngle(flight_.VelX, flight_.VelY),
                                translate_, *words_);
    time_ = TimeReadout(ElapsedSeconds(flight_), translate_, *words_);
    // A changed text runs HeadingTextChanged, which hands the heading to TakeHeading but does not
    // call back here, so there is no loop. A heading typed as "135" stays as typed until this line
    // rewrites it in the box's own form, "135°".
    SetHeadingText(HeadingBoxText(flight_.HeadingDeg));
    fuel_ = FuelReadout(flight_.Fuel, translate_, *words_);
    const FlightControls controls = ControlsAfterTurn(flight_, {coastOn_, thrustOn_, turnsOn_});
    coastOn_ = controls.Coast;
    thrustOn_ = controls.Thrust;
    turnsOn_ = controls.Turns;
    // Tested at the end of every turn, not just the winning one, so a later turn writes the
    // message again with the new time.
    if (RaceIsComplete(flight_))
        ShowRaceComplete();
    news_.TurnEnded = true;
}

const GameNews &GameSession::ShowPage(int page)
{
    Begin();
    ShowPageSteps(page);
    return Finish();
}

void GameSession::ShowPageSteps(int page)
{
    if (page == 0) {
        // With the intro already closed, page 0 does nothing, so a second "Start Game" cannot
        // switch the controls back on after a crash or with no fuel.
        if (introOpen_) {
            introOpen_ = false;
            coastOn_ = thrustOn_ = turnsOn_ = true;
            news_.Started = true;
            news_.Focus = FocusWish::Thrust;
        }
        return;
    }
    if (std::optional<HelpBoxLayout> layout = HelpBoxFor(page, translate_)) {
        helpBox_ = std::move(*layout);
        news_.PageShown = true;
    }
}

// The switch is tested first, so a disallowed command never reaches FlyOneSecond. That function
// receives *this as its hit operations and can call EraseBeam and ShowExplosionAt while the second
// is being flown, before the read-outs are renewed.
const GameNews &GameSession::Fly(bool engineOn)
{
    Begin();
    const bool allowed = engineOn ? thrustOn_ : coastOn_;
    // A full step log has no room for another second; the buttons are off by then.
    if (allowed && FlyOneSecond(flight_, course_, canvas_, *this, engineOn)) {
        news_.SecondFlown = true;
        EndOfTurnSteps();
    }
    return Finish();
}

const GameNews &GameSession::Turn(bool clockwise)
{
    Begin();
    if (turnsOn_) {
        TurnShip(flight_, canvas_, clockwise);
        EndOfTurnSteps();
    }
    return Finish();
}

const GameNews &GameSession::TypeHeading(std::string_view text)
{
    Begin();
    // The box works in every phase, before "Start Game" and after the flight has ended too.
    if (text != heading_) {
        heading_ = std::string(text);
        HeadingTextChanged();
    }
    return Finish();
}

void GameSession::SetHeadingText(const std::string &text)
{
    // Rewriting the same text would tell a screen reader that it was deleted and typed again;
    // the box and the flight are the same either way.
    if (text == heading_)
        return;
    heading_ = text;
    HeadingTextChanged();
}

void GameSession::HeadingTextChanged()
{
    // A readable heading goes to the flight and the box keeps the typed text. Unreadable text such
    // as "400" empties the box, which calls this method once more with the empty text. The
    // recursion stops there, because SetHeadingText returns when the text is already the same.
    if (const std::optional<int> heading = ReadHeadingText(heading_)) {
        TakeHeading(flight_, canvas_, *heading);
        news_.TurnEnded = true;
    } else {
        // Emptying the box is itself a change: the empty text reads 0 and turns the ship up.
        SetHeadingText(std::string());
    }
}

void GameSession::ShowRaceComplete()
{
    // Read before the flag is set, so the focus moves and RaceCompleted is reported once per game.
    // The name is cleared and "OK" comes back on at each call.
    const bool opening = !raceCompleteOpen_;
    name_.clear();
    raceCompleteOpen_ = true;
    okOn_ = true;
    news_.RaceMessageShown = true;
    if (opening) {
        news_.RaceCompleted = true;
        news_.Focus = FocusWish::NameBoxUnlessTypingHeading;
    }
    const int seconds = ElapsedSeconds(flight_);
    raceMessage_ = RaceCompleteMessage(seconds, translate_);
    rating_ = RatingText(seconds, translate_);
}

const GameNews &GameSession::TypeName(std::string_view utf8)
{
    Begin();
    name_ = std::string(utf8);
    return Finish();
}

const GameNews &GameSession::PlayRouteMove(const RouteMove &move)
{
    switch (move.kind) {
    case RouteMove::Kind::Thrust:
        return Fly(true);
    case RouteMove::Kind::Coast:
        return Fly(false);
    case RouteMove::Kind::TurnClockwise:
        return Turn(true);
    case RouteMove::Kind::TurnCounterClockwise:
        return Turn(false);
    case RouteMove::Kind::Heading:
        break;
    }
    // Route moves go through the same commands as a person's, so the switches hold for them too. A
    // heading equal to the box's text changes nothing and reports no TurnEnded.
    return TypeHeading(HeadingBoxText(move.heading));
}

const GameNews &GameSession::PressOk()
{
    Begin();
    // The panel flag is needed beside okOn_, because a new game closes the panel without resetting
    // okOn_.
    if (raceCompleteOpen_ && okOn_)
        MakeScoreCode();
    return Finish();
}

void GameSession::MakeScoreCode()
{
    // Checked before anything is switched, so after a name that is too short "OK" stays on and the
    // person can try again.
    const std::optional<std::string> initial = ScoreCodeInitial(CodePointsOf(name_), rules_);
    if (!initial) {
        news_.NameTooShort = true;
        return;
    }
    okOn_ = false;
    codeShown_ = true;
    news_.CodeMade = true;
    // The disabled button would hand the focus on to a flight button, where the next letter
    // typed would fly the ship; the name box keeps it.
    news_.Focus = FocusWish::NameBox;
    if (scoreKey_ == nullptr) {
        code_.clear();
        codeLabel_ = Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1",
                                                  "Your Code is: (no score key is installed)"));
        return;
    }
    code_ = ScoreCode(*initial, ElapsedSeconds(flight_), random_, *scoreKey_);
    codeLabel_ = Tr(CodeLabelText) + code_;
}

const GameNews &GameSession::PressEnter(bool *handled)
{
    // StartGame and PressOk open and finish their own news, so this method must not call Begin
    // around them: a second Begin would wipe what they reported. The last branch makes news of its
    // own so that an old answer is not returned. "OK" counts as handled even when the name is too
    // short.
    bool did = false;
    if (introOpen_) {
        did = true;
        StartGame();
    } else if (raceCompleteOpen_ && okOn_) {
        did = true;
        PressOk();
    } else {
        Begin();
        Finish();
    }
    if (handled != nullptr)
        *handled = did;
    return news_;
}

const GameNews &GameSession::Exit()
{
    Begin().ExitRequested = true;
    return Finish();
}

GamePhase GameSession::Phase() const
{
    if (introOpen_)
        return GamePhase::Intro;
    // Asked before the crash, so an open panel decides the phase whatever the flight says. A turn
    // after the code was made sets okOn_ again, which takes the phase from CodeShown back to
    // RaceComplete.
    if (raceCompleteOpen_)
        return codeShown_ && !okOn_ ? GamePhase::CodeShown : GamePhase::RaceComplete;
    if (flight_.Crashed)
        return GamePhase::Crashed;
    if (!MoveIsPossible(flight_))
        return GamePhase::FlightFull;
    return GamePhase::Flying;
}

bool GameSession::FlightHasEnded() const
{
    return FlightIsOver(flight_);
}

std::string GameSession::HeadingReadoutText() const
{
    return HeadingReadout(flight_.HeadingDeg, translate_, *words_);
}

std::string GameSession::LimitText() const
{
    // After a crash the text stays empty even with a full log, since the limit is then not what
    // ended the flight.
    if (flight_.Crashed || MoveIsPossible(flight_))
        return {};
    constexpr SourceText limit
        = ASTRODRIFT_TRANSLATE_NOOP("GameSession", "Time limit of %1 s reached: no more moves");
    return FillIn(Tr(limit), {std::to_string(LongestRaceSeconds)});
}

std::string GameSession::Caption(GameControl control) const
{
    switch (control) {
    case GameControl::Coast:
        return Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Zero m/s/s"));
    case GameControl::Thrust:
        return Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "10 m/s/s"));
    case GameControl::HeadingBox:
        return heading_;
    case GameControl::Restart:
        return Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Restart"));
    case GameControl::Exit:
        return Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Exit"));
    case GameControl::Help:
        return Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Help"));
    case GameControl::InstructorInfo:
        return Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Instructor info"));
    case GameControl::StartGame:
        return Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Start Game"));
    case GameControl::NameLabel:
        return Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Enter Your Name:"));
    case GameControl::NameBox:
        return name_;
    case GameControl::Ok:
        return Tr(ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "OK"));
    case GameControl::TurnClockwise:
    case GameControl::TurnCounterClockwise:
        return {}; // drawn as bending arrows
    }
    return {};
}

bool GameSession::Enabled(GameControl control) const
{
    switch (control) {
    case GameControl::Coast:
        return coastOn_;
    case GameControl::Thrust:
        return thrustOn_;
    case GameControl::TurnClockwise:
    case GameControl::TurnCounterClockwise:
        return turnsOn_;
    case GameControl::Ok:
        return okOn_;
    default:
        return true;
    }
}

void GameSession::ShowExplosionAt(double sx, double sy)
{
    // The view offset is taken off now, so the spot keeps its place on the screen even if the view
    // moves later. With sx 250 and an offset of 200, x is 50; y is not shifted.
    explosion_ = ExplosionSpot {sx - flight_.ViewOffset, sy};
}

void GameSession::EraseBeam(int k)
{
    astrodrift::EraseBeam(flight_, course_, canvas_, k);
}

} // namespace astrodrift
