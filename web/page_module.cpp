// The page's module: one game session behind the browser page, called from the page's scripts
// through embind. The page builds the controls, forwards what the person does and shows the
// session's answers; every rule of the game stays in the session.
#include "browser_plot_canvas.h"
#include "browser_text_rules.h"
#include "flight_trace.h"
#include "flightlog/flight_log.h"
#include "flightlog/flight_plots.h"
#include "flightlog/log_table_text.h"
#include "game/announcements.h"
#include "game/control_table.h"
#include "game/demonstration_flight.h"
#include "game/face_snapshot.h"
#include "game/game_session.h"
#include "game/key_router.h"
#include "game/sounds.h"
#include "game/surroundings.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "model/random_source.h"
#include "page_demonstration.h"
#include "page_texts.h"
#include "page_translations.h"
#include "planner/bound.h"
#include "planner/planner.h"
#include "scoring/score_code.h"
#include "scoring/utf8.h"
#include "web/pixel_canvas.h"

#include <array>
#include <emscripten/bind.h>
#include <memory>
#include <random>
#include <string>
#include <utility>

namespace astrodrift {
namespace {

// Taking the rectangle also resets it, so a change is reported once: the page has to copy the
// pixels for each answer it gets. The numbers are device pixels of the canvas at its present
// scale.
emscripten::val DirtyRect(PixelCanvas &canvas)
{
    const PixelCanvas::Rect rect = canvas.TakeDirtyRect();
    emscripten::val answer = emscripten::val::object();
    answer.set("x", rect.x);
    answer.set("y", rect.y);
    answer.set("w", rect.w);
    answer.set("h", rect.h);
    return answer;
}

// The planner's fast race from a start and the least time any race from there can take, for
// the page's worker: the route's tokens separated by
// blanks, or an empty route when planning fails (every start of the game has one).
emscripten::val PlanBestRace(double x, double y)
{
    // The answer always has "moves", while the other fields are set only as far as planning came.
    // The page therefore has to look at "moves" first and read the rest only if it is not empty.
    emscripten::val answer = emscripten::val::object();
    std::string moves;
    try {
        const PlannedRace race = PlanRace({x, y});
        // The blank goes before every token but the first, so two tokens give "a b" with none at
        // the ends. PageDemonstrationPlayer::Tokens takes this text apart again.
        for (const std::string &token : race.moves)
            moves += (moves.empty() ? "" : " ") + token;
        answer.set("seconds", race.seconds);
        answer.set("fuel", race.fuel);
        // Works from the start alone, not from the route found. If it throws, "seconds" and "fuel"
        // are already in the answer.
        answer.set("bound", RaceTimeBound({x, y}));
    } catch (const std::exception &) {
        // The exception may come after the tokens were joined, from the bound for example. Without
        // clearing, the page would get a route that looks complete but has no bound.
        moves.clear();
    }
    answer.set("moves", moves);
    return answer;
}

// The demonstration as the page drives it: the route as blank-separated tokens.
class PageDemonstrationPlayer
{
public:
    PageDemonstrationPlayer(double x, double y, const std::string &moves, int boundSeconds,
                            double scale)
        : demonstration_({x, y}, Tokens(moves), boundSeconds, scale, TranslateInPage)
    {
    }
    bool Step() { return demonstration_.Step(); }
    void StartAgain() { demonstration_.StartAgain(); }
    bool Finished() const { return demonstration_.Finished(); }
    bool Playing() const { return demonstration_.Playing(); }
    void Tick() { demonstration_.Tick(); }
    void TogglePause() { demonstration_.TogglePause(); }
    void StepOnce() { demonstration_.StepOnce(); }
    void Pause() { demonstration_.Pause(); }
    std::string PauseCaption() const { return demonstration_.PauseCaption(); }
    std::string Title() const { return demonstration_.Title(); }
    std::string VelocityText() const { return demonstration_.VelocityText(); }
    std::string TimeText() const { return demonstration_.TimeText(); }
    std::string FuelText() const { return demonstration_.FuelText(); }
    std::string HeadingText() const { return demonstration_.HeadingText(); }
    std::string StatusText() const { return demonstration_.StatusText(); }
    std::string Trace() const { return FlightTrace(demonstration_.Flight()); }
    void SetScale(double scale) { demonstration_.Canvas().SetScale(scale); }
    int CanvasWidth() { return demonstration_.Canvas().Width(); }
    int CanvasHeight() { return demonstration_.Canvas().Height(); }
    std::uintptr_t CanvasPixels()
    {
        return reinterpret_cast<std::uintptr_t>(demonstration_.Canvas().Pixels());
    }
    emscripten::val TakeDirtyRect() { return DirtyRect(demonstration_.Canvas()); }

private:
    // Splits at blanks and drops empty pieces, so doubled, leading or trailing blanks do no harm
    // and an empty text gives no tokens.
    static std::vector<std::string> Tokens(const std::string &moves)
    {
        std::vector<std::string> tokens;
        std::size_t at = 0;
        while (at < moves.size()) {
            // With no blank left, find answers npos and min brings it down to the text's length,
            // so the last token is taken too. For "ab  c": at 0 the end is 2, giving "ab"; at 3
            // the end is 3, an empty piece; at 4 the end is 5, giving "c"; then at is 6 and the
            // loop stops.
            const std::size_t end = std::min(moves.find(' ', at), moves.size());
            if (end > at)
                tokens.push_back(moves.substr(at, end - at));
            at = end + 1;
        }
        return tokens;
    }

