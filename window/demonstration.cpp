#include "demonstration.h"

#include "display/palette.h"
#include "display/scene.h"
#include "display/ship.h"
#include "layout.h"
#include "model/route_moves.h"
#include "move/move.h"
#include "placement.h"
#include "planner/bound.h"
#include "planner/planner.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace astrodrift {

namespace {

// The read-out row above the canvas, logical pixels.
constexpr int ReadoutHeight = 52;

QLabel *Readout(QWidget *parent, const char *name, const QString &description)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(MsSansSerifFont(8.25, true));
    label->setAccessibleDescription(description);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(ReadoutColor.r, ReadoutColor.g, ReadoutColor.b));
    label->setPalette(palette);
    return label;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption, const QString &tip)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus); // the keys work wherever the focus is
    return button;
}

} // namespace

Demonstration::Demonstration(StartPoint start, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , start_(start)
{
    setObjectName(QStringLiteral("Demonstration"));
    setWindowTitle(tr("A fast flight from this start: planning…"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    DemoVelocity = Readout(this, "DemoVelocity", tr("Speed and direction of travel"));
    DemoTime = Readout(this, "DemoTime", tr("Seconds flown"));
    DemoFuel = Readout(this, "DemoFuel", tr("Units of fuel left"));
    DemoHeading = Readout(this, "DemoHeading", tr("The ship's heading"));
    status_ = Readout(this, "DemoStatus", tr("Whether the flight plays or waits"));
    pause_ = Button(this, "DemoPause", tr("Pause"), tr("Pause or continue (Space)"));
    step_ = Button(this, "DemoStep", tr("Step"), tr("One move (Right arrow)"));
    again_
        = Button(this, "DemoStartAgain", tr("Start again"), tr("Fly again from the start (Home)"));
    close_ = Button(this, "DemoClose", tr("Close"), tr("Close (Esc)"));
    connect(pause_, &QPushButton::clicked, this, &Demonstration::TogglePause);
    connect(step_, &QPushButton::clicked, this, &Demonstration::StepOnce);
    connect(again_, &QPushButton::clicked, this, &Demonstration::StartAgain);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto *readouts = new QHBoxLayout;
    readouts->setSpacing(16);
    // Wide enough for the longest text each can show, so nothing moves as the figures change.
    const std::pair<QLabel *, QString> widest[] = {{DemoVelocity, VelocityText(8888, 360)},
                                                   {DemoTime, TimeText(888)},
                                                   {DemoFuel, FuelText(888)},
                                                   {DemoHeading, HeadingText(359)}};
    for (const auto &[label, text] : widest) {
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 4);
        readouts->addWidget(label);
    }
    readouts->addStretch();
    int statusWidth = status_->fontMetrics().horizontalAdvance(FinishedText(888, 888));
    for (const QString &state : {tr("Flying"), tr("Paused"), PlanningText(), FailedText()})
        statusWidth = std::max(statusWidth, status_->fontMetrics().horizontalAdvance(state));
    status_->setMinimumWidth(statusWidth);
    auto *controls = new QHBoxLayout;
    controls->addWidget(status_);
    controls->addStretch();
    for (QPushButton *button : {pause_, step_, again_, close_})
        controls->addWidget(button);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 0);
    column->setSpacing(2);
    column->addLayout(readouts);
    column->addLayout(controls);
    column->addStretch();
    const QSize canvasSize = canvas_.LogicalSize();
    setFixedSize(canvasSize.width(), canvasSize.height() + ReadoutHeight);

    timer_.setInterval(StepMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &Demonstration::FlyNext);
    ShowStart();
    UpdateControls();
}

Demonstration::Demonstration(StartPoint start, std::vector<std::string> moves, int boundSeconds,
                             QWidget *parent)
    : Demonstration(start, parent)
{
    ShowPlan(std::move(moves), boundSeconds);
}

Demonstration::~Demonstration() = default;

void Demonstration::ShowPlan(std::vector<std::string> moves, int boundSeconds)
{
    moves_ = std::move(moves);
    planning_ = Planning::Done;
    setWindowTitle(tr("A fast flight from this start: %1 s (no race from here can take under %2 s)")
                       .arg(TokenSeconds(moves_))
                       .arg(boundSeconds));
    StartAgain();
}

void Demonstration::ShowPlanningFailed()
{
    planning_ = Planning::Failed;
    setWindowTitle(tr("A fast flight from this start: none found"));
    UpdateControls();
}

// The read-outs' texts, one place each, so the widths measured for them are of what is shown.
QString Demonstration::VelocityText(int speed, int course)
{
    return tr("Velocity: %1 m/s at %2°").arg(speed).arg(course);
}

QString Demonstration::TimeText(int seconds)
{
    return tr("Time: %1s").arg(seconds);
}

QString Demonstration::FuelText(int fuel)
{
    return tr("Fuel: %1").arg(fuel);
}

QString Demonstration::HeadingText(int degrees)
{
    return tr("Heading: %1°").arg(degrees);
}

QString Demonstration::FinishedText(int seconds, int fuel)
{
    return tr("All seven beams in %1 s, %2 fuel left").arg(seconds).arg(fuel);
}

QString Demonstration::PlanningText()
{
    return tr("Planning a fast flight…");
}

QString Demonstration::FailedText()
{
    return tr("No flight could be planned from this start.");
}

QString Demonstration::StatusText() const
{
    return status_->text();
}

void Demonstration::ShowStart()
{
    StartFlightAt(flight_, course_, start_);
    next_ = 0;
    canvas_.Clear();
    DrawShip(flight_, canvas_, 1, ShipAtStart);
    DrawEndOfTurn(flight_, course_, canvas_);
    EndOfStep();
}

void Demonstration::StartAgain()
{
    if (planning_ != Planning::Done)
        return;
    ShowStart();
    timer_.start();
    UpdateControls();
}

void Demonstration::TogglePause()
{
    if (timer_.isActive())
        timer_.stop();
    else if (!Finished())
        timer_.start();
    UpdateControls();
}

void Demonstration::StepOnce()
{
    timer_.stop();
    FlyNext();
    UpdateControls();
}

// One token, made exactly as the control bar makes the same move, drawing included.
void Demonstration::FlyNext()
{
    if (Finished()) {
        timer_.stop();
        UpdateControls();
        return;
    }
    for (const RouteMove &move : ParseRouteMoves(moves_[next_++]))
        MakeRouteMove(move, flight_, course_, canvas_, *this);
    EndOfStep();
    if (Finished()) {
        timer_.stop();
        UpdateControls();
    }
}

void Demonstration::EndOfStep()
{
    DemoVelocity->setText(
        VelocityText(SpeedReadout(flight_), CourseAngle(flight_.VelX, flight_.VelY)));
    DemoTime->setText(TimeText(ElapsedSeconds(flight_)));
    DemoFuel->setText(FuelText(flight_.Fuel));
    DemoHeading->setText(HeadingText(flight_.HeadingDeg));
    const QRect dirty = canvas_.TakeDirtyRect();
    if (!dirty.isEmpty())
        update(dirty.translated(0, ReadoutHeight));
}

void Demonstration::UpdateControls()
{
    // It plays as soon as the race is planned: "Pause" until then.
    pause_->setText(timer_.isActive() || planning_ == Planning::Running ? tr("Pause")
                                                                        : tr("Continue"));
    pause_->setEnabled(!Finished());
    step_->setEnabled(!Finished());
    again_->setEnabled(planning_ == Planning::Done);
    if (planning_ == Planning::Running)
        status_->setText(PlanningText());
    else if (planning_ == Planning::Failed)
        status_->setText(FailedText());
    else if (Finished())
        status_->setText(FinishedText(ElapsedSeconds(flight_), flight_.Fuel));
    else
        status_->setText(timer_.isActive() ? tr("Flying") : tr("Paused"));
}

void Demonstration::ShowExplosionAt(double, double)
{
    // A planned race touches no rock; the replay is checked against the model, so nothing is
    // shown here.
}

void Demonstration::EraseBeam(int k)
{
    astrodrift::EraseBeam(flight_, course_, canvas_, k);
}

void Demonstration::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect().intersected(rect().adjusted(0, ReadoutHeight, 0, 0));
    if (exposed.isEmpty())
        return;
    const QRect onCanvas = exposed.translated(0, -ReadoutHeight);
    painter.drawImage(exposed, canvas_.Image(), canvas_.DeviceRect(onCanvas));
}

