// The window's costs: one click on "10 m/s/s" handled and painted with a long history behind
// it, the same click with the flight log open, the same click when it flips the screen (to the
// right, where the history lies out of view, and back to the left, where it is all in view), and
// building the window up to its first painted frame, beside a bare Qt window of the same size
// with one label as the baseline. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM names
// another (xcb with a DISPLAY); bench/run_window_bench.sh runs it on both.
//
// "Painted" means what a person sees: the window is shown and exposed, and each timed iteration
// runs the event loop until no paint is pending, so the paint events, the painting and the
// frame's hand-over to the display are inside the timing. An iteration that has no paint event
// fails the benchmark.
//
// Each benchmark reports peak_rss_MB, the process's peak resident memory so far: run one
// benchmark per process (--benchmark_filter) to compare the game window with the bare one. The
// start as a person feels it, from starting the program to its first frame, is
// astrodrift_bench_startup's (bench/startup_bench.cpp); the first-frame benchmarks here are
// its breakdown inside one process.

#include "display/image_canvas.h"
#include "display/scene.h"
#include "display/ship.h"
#include "model/random_source.h"
#include "window/form1.h"
#include "window/layout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace astrodrift {
namespace {

// The process's peak resident memory in MB; ru_maxrss is in kB.
double PeakMemoryMB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Reports the peak as it stood after the first window of the process was painted, before
// thousands of repetitions can add heap growth of their own.
void ReportPeakMemory(benchmark::State &state, double firstPeakMB)
{
    state.counters["peak_rss_MB"] = firstPeakMB;
}

// Counts the paint events that reach a window or any of its controls.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(const QWidget *window = nullptr)
        : window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    void Watch(const QWidget *window) { window_ = window; }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<const QWidget *>(watched)->window() == window_)
            ++count_;
        return false;
    }

private:
    const QWidget *window_;
    int count_ = 0;
};