    PageDemonstration demonstration_;
};

// What one command did, as the page needs it: the sentence for the live region, where the focus
// goes, and whether the flight log must follow.
struct PageAnswer
{
    std::string Utterance;
    std::string Focus; // "", "StartGame", "Thrust", "NameBox" or "NameBoxUnlessTypingHeading"
    bool NewGame = false;
    bool TurnEnded = false;
    bool ExitRequested = false;
    bool CodeMade = false;
    // What the flight log's rows did (flightlog/flight_log.h): rows below LogKept stayed.
    int LogKept = 0;
    int LogCount = 0;
    bool LogNewFlight = false;
    // The listener's side (game/announcements.h, game/sounds.h): whether the utterance waits
    // for the heading box's typing to pause, the sounds to play, comma-separated, and the
    // beacon's tone when there is one.
    bool WaitForPause = false;
    std::string Sounds;
    bool Beacon = false;
    double BeaconPan = 0;
    double BeaconPitch = 0;
};

// The page's draws: a new game's start from the seed the page was opened with (which a link
// may fix), and a code's random letters always from the system's random source, so two
// students on one link never share their codes' letters.
class PageRandom final : public RandomSource
{
public:
    explicit PageRandom(std::uint64_t seed)
        : start_(seed)
        , letters_(std::uint64_t {std::random_device {}()} << 32 | std::random_device {}())
    {
    }
    double NextUniform() override
    {
        return forCode_ ? letters_.NextUniform() : start_.NextUniform();
    }

    // While one lives, draws are a code's letters.
    class ForCode
    {
    public:
        ForCode(PageRandom &random, bool forCode)
            : random_(random)
        {
            random_.forCode_ = forCode;
        }
        ~ForCode() { random_.forCode_ = false; }
        ForCode(const ForCode &) = delete;
        ForCode &operator=(const ForCode &) = delete;

