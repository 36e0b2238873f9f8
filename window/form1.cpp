#include "form1.h"

#include "demonstration.h"
#include "desktop_window.h"
#include "display/image_canvas.h"
#include "display/palette.h"
#include "display/scene.h"
#include "display/ship.h"
#include "flight_log_window.h"
#include "game/control_table.h"
#include "layout.h"
#include "pictures.h"
#include "scoring/name_initial.h"
#include "translations/languages.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QToolTip>
#include <QWindow>
#include <cmath>

namespace astrodrift {

namespace {

// A hidden widget is told of a new size only when it is shown. The help box (and its viewport,
// whose size it lays the text out to) would lay its text out at the old size first and again
// when the window is shown; told now, in the order showing them would, it lays it out once.
void SendPendingResize(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    widget->ensurePolished();
    QResizeEvent resize(widget->size(), QSize());
    QCoreApplication::sendEvent(widget, &resize);
    widget->setAttribute(Qt::WA_PendingResizeEvent, false);
}

// Writes a text box's text as the session holds it. The session has already run the box's own
// rule for the change, so the box's change signal is held back.
void SetBoxText(QLineEdit *box, const QString &text)
{
    if (box->text() == text)
        return;
    const QSignalBlocker quiet(box);
    box->setText(text);
}

// A text box lays its empty text out the moment it is made, first in the application's font and
// then in its parent's, before it is given its own; either would load the desktop's default
// face, which nothing in this window shows. The window's own font is therefore the read-outs'
// face (no text is drawn in it), and so is the application's while the controls are made.
class ReadoutFontWhileBuilding
{
public:
    ReadoutFontWhileBuilding()
        : desktopFont_(QApplication::font())
    {
        QApplication::setFont(MsSansSerifFont(8.25));
    }
    ~ReadoutFontWhileBuilding() { QApplication::setFont(desktopFont_); }
    ReadoutFontWhileBuilding(const ReadoutFontWhileBuilding &) = delete;
    ReadoutFontWhileBuilding &operator=(const ReadoutFontWhileBuilding &) = delete;

private:
    const QFont desktopFont_;
};

} // namespace

Form1::Form1(FlightState &flight, Course &course, ImageCanvas &canvas, RandomSource &random,
             const ScoreKey *scoreKey, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
    , flight_(flight)
    , course_(course)
    , canvas_(canvas)
    , session_(flight, course, canvas, random, scoreKey, DesktopRules(), TranslateWithQt)
{
    setObjectName(QStringLiteral("Form1"));
    // The canvas is the client area and keeps what was drawn; painting only copies it.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    move(0, 0);
    setFixedSize(TwipsToPixels(WindowWidthTwips), TwipsToPixels(WindowHeightTwips));
    canvas_.SetPenColor({255, 255, 255});
    setWindowTitle(QStringLiteral("Starhand"));
    SetColors(this, ToQColor(SpaceColor), QColor(255, 255, 255));

    setFont(MsSansSerifFont(8.25));
    {
        const ReadoutFontWhileBuilding readoutFont;
        BuildControlBar();
        BuildIntroPanel();
        BuildRaceCompletePanel();
    }
    RenderPictures();
    SetUpKeyboard();
    flightLog_ = new FlightLogController(*this, flight_);
    setAccessibleDescription(
        tr("The course and the flight; Ctrl+L or the context menu opens the flight log, and once "
           "the flight has ended Ctrl+D shows a fast flight from this start"));
    demonstration_ = new DemonstrationOffer(*this, flight_);

    ImgExplode->hide();
    FrameWin->hide();
    NewGameSequence();
}

Form1::~Form1() = default;

void Form1::NewGameSequence()
{
    Show(session_.NewGame());
}

void Form1::EndOfTurn()
{
    Show(session_.EndOfTurn());
}

void Form1::ShowPanel(int page)
{
    Show(session_.ShowPage(page));
}

void Form1::MakeScoreCode()
{
    Show(session_.PressOk());
}

void Form1::ClickButAcc(int index)
{
    Show(session_.Fly(index == 1));
}

void Form1::ClickButRotate(int index)
{
    Show(session_.Turn(index == 0));
}

void Form1::ChangeTextAngle()
{
    Show(session_.TypeHeading(TextAngle->text().toStdString()));
}

void Form1::ClickButOk(int index)
{
    ShowPanel(index);
}

void Form1::ClickButRestart()
{
    NewGameSequence();
}

void Form1::ClickButExit()
{
    Show(session_.Exit());
}

void Form1::Show(const GameNews &news)
{
    Q_EMIT Answering(news);
    const FaceSnapshot shown = TakeSnapshot(session_, news);
    if (news.NewGame)
        ShowNewGame();
    if (news.HitRock)
        ShowExplosion(shown);
    if (news.TurnEnded || news.NewGame)
        ShowReadouts(shown);
    if (news.Started)
        FrameHelp->hide();
    ShowFlightButtons(shown);
    if (news.RaceMessageShown)
        ShowRaceComplete(shown);
    if (news.PageShown)
        ShowHelpBox(shown);
    if (news.NewGame || news.CodeMade)
        ShowCode(shown);
    if (!news.RaceMessageShown)
        MoveFocus(shown.Focus);
    RepaintCanvas();
    Q_EMIT Answered(news);
    if (news.ExitRequested)
        Q_EMIT ExitRequested();
}

void Form1::ShowNewGame()
{
    FrameWin->hide();
    ImgExplode->hide();
    FrameHelp->show();
    TextAngle->show();
    // The palette is fixed (display/palette.h), so the read-outs keep their colours.
    for (QLabel *readout : {LabVelocity, LabTime, LabFuel})
        SetColors(readout, ToQColor(SpaceColor), ToQColor(ReadoutColor));
}

void Form1::ShowReadouts(const FaceSnapshot &shown)
{
    LabVelocity->setText(Text(shown.Velocity));
    LabTime->setText(Text(shown.Time));
    SetBoxText(TextAngle, Text(shown.Heading));
    LabFuel->setText(Text(shown.Fuel));
    const QString limit = Text(shown.Limit);
    LabLimit->setText(limit);
    LabLimit->setVisible(!limit.isEmpty());
}

void Form1::ShowFlightButtons(const FaceSnapshot &shown)
{
    // In the order the controls stand, so the focus leaves a control that goes off as before.
    ButAcc[0]->setEnabled(shown.Control(GameControl::Coast).Enabled);
    ButAcc[1]->setEnabled(shown.Control(GameControl::Thrust).Enabled);
    ButRotate[0]->setEnabled(shown.Control(GameControl::TurnClockwise).Enabled);
    ButRotate[1]->setEnabled(shown.Control(GameControl::TurnCounterClockwise).Enabled);
    ButOver->setEnabled(shown.Control(GameControl::Ok).Enabled);
}

void Form1::ShowHelpBox(const FaceSnapshot &shown)
{
    const HelpBoxLayout &layout = shown.HelpBox;
    const TwipsBox twips = HelpBoxTwips(layout);
    const QRect box = TwipsRect(twips.left, twips.top, twips.width, twips.height);
    Help->setGeometry(box);
    if (layout.fontPoints) {
        QFont font = Help->font();
        font.setPointSizeF(*layout.fontPoints);
        Help->setFont(font);
    }
    SendPendingResize(Help);
    SendPendingResize(Help->viewport());
    Help->setPlainText(Text(layout.text));
    Help->raise();
}

void Form1::ShowRaceComplete(const FaceSnapshot &shown)
{
    SetBoxText(TextOver, Text(shown.Name));
    FrameWin->show();
    FrameWin->raise();
    // The name box takes the focus when the panel opens, so a keyboard player can type at
    // once; later moves leave the focus where the player put it.
    MoveFocus(shown.Focus);
    const QString message = Text(shown.RaceMessage);
    LabOver[0]->setText(message);
    LabOver[0]->setAccessibleName(message);
}

void Form1::ShowCode(const FaceSnapshot &shown)
{
    LabOver[2]->setText(Text(shown.CodeLabel));
}

void Form1::MoveFocus(FocusWish wish)
{
    switch (wish) {
    case FocusWish::Keep:
        return;
    case FocusWish::StartGame:
        // "Start Game" is the intro panel's default: Enter presses it.
        ButOk[0]->setFocus();
        return;
    case FocusWish::Thrust:
        ButAcc[1]->setFocus();
        return;
    case FocusWish::NameBox:
        TextOver->setFocus();
        return;
    case FocusWish::NameBoxUnlessTypingHeading:
        if (!TextAngle->hasFocus())
            TextOver->setFocus();
        return;
    }
}

void Form1::ShowExplosion(const FaceSnapshot &shown)
{
    const std::optional<ExplosionSpot> &spot = shown.Explosion;
    if (!spot)
        return;
    const double ppm = ImageCanvas::PixelsPerMillimetre;
    const int left = static_cast<int>(std::lround(spot->x * ppm)) - ImgExplode->width() / 2;
    const int top = static_cast<int>(std::lround(spot->y * ppm)) - ImgExplode->height() / 2;
    ImgExplode->move(left, top);
    if (explosionRatio_ != canvas_.DevicePixelRatio())
        RenderExplosion();
    ImgExplode->show();
}

bool Form1::event(QEvent *event)
{
    // The canvas names its keys where no control lies over it, as its menu opens there.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        QWidget *under = childAt(help->pos());
        if (under == nullptr || under == ImgExplode)
            QToolTip::showText(help->globalPos(), accessibleDescription(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget *under = childAt(event->pos());
    if (under != nullptr && under != ImgExplode) {
        event->ignore();
        return;
    }
    OpenCanvasMenu(event->globalPos());
}

void Form1::OpenCanvasMenu(QPoint globalPos)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("CanvasMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *flightLog = menu->addAction(tr("Flight log…"));
    flightLog->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(flightLog, &QAction::triggered, flightLog_, &FlightLogController::Open);
    if (demonstration_->Available())
        menu->addAction(demonstration_->Action());
    // The listener's switches (window/listening.h), when the program made them.
    const QList<QAction *> switches
        = findChildren<QAction *>(QRegularExpression(QStringLiteral("^ListeningSwitch")));
    if (!switches.isEmpty()) {
        menu->addSeparator();
        menu->addActions(switches);
    }
    menu->popup(globalPos);
}

void Form1::showEvent(QShowEvent *event)
{
    // Reached by Alt+Tab while a second window is open; before Qt maps the window.
    PresentAsGameWindow(*this);
    QWidget::showEvent(event);
    if (QWindow *window = windowHandle()) {
        connect(window, &QWindow::screenChanged, this, &Form1::AdoptDevicePixelRatio,
                Qt::UniqueConnection);
    }
    AdoptDevicePixelRatio();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The window is a tool window, which Qt does not count when deciding that the last window
    // has closed; a close from the window manager ends the program as "Exit" does.
    QWidget::closeEvent(event);
    Q_EMIT ExitRequested();
}

void Form1::AdoptDevicePixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == canvas_.DevicePixelRatio())
        return;
    // The canvas keeps everything drawn so far, rescaled; the flight and the scene are then
    // drawn again at the new resolution so their lines are sharp.
    canvas_.SetDevicePixelRatio(ratio);
    RedrawHistory(flight_, canvas_);
    DrawScene(flight_, course_, canvas_);
    RenderPictures();
    update();
}

void Form1::RepaintCanvas()
{
    const QRegion dirty = canvas_.TakeDirtyRegion();
    if (!dirty.isEmpty())
        update(dirty);
}

void Form1::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // One rectangle of the exposed region at a time: the controls cut holes in the region, and
    // an image drawn through a clip with holes goes span by span through Qt's thread pool,
    // where drawn through a plain rectangle it is a copy of rows.
    const QImage &image = canvas_.Image();
    for (const QRect &exposed : event->region()) {
        painter.setClipRect(exposed);
        painter.drawImage(exposed, image, canvas_.DeviceRect(exposed));
    }
}

} // namespace astrodrift
