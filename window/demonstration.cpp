#include "demonstration.h"

#include "display/palette.h"
#include "form1.h"
#include "game/key_router.h"
#include "game/readouts.h"
#include "layout.h"
#include "model/route_moves.h"
#include "move/move.h"
#include "placement.h"
#include "planner/bound.h"
#include "planner/planner.h"
#include "scoring/name_initial.h"
#include "translations/languages.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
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

QString Text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The parent owns the label. The object name identifies it in code, while the description is what
// assistive technology can read out.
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
    , flight_(start.x, start.y, canvas_, random_, DesktopRules(), TranslateWithQt)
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
    const std::pair<QLabel *, std::string> widest[]
        = {{DemoVelocity, VelocityReadout(8888, 360, TranslateWithQt, DemonstrationWords)},
           {DemoTime, TimeReadout(888, TranslateWithQt, DemonstrationWords)},
           {DemoFuel, FuelReadout(888, TranslateWithQt, DemonstrationWords)},
           {DemoHeading, HeadingReadout(359, TranslateWithQt, DemonstrationWords)}};
    for (const auto &[label, text] : widest) {
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString::fromStdString(text))
                               + 4);
        readouts->addWidget(label);
    }
    readouts->addStretch();
    int statusWidth = 0;
    for (const std::string &state : flight_.EveryStatusText())
        statusWidth = std::max(statusWidth, status_->fontMetrics().horizontalAdvance(Text(state)));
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
    // The course whole on the screen: smaller where the screen's free area is too low for it
    // (a 768-line screen at a scale factor of 1.5), the read-outs and buttons as they are.
    if (const QScreen *screen
        = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
        courseScale_ = ScaleToFit(canvas_.LogicalSize(), ReadoutHeight,
                                  screen->availableGeometry().size().shrunkBy(AssumedFrameMargins));
    setFixedSize(CourseRect().width(), CourseRect().bottom() + 1);

    timer_.setInterval(DemonstrationFlight::StepMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &Demonstration::FlyNext);
    ShowStart();
    UpdateControls();
}

// For a plan that is already known: playback starts during construction, with no planner involved.
Demonstration::Demonstration(StartPoint start, std::vector<std::string> moves, int boundSeconds,
                             QWidget *parent)
    : Demonstration(start, parent)
{
    ShowPlan(std::move(moves), boundSeconds);
}

Demonstration::~Demonstration() = default;

void Demonstration::ShowPlan(std::vector<std::string> moves, int boundSeconds)
{
    const int seconds = TokenSeconds(moves);
    flight_.SetRoute(std::move(moves), seconds, boundSeconds);
    planning_ = Planning::Done;
    setWindowTitle(Text(flight_.Title()));
    StartAgain();
}

void Demonstration::ShowPlanningFailed()
{
    // The start stays on show, and since planning is not Done, StartAgain goes on refusing.
    planning_ = Planning::Failed;
    setWindowTitle(tr("A fast flight from this start: none found"));
    UpdateControls();
}

QString Demonstration::StatusText() const
{
    return status_->text();
}

void Demonstration::ShowStart()
{
    flight_.StartAgain();
    Show();
}

void Demonstration::StartAgain()
{
    if (planning_ != Planning::Done)
        return;
    ShowStart();
    UpdateControls();
}

void Demonstration::TogglePause()
{
    flight_.TogglePause();
    UpdateControls();
}

void Demonstration::StepOnce()
{
    flight_.StepOnce();
    Show();
    UpdateControls();
}

// One token while it plays, made as a person makes the same move in the game, drawing included.
void Demonstration::FlyNext()
{
    flight_.Tick();
    Show();
    UpdateControls();
}