    private:
        PageRandom &random_;
    };

private:
    ClockSeededRandom start_;
    ClockSeededRandom letters_;
    bool forCode_ = false;
};

// By GameControl, the names the page knows the controls by: the module's GameControl enum
// and the snapshot object's controls.
constexpr std::array<const char *, AllGameControls.size()> GameControlNames = {
    "Coast",
    "Thrust",
    "TurnClockwise",
    "TurnCounterClockwise",
    "HeadingBox",
    "Restart",
    "Exit",
    "Help",
    "InstructorInfo",
    "StartGame",
    "NameLabel",
    "NameBox",
    "Ok",
};

// What the page shows after a command, as one object (game/face_snapshot.h): the page reads it
// once instead of asking for each piece. Texts are the session's, in the reader's language.
emscripten::val ControlsObject(const FaceSnapshot &shown)
{
    emscripten::val controls = emscripten::val::object();
    for (const GameControl control : AllGameControls) {
        emscripten::val entry = emscripten::val::object();
        entry.set("caption", shown.Control(control).Caption);
        entry.set("enabled", shown.Control(control).Enabled);
        controls.set(GameControlNames[static_cast<std::size_t>(control)], entry);
    }
    return controls;
}

emscripten::val PixelBox(const TwipsBox &box); // [left, top, width, height] in CSS pixels

emscripten::val HelpBoxObject(const HelpBoxLayout &layout)
{
    emscripten::val box = emscripten::val::object();
    box.set("topTwips", layout.topTwips);
    box.set("heightTwips", layout.heightTwips);
    box.set("fontPoints", layout.fontPoints.value_or(0)); // 0: keep the box's font
    box.set("text", layout.text);
    box.set("pixels", PixelBox(HelpBoxTwips(layout)));
    return box;
}

emscripten::val NewsObject(const GameNews &news)
{
    emscripten::val object = emscripten::val::object();
    object.set("newGame", news.NewGame);
    object.set("started", news.Started);
    object.set("turnEnded", news.TurnEnded);
    object.set("secondFlown", news.SecondFlown);
    emscripten::val beams = emscripten::val::array();
    for (const int beam : news.BeamsBroken)
        beams.call<void>("push", beam);
    object.set("beamsBroken", beams);
    object.set("hitRock", news.HitRock);
    object.set("outOfFuel", news.OutOfFuel);
    object.set("screenChanged", news.ScreenChanged);
    object.set("raceCompleted", news.RaceCompleted);
    object.set("raceMessageShown", news.RaceMessageShown);
    object.set("flightCanGoNoFurther", news.FlightCanGoNoFurther);
    object.set("pageShown", news.PageShown);
    object.set("nameTooShort", news.NameTooShort);
    object.set("codeMade", news.CodeMade);
    object.set("exitRequested", news.ExitRequested);
    return object;
}

emscripten::val SnapshotObject(const FaceSnapshot &shown)
{
    emscripten::val object = emscripten::val::object();
    object.set("phase", std::string(shown.PhaseName));
    object.set("controls", ControlsObject(shown));
    object.set("velocity", shown.Velocity);
    object.set("time", shown.Time);
    object.set("fuel", shown.Fuel);
    object.set("heading", shown.Heading);
    object.set("headingReadout", shown.HeadingReadout);
    object.set("limit", shown.Limit);
    object.set("introPanelOpen", shown.IntroPanelOpen);
    object.set("helpBox", HelpBoxObject(shown.HelpBox));
    object.set("raceCompletePanelOpen", shown.RaceCompletePanelOpen);
    object.set("raceMessage", shown.RaceMessage);
    object.set("rating", shown.Rating);
    object.set("name", shown.Name);
    object.set("codeLabel", shown.CodeLabel);
    object.set("code", shown.Code);
    if (shown.Explosion) {
        emscripten::val spot = emscripten::val::object();
        spot.set("x", shown.Explosion->x);
        spot.set("y", shown.Explosion->y);
        object.set("explosion", spot);
    } else {
        object.set("explosion", emscripten::val::null());
    }
    object.set("flightHasEnded", shown.FlightHasEnded);
    object.set("focus", std::string(FocusWishName(shown.Focus)));
    object.set("news", NewsObject(shown.News));
    return object;
}

class Page
{
public:
    // seed draws the start positions (PageRandom); scoreKeyText is the text of a key setting,
    // and without a valid one "OK" says that no key is installed.
    Page(double seed, const std::string &scoreKeyText, double scale)
        : random_(static_cast<std::uint64_t>(seed))
        , key_(ParseScoreKey(scoreKeyText))
        , canvas_(scale)
        , session_(flight_, course_, canvas_, random_, key_ ? &*key_ : nullptr, rules_,
                   TranslateInPage)
    {
    }

