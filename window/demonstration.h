#pragma once

// The demonstration: a window of its own that flies the planner's race from the student's start,
// through a game session of its own on a canvas of its own, with the session's read-outs above,
// about four moves a second. Its own flight record keeps the student's flight, fuel and score
// code as they were; it has no way to make a code. The race is planned on a thread of its own
// while the window shows the start and says that it is planning.

#include "display/image_canvas.h"
#include "game/demonstration_flight.h"
#include "game/game_session.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "model/random_source.h"
#include "planner/route.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QThread;
class QLabel;
class QPushButton;

namespace astrodrift {

class Demonstration final : public QWidget
{
    Q_OBJECT

public:
    // Shows the start and waits for the race: ShowPlan or ShowPlanningFailed.
    explicit Demonstration(StartPoint start, QWidget *parent = nullptr);
    // moves are route tokens (T, C, R, L, H<deg>) flown from start; each token is one step of
    // the show, turns included, so the student sees every heading change. boundSeconds: no race
    // from start can take fewer seconds (RaceTimeBound).
    Demonstration(StartPoint start, std::vector<std::string> moves, int boundSeconds,
                  QWidget *parent = nullptr);
    ~Demonstration() override;

    // The planned race arrives: the title says how long it takes and what is known of any race
    // from here, and the flight plays from the start.
    void ShowPlan(std::vector<std::string> moves, int boundSeconds);
    // Planning found no race: the window says so and stays at the start.
    void ShowPlanningFailed();
    enum class Planning { Running, Done, Failed };
    Planning PlanningState() const { return planning_; }

    static constexpr int StepMilliseconds = DemonstrationFlight::StepMilliseconds;

    // Space, the Right arrow, "Start again" (Home) and Esc.
    void TogglePause();
    void StepOnce(); // one move, then paused
    void StartAgain(); // from the start, playing; nothing before the race is planned
    bool Paused() const { return !timer_.isActive(); }
    bool Finished() const { return flight_.Finished(); }
    QString StatusText() const;

    const FlightState &Flight() const { return flight_.Flight(); }
    const ImageCanvas &Canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The start drawn, the race not begun.
    void ShowStart();
    void FlyNext();
    // The flight's read-outs and the repaint after each of its steps.
    void Show();
    void UpdateControls();
    // Where the course is shown, below the read-outs, at courseScale_.
    QRect CourseRect() const;

    StartPoint start_;
    Planning planning_ = Planning::Running;
    ImageCanvas canvas_;
    // The session's random source; a flight from a given start and no code draw nothing.
    ClockSeededRandom random_;
    DemonstrationFlight flight_; // the flight the page's demonstration shows too
    QTimer timer_;
    double courseScale_ = 1; // less where the screen is too small for the course whole

    QLabel *DemoVelocity = nullptr;
    QLabel *DemoTime = nullptr;
    QLabel *DemoFuel = nullptr;
    QLabel *DemoHeading = nullptr;
    QLabel *status_ = nullptr;
    QPushButton *pause_ = nullptr;
    QPushButton *step_ = nullptr;
    QPushButton *again_ = nullptr;
    QPushButton *close_ = nullptr;
};

// The game window's offer of the demonstration: "Show a fast flight from this start", for the
// canvas menu and as Ctrl+D, once the student's flight can go no further (a crash, the race
// complete, or every second of the flight log used). It reads the flight record and never
// changes it.
class DemonstrationOffer final : public QObject
{
    Q_OBJECT

public:
    // window: the game window, which gets the Ctrl+D shortcut; flight outlives this object.
    DemonstrationOffer(QWidget &window, const FlightState &flight);
    // Stops the planning still running and waits for it to end.
    ~DemonstrationOffer() override;

    // Whether the flight can go no further, so that the demonstration is offered.
    bool Available() const;
    // The menu entry and shortcut; it does nothing while the flight goes on.
    QAction *Action() const { return action_; }
    // Opens the demonstration at once (a fresh one each time, replacing any still open) and
    // plans the race from the flight's start on a thread of its own; the window plays it when
    // it arrives. Does nothing while the flight goes on.
    void Open();
    Demonstration *Window() const { return window_; }

private:
    QWidget &parent_;
    const FlightState &flight_;
    QAction *action_ = nullptr;
    QPointer<Demonstration> window_;
    // Planning threads still running or not yet deleted; each delivers to the window it was
    // started for, if that is still open, and is stopped once that window closes.
    struct Planner
    {
        QPointer<QThread> thread;
        std::shared_ptr<std::atomic<bool>> stop; // set: the race is no longer wanted
    };
    std::vector<Planner> planners_;
};

} // namespace astrodrift