// Runs the event loop, waiting for the display, until the window is exposed; false when it is
// not within five seconds. Exposing it paints its first frame.
bool WaitUntilExposed(const QWidget &window)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the wait below now and then, should the display never answer.
    QTimer wake;
    wake.start(50);
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        if (clock.hasExpired(5000))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Delivers what is posted, the widgets' update requests among it, and what the display has
// sent, pass after pass, until a pass paints nothing in any of the counted windows: each frame
// is then painted and handed to the display.
template<typename... Counters> void PaintPendingFrames(const Counters &...counters)
{
    const auto painted = [&] { return (counters.Count() + ...); };
    for (int before = -1; painted() != before;) {
        before = painted();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// One timed step that should paint: fails the benchmark when it painted nothing.
template<typename Step>
bool StepPainted(benchmark::State &state, const PaintCounter &paints, Step step)
{
    const int before = paints.Count();
    step();
    PaintPendingFrames(paints);
    if (paints.Count() != before)
        return true;
    state.SkipWithError("an iteration had no paint event");
    return false;
}

// The game window, shown, exposed and painted, the intro panel closed.
struct Session
{
    ClockSeededRandom random {1};
    FlightState flight;
    Course course;
    ImageCanvas canvas;
    std::unique_ptr<Form1> form;
    PaintCounter paints;

    Session()
    {
        form = std::make_unique<Form1>(flight, course, canvas, random, nullptr);
        paints.Watch(form.get());
        form->show();
        form->ShowPanel(0);
        exposed = WaitUntilExposed(*form);
        PaintPendingFrames(paints);
    }

    bool exposed = false;

    // Fails the benchmark unless the window is on the screen.
    bool Shown(benchmark::State &state) const
    {
        if (!exposed)
            state.SkipWithError("the game window was not exposed");
        return exposed;
    }

    // A logged flight of `steps` seconds drifting right along y = 60 from x = 0 at
    // `speed` mm/s, standing at its last step.
    void FakeHistory(int steps, double speed)
    {
        for (int i = 1; i <= steps; ++i) {
            flight.StepLog[i] = {speed * (i - 1), 60, 0, i % 3 == 0};
        }
        flight.StepIndex = steps;
        flight.VelX = speed;
        flight.VelY = 0;
        flight.HeadingDeg = 0;
        flight.Now().HeadingRad = 0;
        flight.Now().EngineOn = false;
        flight.Fuel = StartingFuel;
        flight.Crashed = false;
    }

    // A logged flight of `steps` seconds looping over the left screen, as FullFlight does,
    // whose last step stands just right of the boundary at x = 169.5, on the right screen,
    // drifting left at 1 mm/s.
    void FakeHistoryBackToTheLeft(int steps)
    {
        FakeHistory(steps, 0);
        for (int i = 1; i < steps; ++i) {
            flight.StepLog[i].PosX = 85 + 75 * std::sin(i * 0.05);
            flight.StepLog[i].PosY = 65 + 55 * std::sin(i * 0.07);
            flight.StepLog[i].HeadingRad = i * 0.3;
        }
        flight.Now().PosX = 169.5;
        flight.VelX = -1;
        flight.ViewOffset = RightScreenOffset;
    }

    // The window and everyone who follows the game (the flight log keeps its rows) take the
    // rewritten flight in, as after the move that led to it, and the frame is painted: the
    // click that follows is one more second of the same flight.
    void Settle()
    {
        form->EndOfTurn();
        PaintPendingFrames(paints);
        // And the display has taken it: a frame still in the X server's queue would hold up
        // the click's own.
        QGuiApplication::sync();
    }

    // Settle, with the screen the flight stands on drawn afresh, as a flip or a restart leaves
    // it: every ghost in view and the scene over them.
    void SettleRedrawn()
    {
        canvas.Clear();
        RedrawHistory(flight, canvas);
        DrawScene(flight, course, canvas);
        Settle();
    }

    QPushButton *Button(const char *name)
    {
        return form->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    QPushButton *Thrust() { return Button("ButAcc(1)"); }
};

// The thrust click, pressed and released, and the frame it leads to painted.
bool ClickThrustPainted(benchmark::State &state, Session &session)
{
    return StepPainted(state, session.paints,
                       [&] { QTest::mouseClick(session.Thrust(), Qt::LeftButton); });
}

void BM_ThrustClickWithLongHistory(benchmark::State &state)
{
    Session session;
    if (!session.Shown(state))
        return;
    bool odd = false;
    for (auto _ : state) {
        state.PauseTiming();
        // 0.3 mm/s keeps all 497 ghosts on the left screen and the ship far from x = 169. One
        // second more or less each time, so that each click moves the ship and changes the
        // time on the screen, as a move does; the click flies the 497th or 498th second, short
        // of the 499th, where the time limit ends the flight.
        odd = !odd;
        session.FakeHistory(odd ? 496 : 497, 0.3);
        session.flight.ViewOffset = 0;
        session.Settle();
        state.ResumeTiming();
        if (!ClickThrustPainted(state, session))
            break;
    }
}
BENCHMARK(BM_ThrustClickWithLongHistory)->Unit(benchmark::kMicrosecond);

// Each iteration of the log benchmarks redraws the whole log window between the timings,
// which takes far longer than what is timed; a fixed count keeps the run short.
constexpr int LogIterations = 300;

// The flight log open beside a flight of 498 logged seconds, the game window active again.
struct LogSession : Session
{
    QWidget *log = nullptr;
    PaintCounter logPaints;

    // Empty when the log opened; else what went wrong.
    std::string OpenLog()
    {
        // Ctrl+L reaches the window that has the keyboard.
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return "the game window did not become active";
        QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
        log = form->findChild<QWidget *>(QStringLiteral("FlightLog"));
        if (log == nullptr || !log->isVisible())
            return "Ctrl+L did not open the flight log";
        logPaints.Watch(log);
        if (!WaitUntilExposed(*log))
            return "the flight log was not exposed";
        // Back to the game to fly on, as a player clicking it would.
        form->activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }))
            return "the game window did not become active again";
        PaintPendingFrames(paints, logPaints);
        return {};
    }

    // 498 seconds logged and shown; the log takes the rewritten flight as a new one.
    void Reset()
    {
        FakeHistory(498, 0.3);
        flight.ViewOffset = 0;
        form->EndOfTurn();
        form->repaint();
        if (log != nullptr)
            log->repaint();
    }
};