    PageAnswer NewGame() { return Answer(session_.NewGame()); }
    PageAnswer ShowPage(int page) { return Answer(session_.ShowPage(page)); }
    PageAnswer Fly(bool engineOn) { return Answer(session_.Fly(engineOn)); }
    PageAnswer Turn(bool clockwise) { return Answer(session_.Turn(clockwise)); }
    PageAnswer TypeHeading(const std::string &text)
    {
        const GameNews &news = session_.TypeHeading(text);
        PageAnswer answer = Answer(news);
        answer.WaitForPause = WaitsForTypingPause(news, true);
        return answer;
    }
    // The name box's text as the browser holds it, in UTF-16: a lone surrogate in it is one
    // U+FFFD, where embind's own conversion would join it with the next character.
    PageAnswer TypeName(const std::u16string &text)
    {
        return Answer(session_.TypeName(Utf8FromUtf16(text)));
    }
    // "OK" makes a code and nothing else; Enter starts the game while the introduction is open.
    PageAnswer PressOk()
    {
        const PageRandom::ForCode letters(random_, true);
        return Answer(session_.PressOk());
    }
    PageAnswer PressEnter()
    {
        const PageRandom::ForCode letters(random_, !session_.IntroPanelOpen());
        return Answer(session_.PressEnter());
    }
    PageAnswer Exit() { return Answer(session_.Exit()); }
    std::string StateSummary() const
    {
        return astrodrift::StateSummary(session_.Facts(), TranslateInPage, session_.CodeLabel());
    }
    std::string Surroundings() const { return SurroundingsAnnouncement(flight_, TranslateInPage); }
    void SetLongMoves(bool on) { wording_ = on ? MoveWording::Long : MoveWording::Short; }

    std::string Phase() const { return std::string(PhaseName(session_.Phase())); }
    bool FlightHasEnded() const { return session_.FlightHasEnded(); }
    int ElapsedSeconds() const { return astrodrift::ElapsedSeconds(flight_); }

    // The canvas: its pixels live in the module's memory; the page copies the dirty rectangle.
    void SetScale(double scale) { canvas_.SetScale(scale); }
    int CanvasWidth() const { return canvas_.Width(); }
    int CanvasHeight() const { return canvas_.Height(); }
    // Good until the next SetScale, as with the demonstration's canvas; ask again after one.
    std::uintptr_t CanvasPixels() const
    {
        return reinterpret_cast<std::uintptr_t>(canvas_.Pixels());
    }
    emscripten::val TakeDirtyRect() { return DirtyRect(canvas_); }
    // Read from entry 1 of the step log, not from the ship's present position.
    double StartX() const { return flight_.StepLog[1].PosX; }
    double StartY() const { return flight_.StepLog[1].PosY; }

    // The flight log: the table's texts, its export and the two plots, drawn on the 2D context
    // the page puts in the module's plotContext.
    emscripten::val LogHeaders(bool spoken) const
    {
        // One entry for each column in column order, the same order as LogRowCells, so a header
        // and a cell with the same index belong together.
        emscripten::val headers = emscripten::val::array();
        for (int column = 0; column < LogColumns; ++column)
            headers.call<void>("push",
                               spoken ? LogSpokenHeader(column, TranslateInPage)
                                      : LogHeader(column, TranslateInPage));
        return headers;
    }
    emscripten::val LogRowCells(int index) const
    {
        emscripten::val cells = emscripten::val::array();
        // at() checks the index: one past the last row throws std::out_of_range, and so does -1,
        // which the cast turns into the largest size_t. Callers keep to 0 <= index <
        // LogRowCount().
        const LogRow &row = log_.Rows().at(static_cast<std::size_t>(index));
        for (int column = 0; column < LogColumns; ++column)
            cells.call<void>("push", LogCellText(row, column, TranslateInPage));
        return cells;
    }
    int LogRowCount() const { return static_cast<int>(log_.Rows().size()); }
    std::string LogCsv() const { return CsvText(log_.Rows()); }
    std::string LogTab() const { return TabText(log_.Rows()); }
    void DrawLogSpeedPlot(float width, float height)
    {
        // Both plots go through the one plotCanvas_, so each is drawn whole and flushed before the
        // other can begin. The page has to have its 2D context in place before calling.
        DrawSpeedPlot(log_.Rows(), {width, height}, plotCanvas_, TranslateInPage);
        plotCanvas_.Flush();
    }
    void DrawLogVelocityPlot(float width, float height)
    {
        DrawVelocityPlot(log_.Rows(), {width, height}, plotCanvas_, TranslateInPage);
        plotCanvas_.Flush();
    }
    std::string LogSpeedPlotDescription() const
    {
        return SpeedPlotDescription(log_.Rows(), TranslateInPage);
    }
    std::string LogVelocityPlotDescription() const
    {
        return VelocityPlotDescription(log_.Rows(), TranslateInPage);
    }

    // The flight as the browser tests compare it with the desktop's (web/flight_trace.h).
    std::string Trace() const { return FlightTrace(flight_); }

    const GameSession &Session() const { return session_; }