void Demonstration::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        TogglePause();
        break;
    case Qt::Key_Right:
        StepOnce();
        break;
    case Qt::Key_Home:
        StartAgain();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

DemonstrationOffer::DemonstrationOffer(QWidget &window, const FlightState &flight)
    : QObject(&window)
    , parent_(window)
    , flight_(flight)
{
    action_ = new QAction(tr("Show a fast flight from this start"), this);
    action_->setObjectName(QStringLiteral("ShowBestFlight"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    action_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action_);
    connect(action_, &QAction::triggered, this, &DemonstrationOffer::Open);
}

DemonstrationOffer::~DemonstrationOffer()
{
    for (const QPointer<QThread> &planner : planners_) {
        if (planner) {
            planner->wait();
            delete planner.data();
        }
    }
}

bool DemonstrationOffer::Available() const
{
    return flight_.Crashed || flight_.BeamsBroken == flight_.BeamCount || !MoveIsPossible(flight_);
}

void DemonstrationOffer::Open()
{
    if (!Available())
        return;
    const StartPoint start {flight_.StepLog[1].PosX, flight_.StepLog[1].PosY};
    if (window_)
        window_->close();
    window_ = new Demonstration(start, &parent_);
    PlaceSecondWindow(*window_, window_->size(), window_->size());
    window_->show();
    window_->raise();
    window_->activateWindow();

    // Planning takes up to a second; the window answers meanwhile. Every start of the game has a
    // race, but should planning fail all the same the window says so.
    struct Outcome
    {
        std::optional<PlannedRace> race;
        int boundSeconds = 0;
    };
    auto outcome = std::make_shared<Outcome>();
    QThread *planner = QThread::create([start, outcome] {
        try {
            outcome->race = PlanRace(start);
            outcome->boundSeconds = RaceTimeBound(start);
        } catch (const std::exception &) {
            outcome->race.reset();
        }
    });
    const QPointer<Demonstration> shown = window_;
    connect(planner, &QThread::finished, this, [shown, outcome] {
        if (!shown)
            return;
        if (outcome->race)
            shown->ShowPlan(outcome->race->moves, outcome->boundSeconds);
        else
            shown->ShowPlanningFailed();
    });
    connect(planner, &QThread::finished, planner, &QObject::deleteLater);
    std::erase_if(planners_, [](const QPointer<QThread> &p) { return p.isNull(); });
    planners_.emplace_back(planner);
    planner->start();
}

} // namespace astrodrift