// The thrust click of BM_ThrustClickWithLongHistory with the log open, handled and painted: it
// appends the 499th row, and both windows paint what it changed. An iteration in which the log
// window had no paint event fails the benchmark. The thrust makes the ship the fastest it has
// been, so the velocity diagram's range grows and it is drawn whole; the coast keeps the
// velocity, so only the new row and the plots' new points are drawn.
void ClickWithTheLogOpen(benchmark::State &state, const char *button)
{
    LogSession session;
    if (const std::string failure = session.OpenLog(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        session.Reset();
        PaintPendingFrames(session.paints, session.logPaints);
        // And the display has taken both windows' frames.
        QGuiApplication::sync();
        const int before = session.logPaints.Count();
        state.ResumeTiming();
        QTest::mouseClick(session.Button(button), Qt::LeftButton);
        PaintPendingFrames(session.paints, session.logPaints);
        if (session.logPaints.Count() == before) {
            state.SkipWithError("an iteration had no paint event in the flight log");
            break;
        }
    }
}

void BM_ThrustClickWithTheLogOpen(benchmark::State &state)
{
    ClickWithTheLogOpen(state, "ButAcc(1)");
}
BENCHMARK(BM_ThrustClickWithTheLogOpen)->Iterations(LogIterations)->Unit(benchmark::kMicrosecond);

void BM_CoastClickWithTheLogOpen(benchmark::State &state)
{
    ClickWithTheLogOpen(state, "ButAcc(0)");
}
BENCHMARK(BM_CoastClickWithTheLogOpen)->Iterations(LogIterations)->Unit(benchmark::kMicrosecond);

// The news of a move, as the session tells it to everyone that follows the game.
GameNews EndOfTurnNews()
{
    GameNews news;
    news.TurnEnded = true;
    news.SecondFlown = true;
    return news;
}

// What the log adds to a move, alone: the end of the turn's signal after the 499th second has
// been flown, with the log closed (everyone else that follows the game, and the log keeping
// its rows) and open (the row appended to the table, the plots marked for drawing).
void TurnEndedAt499Seconds(benchmark::State &state, bool logOpen)
{
    LogSession session;
    if (logOpen) {
        if (const std::string failure = session.OpenLog(); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        session.FakeHistory(498, 0.3);
        session.flight.ViewOffset = 0;
        session.form->EndOfTurn();
        session.form->repaint();
        QApplication::processEvents();
        session.flight.StepIndex = 499;
        session.flight.StepLog[499] = {0.3 * 498, 60, 0, false};
        state.ResumeTiming();
        Q_EMIT session.form->Answered(EndOfTurnNews());
    }
}

void BM_TurnEndedLogClosed(benchmark::State &state)
{
    TurnEndedAt499Seconds(state, false);
}
BENCHMARK(BM_TurnEndedLogClosed)->Iterations(LogIterations)->Unit(benchmark::kMicrosecond);

void BM_TurnEndedLogOpen(benchmark::State &state)
{
    TurnEndedAt499Seconds(state, true);
}
BENCHMARK(BM_TurnEndedLogOpen)->Iterations(LogIterations)->Unit(benchmark::kMicrosecond);

// One pass of the event loop with the log open. After a move it is the log window's next
// frame, in which the table lays out and paints its rows and both plots are drawn again;
// without one it is the pass with nothing of the log in it, to subtract.
void LogWindowPass(benchmark::State &state, bool afterMove)
{
    LogSession session;
    if (const std::string failure = session.OpenLog(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        session.Reset();
        QApplication::processEvents();
        if (afterMove) {
            session.flight.StepIndex = 499;
            session.flight.StepLog[499] = {0.3 * 498, 60, 0, false};
            Q_EMIT session.form->Answered(EndOfTurnNews());
        }
        state.ResumeTiming();
        QApplication::processEvents();
    }
}

void BM_FlightLogFrameAfterOneMove(benchmark::State &state)
{
    LogWindowPass(state, true);
}
BENCHMARK(BM_FlightLogFrameAfterOneMove)->Iterations(LogIterations)->Unit(benchmark::kMicrosecond);

void BM_EventLoopPass(benchmark::State &state)
{
    LogWindowPass(state, false);
}
BENCHMARK(BM_EventLoopPass)->Iterations(LogIterations)->Unit(benchmark::kMicrosecond);

void BM_ThrustClickThatFlipsTheScreen(benchmark::State &state)
{
    Session session;
    if (!session.Shown(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        // 497 steps ending just short of x = 169, so the click crosses it and redraws them all,
        // a second short of the time limit.
        session.FakeHistory(497, 168.9 / 496);
        session.flight.ViewOffset = 0;
        session.flight.VelX = 1;
        session.SettleRedrawn();
        state.ResumeTiming();
        if (!ClickThrustPainted(state, session))
            break;
    }
}
BENCHMARK(BM_ThrustClickThatFlipsTheScreen)->Unit(benchmark::kMicrosecond);

void BM_ThrustClickThatFlipsBackOverItsHistory(benchmark::State &state)
{
    Session session;
    if (!session.Shown(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        // 497 steps, the last one right of x = 169, so the click crosses back and redraws all
        // the ghosts on the left screen.
        session.FakeHistoryBackToTheLeft(497);
        session.SettleRedrawn();
        state.ResumeTiming();
        if (!ClickThrustPainted(state, session))
            break;
    }
}
BENCHMARK(BM_ThrustClickThatFlipsBackOverItsHistory)->Unit(benchmark::kMicrosecond);

// Shows `window`, waits until it is exposed and paints what is pending: its first frame. False,
// with the benchmark failed, when it was not exposed or painted nothing.
bool ShowToFirstFrame(benchmark::State &state, QWidget &window)
{
    PaintCounter paints(&window);
    window.show();
    if (!WaitUntilExposed(window)) {
        state.SkipWithError("the window was not exposed");
        return false;
    }
    PaintPendingFrames(paints);
    if (paints.Count() == 0) {
        state.SkipWithError("an iteration had no paint event");
        return false;
    }
    return true;
}

// Start-up as main.cpp makes it, inside one process: the canvas and the window, which runs the
// new-game sequence and opens the intro panel, shown, exposed and painted; that first frame
// shows the panel. The font database and the style are made by the first iteration and kept.
void BM_WindowToFirstFrame(benchmark::State &state)
{
    static double firstPeakMB = 0;
    for (auto _ : state) {
        ClockSeededRandom random {1};
        FlightState flight;
        Course course;
        ImageCanvas canvas;
        Form1 form(flight, course, canvas, random, nullptr);
        if (!ShowToFirstFrame(state, form))
            break;
        if (firstPeakMB == 0)
            firstPeakMB = PeakMemoryMB();
    }
    ReportPeakMemory(state, firstPeakMB);
}
BENCHMARK(BM_WindowToFirstFrame)->Unit(benchmark::kMillisecond);

// The baseline for the one above: a plain window of the game window's size showing one label in
// the read-outs' font, shown, exposed and painted.
void BM_BareWindowWithOneLabelToFirstFrame(benchmark::State &state)
{
    static double firstPeakMB = 0;
    for (auto _ : state) {
        QWidget window;
        window.resize(TwipsToPixels(WindowWidthTwips), TwipsToPixels(WindowHeightTwips));
        QLabel label(QStringLiteral("Velocity: 0 m/s at 0°"), &window);
        label.setFont(MsSansSerifFont(8.25, true));
        label.move(10, 8);
        if (!ShowToFirstFrame(state, window))
            break;
        if (firstPeakMB == 0)
            firstPeakMB = PeakMemoryMB();
    }
    ReportPeakMemory(state, firstPeakMB);
}
BENCHMARK(BM_BareWindowWithOneLabelToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace astrodrift

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