    // Everything the page shows after the last command, as one object (SnapshotObject).
    emscripten::val Answer() const { return SnapshotObject(TakeSnapshot(session_, lastNews_)); }

private:
    PageAnswer Answer(const GameNews &news)
    {
        lastNews_ = news;
        PageAnswer answer;
        answer.NewGame = news.NewGame;
        answer.TurnEnded = news.TurnEnded;
        answer.ExitRequested = news.ExitRequested;
        answer.CodeMade = news.CodeMade;
        answer.Focus = FocusWishName(news.Focus);
        std::vector<std::string> parts
            = NewsSentences(news, session_.CodeLabel(), TranslateInPage, wording_);
        // Right after where the ship starts: how to leave a screen reader's reading mode.
        if (news.Started && !news.NewGame && !parts.empty())
            parts.insert(parts.begin() + 1, ReadingModeHint(TranslateInPage));
        for (const std::string &part : parts)
            answer.Utterance += (answer.Utterance.empty() ? "" : " ") + part;
        for (GameSound sound : SoundsAfter(news)) {
            static const char *const names[] = {"engine", "beam", "crash", "raceEnd"};
            answer.Sounds
                += (answer.Sounds.empty() ? "" : ",") + std::string(names[static_cast<int>(sound)]);
        }
        if (const std::optional<Beacon> beacon = BeaconAfter(news, flight_)) {
            answer.Beacon = true;
            answer.BeaconPan = beacon->Pan;
            answer.BeaconPitch = beacon->Pitch;
        }
        const LogChange change = log_.Follow(flight_);
        answer.LogKept = change.Kept;
        answer.LogCount = change.NewCount;
        answer.LogNewFlight = change.NewFlight;
        return answer;
    }