void Demonstration::Show()
{
    const GameSession &session = flight_.Session();
    DemoVelocity->setText(Text(session.VelocityText()));
    DemoTime->setText(Text(session.TimeText()));
    DemoFuel->setText(Text(session.FuelText()));
    DemoHeading->setText(Text(session.HeadingReadoutText()));
    const QRect dirty = canvas_.TakeDirtyRect();
    if (dirty.isEmpty())
        return;
    if (courseScale_ == 1) {
        update(dirty.translated(0, ReadoutHeight));
        return;
    }
    // A scaled pixel blends its neighbours: one more all round.
    const QRectF scaled(QPointF(dirty.topLeft()) * courseScale_,
                        QSizeF(dirty.size()) * courseScale_);
    update(scaled.toAlignedRect().adjusted(-1, -1, 1, 1).translated(0, ReadoutHeight));
}

void Demonstration::UpdateControls()
{
    // The timer runs while the flight plays, from the moment the race is planned.
    if (planning_ == Planning::Done && flight_.Playing()) {
        if (!timer_.isActive())
            timer_.start();
    } else {
        timer_.stop();
    }
    pause_->setText(Text(flight_.PauseCaption()));
    pause_->setEnabled(!Finished());
    step_->setEnabled(!Finished());
    again_->setEnabled(planning_ == Planning::Done);
    if (planning_ == Planning::Running)
        status_->setText(Text(flight_.PlanningText()));
    else if (planning_ == Planning::Failed)
        status_->setText(Text(flight_.FailedText()));
    else
        status_->setText(Text(flight_.StatusText()));
}

QRect Demonstration::CourseRect() const
{
    const QSize size = canvas_.LogicalSize();
    return QRect(0, ReadoutHeight, qRound(size.width() * courseScale_),
                 qRound(size.height() * courseScale_));
}

void Demonstration::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect().intersected(CourseRect());
    if (exposed.isEmpty())
        return;
    if (courseScale_ == 1) {
        const QRect onCanvas = exposed.translated(0, -ReadoutHeight);
        painter.drawImage(exposed, canvas_.Image(), canvas_.DeviceRect(onCanvas));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF onCanvas(QPointF(exposed.translated(0, -ReadoutHeight).topLeft()) / courseScale_,
                          QSizeF(exposed.size()) / courseScale_);
    painter.drawImage(QRectF(exposed), canvas_.Image(), canvas_.DeviceRect(onCanvas));
}

void Demonstration::keyPressEvent(QKeyEvent *event)
{
    // Its buttons take no focus, so Space is always the window's.
    switch (RouteDemonstrationKey(Form1::PressOf(*event), false)) {
    case DemonstrationCommand::TogglePause:
        TogglePause();
        break;
    case DemonstrationCommand::Step:
        StepOnce();
        break;
    case DemonstrationCommand::StartAgain:
        StartAgain();
        break;
    case DemonstrationCommand::Close:
        close();
        break;
    case DemonstrationCommand::None:
        QWidget::keyPressEvent(event);
        break;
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
    // A shortcut works only for an action that has been added to a widget, here the game window,
    // which must be the active one.
    window.addAction(action_);
    connect(action_, &QAction::triggered, this, &DemonstrationOffer::Open);
}

DemonstrationOffer::~DemonstrationOffer()
{
    // Nobody waits for a race still being planned: each is stopped, and then waited for until
    // its search reaches its next second.
    for (const Planner &planner : planners_)
        *planner.stop = true;
    for (const Planner &planner : planners_) {
        if (planner.thread) {
            planner.thread->wait();
            delete planner.thread.data();
        }
    }
}

bool DemonstrationOffer::Available() const
{
    return FlightIsOver(flight_);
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
    auto stop = std::make_shared<std::atomic<bool>>(false);
    QThread *planner = QThread::create([start, outcome, stop] {
        try {
            outcome->race = PlanRace(start, stop.get());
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
    // The window it plans for closed (or replaced by another): its race is no longer wanted.
    connect(window_, &QObject::destroyed, planner, [stop] { *stop = true; });
    std::erase_if(planners_, [](const Planner &p) { return p.thread.isNull(); });
    planners_.push_back({planner, stop});
    planner->start();
}

} // namespace astrodrift
