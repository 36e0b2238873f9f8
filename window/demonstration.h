#pragma once

// The demonstration: a window of its own that flies the planner's best race from the student's
// start, with the game's own drawing routines on a canvas of its own and the read-outs above,
// about four moves a second. It keeps its own flight record, so the student's flight, fuel and
// score code stay as they were; it has no way to make a code.

#include "display/image_canvas.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "model/time_step.h"
#include "planner/route.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QPushButton;

namespace astrodrift {

class Demonstration final : public QWidget, private HitOperations
{
    Q_OBJECT

public:
    // moves are route tokens (T, C, R, L, H<deg>) flown from start; each token is one step of
    // the show, turns included, so the student sees every heading change.
    Demonstration(StartPoint start, std::vector<std::string> moves, QWidget *parent = nullptr);
    ~Demonstration() override;

    static constexpr int StepMilliseconds = 250;

    // Space, the Right arrow, "Start again" (Home) and Esc.
    void TogglePause();
    void StepOnce(); // one move, then paused
    void StartAgain(); // from the start, playing
    bool Paused() const { return !timer_.isActive(); }
    bool Finished() const { return next_ >= moves_.size(); }

    const FlightState &Flight() const { return flight_; }
    const ImageCanvas &Canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowExplosionAt(double sx, double sy) override;
    void EraseBeam(int k) override;

    static QString VelocityText(int speed, int course);
    static QString TimeText(int seconds);
    static QString FuelText(int fuel);
    static QString HeadingText(int degrees);
    static QString FinishedText(int seconds, int fuel);

    void FlyNext();
    // The read-outs and the repaint after each step.
    void EndOfStep();
    void UpdateControls();

    StartPoint start_;
    std::vector<std::string> moves_;
    std::size_t next_ = 0;
    FlightState flight_;
    Course course_;
    ImageCanvas canvas_;
    QTimer timer_;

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

// The game window's offer of the demonstration: "Show the best flight from this start", for
// the canvas menu and as Ctrl+D, once the student's flight has ended (a crash or the race
// complete). It reads the flight record and never changes it.
class DemonstrationOffer final : public QObject
{
    Q_OBJECT

public:
    // window: the game window, which gets the Ctrl+D shortcut; flight outlives this object.
    DemonstrationOffer(QWidget &window, const FlightState &flight);

    // Whether the flight has ended, so that the demonstration is offered.
    bool Available() const;
    // The menu entry and shortcut; it does nothing while the flight goes on.
    QAction *Action() const { return action_; }
    // Plans the race from the flight's start and opens the demonstration (a fresh one each
    // time, replacing any still open). Does nothing while the flight goes on.
    void Open();
    Demonstration *Window() const { return window_; }

private:
    QWidget &parent_;
    const FlightState &flight_;
    QAction *action_ = nullptr;
    QPointer<Demonstration> window_;
};

} // namespace astrodrift