    FlightState flight_;
    MoveWording wording_ = MoveWording::Short;
    Course course_;
    PageRandom random_;
    std::optional<ScoreKey> key_;
    BrowserTextRules rules_;
    PixelCanvas canvas_;
    GameSession session_;
    FlightLog log_;
    BrowserPlotCanvas plotCanvas_;
    GameNews lastNews_; // the last command's, for Answer()
};

// The control table (game/control_table.h), for the page to place its elements by and for the
// layout test: each control's element id (its name without the brackets), its panel's id, and
// its box in twips and in CSS pixels.
std::string PageId(std::string_view name)
{
    std::string id;
    for (const char c : name) {
        if (c != '(' && c != ')')
            id += c;
    }
    return id;
}

emscripten::val PixelBox(const TwipsBox &box)
{
    emscripten::val pixels = emscripten::val::array();
    for (const int twips : {box.left, box.top, box.width, box.height})
        pixels.call<void>("push", TwipsToPixels(twips));
    return pixels;
}

// A text of the control table in the page's language, with the keys it names filled in, as
// the desktop window composes it.
std::string ControlText(SourceText text, int keys)
{
    const std::string translated = TranslateInPage(text);
    return keys >= 0 ? FillIn(translated, {TranslateInPage(FlightKeysText(keys))}) : translated;
}

// What a screen reader and a tooltip say of the control beside its caption, in the page's
// language: its accessible name, description and tooltip where it has them, and whether the
// tooltip goes on to say how to hear the whole state (the page's keys for that are its own).
void SetControlTexts(emscripten::val &entry, const ControlTexts &texts)
{
    if (texts.name)
        entry.set("accessibleName", ControlText(*texts.name, texts.keys));
    if (texts.description)
        entry.set("description", ControlText(*texts.description, texts.keys));
    if (texts.tooltip)
        entry.set("tooltip", ControlText(*texts.tooltip, texts.keys));
    entry.set("readsState", texts.readsState);
}

// The window's size in CSS pixels, [width, height].
emscripten::val WindowPixels()
{
    emscripten::val size = emscripten::val::array();
    size.call<void>("push", TwipsToPixels(WindowWidthTwips));
    size.call<void>("push", TwipsToPixels(WindowHeightTwips));
    return size;
}

emscripten::val ControlTableForPage()
{
    emscripten::val table = emscripten::val::array();
    for (const ControlRow &control : ControlTable()) {
        emscripten::val entry = emscripten::val::object();
        entry.set("name", std::string(control.name));
        entry.set("id", PageId(control.name));
        entry.set("panel", PageId(control.panel));
        emscripten::val twips = emscripten::val::array();
        for (const int value :
             {control.box.left, control.box.top, control.box.width, control.box.height})
            twips.call<void>("push", value);
        entry.set("twips", twips);
        entry.set("pixels", PixelBox(control.box));
        SetControlTexts(entry, control.texts);
        table.call<void>("push", entry);
    }
    return table;
}

// What the key router calls the page's element of that id.
KeyFocus KeyFocusOfElement(const std::string &id)
{
    for (const ControlRow &control : ControlTable()) {
        if (PageId(control.name) == id)
            return KeyFocusOfControl(control.name);
    }
    return KeyFocus::Window;
}

// The keyboard: the page's key handler translates the browser's key event and asks the game's
// key router (game/key_router.h) what it does, as the desktop window does.
struct PageKeyAnswer
{
    KeyCommand Command = KeyCommand::None;
    FocusMove Focus = FocusMove::None;
    GameControl FlightKeys = GameControl::Thrust; // where FocusMove::FlightKeys goes now
};

PageKeyAnswer RoutePageKey(const Page &page, KeyName key, const std::string &letter, bool printable,
                           int modifiers, KeyFocus focus)
{
    KeyInput input;
    input.press.key = key;
    input.press.letter = letter.size() == 1 ? letter[0] : '\0';
    input.press.printable = printable;
    input.press.ctrl = modifiers & 1;
    input.press.alt = modifiers & 2;
    input.press.meta = modifiers & 4;
    input.press.shift = modifiers & 8;
    input.focus = focus;
    input.phase = page.Session().Phase();
    // A browser keeps Ctrl+H and Ctrl+L for its history and its address bar.
    input.platformKeepsCtrlKeys = true;
    const KeyAnswer answer = RouteKey(input);
    return {answer.command, answer.focus, FlightKeysControl(page.Session())};
}

// The demonstration panel's own texts in the page's language: its controls' captions, tooltips
// and descriptions, its title and status while it waits, and the offer that opens it.
emscripten::val DemonstrationTextsForPage()
{
    emscripten::val controls = emscripten::val::array();
    for (const DemonstrationPanelControl &control : DemonstrationPanelControls()) {
        emscripten::val entry = emscripten::val::object();
        entry.set("id", std::string(control.id));
        if (control.caption)
            entry.set("caption", TranslateInPage(*control.caption));
        if (control.tooltip)
            entry.set("tooltip", TranslateInPage(*control.tooltip));
        if (control.description)
            entry.set("description", TranslateInPage(*control.description));
        controls.call<void>("push", entry);
    }
    const auto wait = [](const DemonstrationPanelWait &texts) {
        emscripten::val entry = emscripten::val::object();
        entry.set("title", TranslateInPage(texts.title));
        entry.set("status", TranslateInPage(texts.status));
        return entry;
    };
    emscripten::val texts = emscripten::val::object();
    texts.set("controls", controls);
    texts.set("planning", wait(DemonstrationPlanningTexts()));
    texts.set("noneFound", wait(DemonstrationNoneFoundTexts()));
    texts.set("offer", TranslateInPage(DemonstrationOfferText()));
    return texts;
}

DemonstrationCommand RoutePageDemonstrationKey(KeyName key, int modifiers, bool focusOnButton)
{
    KeyPress press;
    press.key = key;
    press.ctrl = modifiers & 1;
    press.alt = modifiers & 2;
    press.meta = modifiers & 4;
    press.shift = modifiers & 8;
    return RouteDemonstrationKey(press, focusOnButton);
}

void BindKeyRouter()
{
    emscripten::function("RouteDemonstrationKey", &RoutePageDemonstrationKey);
    emscripten::function("DemonstrationTexts", &DemonstrationTextsForPage);
    emscripten::constant("DemonstrationStepMilliseconds", DemonstrationFlight::StepMilliseconds);
    emscripten::enum_<DemonstrationCommand>("DemonstrationCommand")
        .value("None", DemonstrationCommand::None)
        .value("TogglePause", DemonstrationCommand::TogglePause)
        .value("Step", DemonstrationCommand::Step)
        .value("StartAgain", DemonstrationCommand::StartAgain)
        .value("Close", DemonstrationCommand::Close);
    emscripten::enum_<KeyName>("KeyName")
        .value("Other", KeyName::Other)
        .value("Up", KeyName::Up)
        .value("Down", KeyName::Down)
        .value("Left", KeyName::Left)
        .value("Right", KeyName::Right)
        .value("Enter", KeyName::Enter)
        .value("Escape", KeyName::Escape)
        .value("Space", KeyName::Space)
        .value("Menu", KeyName::Menu)
        .value("Home", KeyName::Home)
        .value("Letter", KeyName::Letter);
    emscripten::enum_<KeyFocus>("KeyFocus")
        .value("Window", KeyFocus::Window)
        .value("Coast", KeyFocus::Coast)
        .value("Thrust", KeyFocus::Thrust)
        .value("TurnClockwise", KeyFocus::TurnClockwise)
        .value("TurnCounterClockwise", KeyFocus::TurnCounterClockwise)
        .value("HeadingBox", KeyFocus::HeadingBox)
        .value("Restart", KeyFocus::Restart)
        .value("Exit", KeyFocus::Exit)
        .value("Help", KeyFocus::Help)
        .value("InstructorInfo", KeyFocus::InstructorInfo)
        .value("StartGame", KeyFocus::StartGame)
        .value("HelpText", KeyFocus::HelpText)
        .value("NameBox", KeyFocus::NameBox)
        .value("Ok", KeyFocus::Ok)
        .value("OtherButton", KeyFocus::OtherButton)
        .value("OtherControl", KeyFocus::OtherControl);
    emscripten::enum_<KeyCommand>("KeyCommand")
        .value("None", KeyCommand::None)
        .value("Coast", KeyCommand::Coast)
        .value("Thrust", KeyCommand::Thrust)
        .value("TurnClockwise", KeyCommand::TurnClockwise)
        .value("TurnCounterClockwise", KeyCommand::TurnCounterClockwise)
        .value("Enter", KeyCommand::Enter)
        .value("PressOk", KeyCommand::PressOk)
        .value("ReadState", KeyCommand::ReadState)
        .value("DescribeSurroundings", KeyCommand::DescribeSurroundings)
        .value("CanvasMenu", KeyCommand::CanvasMenu);
    emscripten::enum_<FocusMove>("FocusMove")
        .value("None", FocusMove::None)
        .value("FlightKeys", FocusMove::FlightKeys)
        .value("HeadingBox", FocusMove::HeadingBox)
        .value("NameBoxWithKey", FocusMove::NameBoxWithKey);
    emscripten::value_object<PageKeyAnswer>("PageKeyAnswer")
        .field("command", &PageKeyAnswer::Command)
        .field("focus", &PageKeyAnswer::Focus)
        .field("flightKeys", &PageKeyAnswer::FlightKeys);
}

} // namespace
} // namespace astrodrift

EMSCRIPTEN_BINDINGS(astrodrift_page)
{
    using namespace astrodrift;
    emscripten::function("AddTranslation", &AddTranslation);
    emscripten::function("ClearTranslations", &ClearTranslations);
    emscripten::function("PageText", &PageText);
    emscripten::constant("TypingPauseMilliseconds", TypingPauseMilliseconds);
    emscripten::function(
        "ReadingModeHint", +[] { return ReadingModeHint(TranslateInPage); });
    emscripten::function(
        "SwitchLabel", +[](int which) {
            return SwitchLabel(static_cast<ListeningSwitch>(which), TranslateInPage);
        });
    emscripten::function("PlanBestRace", &PlanBestRace);
    emscripten::class_<PageDemonstrationPlayer>("PageDemonstration")
        .constructor<double, double, std::string, int, double>()
        .function("Step", &PageDemonstrationPlayer::Step)
        .function("StartAgain", &PageDemonstrationPlayer::StartAgain)
        .function("Finished", &PageDemonstrationPlayer::Finished)
        .function("Playing", &PageDemonstrationPlayer::Playing)
        .function("Tick", &PageDemonstrationPlayer::Tick)
        .function("TogglePause", &PageDemonstrationPlayer::TogglePause)
        .function("StepOnce", &PageDemonstrationPlayer::StepOnce)
        .function("Pause", &PageDemonstrationPlayer::Pause)
        .function("PauseCaption", &PageDemonstrationPlayer::PauseCaption)
        .function("Title", &PageDemonstrationPlayer::Title)
        .function("VelocityText", &PageDemonstrationPlayer::VelocityText)
        .function("TimeText", &PageDemonstrationPlayer::TimeText)
        .function("FuelText", &PageDemonstrationPlayer::FuelText)
        .function("HeadingText", &PageDemonstrationPlayer::HeadingText)
        .function("StatusText", &PageDemonstrationPlayer::StatusText)
        .function("FlightTrace", &PageDemonstrationPlayer::Trace)
        .function("SetScale", &PageDemonstrationPlayer::SetScale)
        .function("CanvasWidth", &PageDemonstrationPlayer::CanvasWidth)
        .function("CanvasHeight", &PageDemonstrationPlayer::CanvasHeight)
        .function("CanvasPixels", &PageDemonstrationPlayer::CanvasPixels)
        .function("TakeDirtyRect", &PageDemonstrationPlayer::TakeDirtyRect);
    {
        emscripten::enum_<GameControl> controls("GameControl");
        for (const GameControl control : AllGameControls)
            controls.value(GameControlNames[static_cast<std::size_t>(control)], control);
    }
    emscripten::value_object<PageAnswer>("PageAnswer")
        .field("utterance", &PageAnswer::Utterance)
        .field("focus", &PageAnswer::Focus)
        .field("newGame", &PageAnswer::NewGame)
        .field("turnEnded", &PageAnswer::TurnEnded)
        .field("exitRequested", &PageAnswer::ExitRequested)
        .field("codeMade", &PageAnswer::CodeMade)
        .field("logKept", &PageAnswer::LogKept)
        .field("logCount", &PageAnswer::LogCount)
        .field("logNewFlight", &PageAnswer::LogNewFlight)
        .field("waitForPause", &PageAnswer::WaitForPause)
        .field("sounds", &PageAnswer::Sounds)
        .field("beacon", &PageAnswer::Beacon)
        .field("beaconPan", &PageAnswer::BeaconPan)
        .field("beaconPitch", &PageAnswer::BeaconPitch);
    emscripten::class_<Page>("Page")
        .constructor<double, std::string, double>()
        .function("NewGame", &Page::NewGame)
        .function("ShowPage", &Page::ShowPage)
        .function("Fly", &Page::Fly)
        .function("Turn", &Page::Turn)
        .function("TypeHeading", &Page::TypeHeading)
        .function("TypeName", &Page::TypeName)
        .function("PressOk", &Page::PressOk)
        .function("PressEnter", &Page::PressEnter)
        .function("Exit", &Page::Exit)
        .function("StateSummary", &Page::StateSummary)
        .function("Surroundings", &Page::Surroundings)
        .function("SetLongMoves", &Page::SetLongMoves)
        .function("Phase", &Page::Phase)
        .function("FlightHasEnded", &Page::FlightHasEnded)
        .function("ElapsedSeconds", &Page::ElapsedSeconds)
        .function("SetScale", &Page::SetScale)
        .function("CanvasWidth", &Page::CanvasWidth)
        .function("CanvasHeight", &Page::CanvasHeight)
        .function("CanvasPixels", &Page::CanvasPixels)
        .function("TakeDirtyRect", &Page::TakeDirtyRect)
        .function("StartX", &Page::StartX)
        .function("StartY", &Page::StartY)
        .function("LogHeaders", &Page::LogHeaders)
        .function("LogRowCells", &Page::LogRowCells)
        .function("LogRowCount", &Page::LogRowCount)
        .function("LogCsv", &Page::LogCsv)
        .function("LogTab", &Page::LogTab)
        .function("DrawLogSpeedPlot", &Page::DrawLogSpeedPlot)
        .function("DrawLogVelocityPlot", &Page::DrawLogVelocityPlot)
        .function("LogSpeedPlotDescription", &Page::LogSpeedPlotDescription)
        .function("LogVelocityPlotDescription", &Page::LogVelocityPlotDescription)
        .function("FlightTrace", &Page::Trace)
        .function("RouteKey", &RoutePageKey)
        .function("Answer", emscripten::select_overload<emscripten::val() const>(&Page::Answer));
    emscripten::function("ControlTable", &ControlTableForPage);
    emscripten::function("WindowPixels", &WindowPixels);
    emscripten::function("KeyFocusOfElement", &KeyFocusOfElement);
    BindKeyRouter();
}
