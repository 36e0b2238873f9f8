#include "form1.h"

#include "demonstration.h"
#include "display/image_canvas.h"
#include "display/palette.h"
#include "display/scene.h"
#include "display/ship.h"
#include "flight_log_window.h"
#include "help_pages.h"
#include "layout.h"
#include "model/heading_text.h"
#include "model/random_source.h"
#include "move/move.h"
#include "pictures.h"
#include "scoring/name_initial.h"
#include "scoring/race_rating.h"
#include "scoring/score_code.h"
#include "translations/languages.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace astrodrift {

namespace {

// Light grey of the two panels, the title diagram's background too.
const QColor PanelColor(212, 208, 200);
const QColor CaptionPurple(128, 0, 128);
const QColor VersionGreen(0, 128, 0);
const QColor HeadingTextColor(192, 192, 192);
// The focus frame of the black controls: a light blue that shows on black.
const QColor FocusFrameColor(90, 170, 255);

template<typename W> W *Place(QWidget *parent, const char *name, QRect twipsRect, const QFont &font)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(twipsRect);
    widget->setFont(font);
    return widget;
}

QLabel *PlaceLabel(QWidget *parent, const char *name, QRect rect, const QFont &font,
                   const QString &caption)
{
    auto *label = Place<QLabel>(parent, name, rect, font);
    label->setText(caption);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No fixed accessible name: a label is spoken by its current text, and Qt announces the
    // change each time the text is rewritten.
    return label;
}

QPushButton *PlaceButton(QWidget *parent, const char *name, QRect rect, const QFont &font,
                         const QString &caption)
{
    auto *button = Place<QPushButton>(parent, name, rect, font);
    button->setText(caption);
    button->setAccessibleName(caption);
    return button;
}

void SetColors(QWidget *widget, QColor background, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The control bar's "back colour black" buttons.
void MakeBlackButton(QPushButton *button)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(0, 0, 0));
    palette.setColor(QPalette::ButtonText, ToQColor(ReadoutColor));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(90, 90, 90));
    // The style draws the focus frame in the highlight colour.
    palette.setColor(QPalette::Highlight, FocusFrameColor);
    button->setPalette(palette);
}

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
    , random_(random)
    , scoreKey_(scoreKey)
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
           "the flight has ended Ctrl+D shows the best flight from this start"));
    demonstration_ = new DemonstrationOffer(*this, flight_);

    ImgExplode->hide();
    FrameWin->hide();
    NewGameSequence();
}

Form1::~Form1() = default;

void Form1::BuildControlBar()
{
    const QFont readout = MsSansSerifFont(8.25, true);
    LabVelocity
        = PlaceLabel(this, "LabVelocity", TwipsRect(150, 120, 2370, 255), readout, tr("Velocity:"));
    LabTime = PlaceLabel(this, "LabTime", TwipsRect(150, 360, 1215, 225), readout, tr("Time:"));
    LabFuel = PlaceLabel(this, "LabFuel", TwipsRect(1350, 360, 1080, 225), readout, tr("Fuel:"));
    LabVelocity->setAccessibleDescription(
        tr("Speed and direction of travel, updated after every move"));
    LabTime->setAccessibleDescription(tr("Simulated seconds flown so far"));
    LabFuel->setAccessibleDescription(tr("Units of fuel left; each thrust move uses one"));

    const QFont arrows = MsSansSerifFont(9.75);
    ButRotate[1] = PlaceButton(this, "ButRotate(1)", TwipsRect(2730, 120, 345, 330), arrows, {});
    ButRotate[1]->setAccessibleName(tr("Turn counter-clockwise"));
    ButRotate[1]->setAccessibleDescription(
        tr("Turns the ship 15 degrees to the left; takes no time and no fuel. Keys: %1")
            .arg(KeysOf(3)));
    TextAngle = Place<QLineEdit>(this, "TextAngle", TwipsRect(3120, 165, 480, 285), readout);
    TextAngle->setFrame(false);
    TextAngle->setAccessibleName(tr("Heading"));
    TextAngle->setAccessibleDescription(
        tr("The ship's heading in degrees clockwise from up; type 0 to 359, then Enter or Esc to "
           "return to the flight keys"));
    SetColors(TextAngle, QColor(0, 0, 0), HeadingTextColor);
    // The frameless box keeps its black background while focused; a light frame over its edge,
    // shown only then, marks the focus as on the black buttons.
    TextAngleFocusFrame = new QFrame(TextAngle);
    TextAngleFocusFrame->setObjectName(QStringLiteral("TextAngleFocusFrame"));
    TextAngleFocusFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    TextAngleFocusFrame->setGeometry(TextAngle->rect());
    TextAngleFocusFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette framePalette = TextAngleFocusFrame->palette();
    // A plain frame draws in its foreground role, the box's text colour unless set here.
    framePalette.setColor(TextAngleFocusFrame->foregroundRole(), FocusFrameColor);
    TextAngleFocusFrame->setPalette(framePalette);
    TextAngleFocusFrame->hide();
    ButRotate[0] = PlaceButton(this, "ButRotate(0)", TwipsRect(3600, 120, 345, 330), arrows, {});
    ButRotate[0]->setAccessibleName(tr("Turn clockwise"));
    ButRotate[0]->setAccessibleDescription(
        tr("Turns the ship 15 degrees to the right; takes no time and no fuel. Keys: %1")
            .arg(KeysOf(2)));

    const QFont buttons = MsSansSerifFont(8.25);
    ButAcc[0]
        = PlaceButton(this, "ButAcc(0)", TwipsRect(4095, 150, 945, 255), buttons, tr("Zero m/s/s"));
    ButAcc[1]
        = PlaceButton(this, "ButAcc(1)", TwipsRect(5160, 150, 855, 255), buttons, tr("10 m/s/s"));
    ImgExplode = Place<QLabel>(this, "ImgExplode", TwipsRect(6240, 120, 315, 285), buttons);
    ImgExplode->setAccessibleName(tr("Explosion"));
    ImgExplode->setAccessibleDescription(
        tr("The ship touched a rock; the flight buttons are disabled"));
    ButRestart
        = PlaceButton(this, "ButRestart", TwipsRect(7920, 150, 705, 255), buttons, tr("Restart"));
    ButExit = PlaceButton(this, "ButExit", TwipsRect(8670, 135, 795, 270), buttons, tr("Exit"));
    MakeBlackButton(ButAcc[0]);
    MakeBlackButton(ButAcc[1]);
    MakeBlackButton(ButRestart);

    for (int index : {0, 1}) {
        connect(ButAcc[index], &QPushButton::clicked, this, [this, index] { ClickButAcc(index); });
        connect(ButRotate[index], &QPushButton::clicked, this,
                [this, index] { ClickButRotate(index); });
    }
    connect(TextAngle, &QLineEdit::textChanged, this, &Form1::ChangeTextAngle);
    connect(ButRestart, &QPushButton::clicked, this, &Form1::ClickButRestart);
    connect(ButExit, &QPushButton::clicked, this, &Form1::ClickButExit);
}

void Form1::BuildIntroPanel()
{
    FrameHelp = Place<QGroupBox>(this, "FrameHelp", TwipsRect(1200, 600, 6870, 5655),
                                 MsSansSerifFont(24, true));
    FrameHelp->setTitle(QStringLiteral("Astrodrift"));
    FrameHelp->setAccessibleName(QStringLiteral("Astrodrift"));
    SetColors(FrameHelp, PanelColor, CaptionPurple);

    LabCopyright[6] = PlaceLabel(FrameHelp, "LabCopyright(6)", TwipsRect(240, 480, 5175, 975),
                                 MsSansSerifFont(12, true),
                                 tr("An Educational, Game Experience in Vector "
                                    "Addition of Velocity and Acceleration in a "
                                    "Frictionless, 2-D Space."));
    SetColors(LabCopyright[6], PanelColor, CaptionPurple);
    LabCopyright[6]->setAutoFillBackground(false);
    Image1 = Place<QLabel>(FrameHelp, "Image1", TwipsRect(4440, 600, 2175, 1695), QFont());
    Image1->setAccessibleName(tr("Vector sum diagram"));
    Image1->setAccessibleDescription(
        tr("Diagram: two velocity arrows placed head to tail and their vector sum"));
    LabCopyright[0] = PlaceLabel(FrameHelp, "LabCopyright(0)", TwipsRect(240, 1560, 3375, 255),
                                 MsSansSerifFont(8.25, true), tr("Astrodrift Version 1.1"));
    SetColors(LabCopyright[0], PanelColor, VersionGreen);
    LabCopyright[0]->setAutoFillBackground(false);
    // The tagline's right end runs over the diagram's empty top-left corner; it lies on top so
    // every word of it stays readable.
    LabCopyright[6]->raise();

    Help = Place<QPlainTextEdit>(FrameHelp, "Help", TwipsRect(240, 3120, 6495, 1935),
                                 ArialFont(8.25, true));
    Help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Help->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Nothing reads what is typed here and the next page replaces it, so the box is read-only:
    // a student scrolling the help page cannot garble it by accident, and can still select and
    // copy from it.
    Help->setReadOnly(true);
    Help->setTabChangesFocus(true);
    Help->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Help->setAccessibleName(tr("Help text"));
    SetColors(Help, QColor(255, 255, 255), QColor(0, 0, 0));

    ButOk[1] = PlaceButton(FrameHelp, "ButOk(1)", TwipsRect(840, 5160, 855, 375),
                           ArialFont(9.75, true), tr("Help"));
    ButOk[2] = PlaceButton(FrameHelp, "ButOk(2)", TwipsRect(2640, 5160, 1455, 375), ArialFont(9.75),
                           tr("Instructor info"));
    ButOk[0] = PlaceButton(FrameHelp, "ButOk(0)", TwipsRect(4920, 5160, 1455, 375),
                           ArialFont(9.75, true), tr("Start Game"));
    for (int index : {0, 1, 2}) {
        SetColors(ButOk[index], PanelColor, QColor(0, 0, 0));
        ButOk[index]->setAutoFillBackground(false);
        connect(ButOk[index], &QPushButton::clicked, this, [this, index] { ClickButOk(index); });
    }
}

void Form1::BuildRaceCompletePanel()
{
    FrameWin = Place<QGroupBox>(this, "FrameWin", TwipsRect(1620, 2160, 5355, 2340),
                                MsSansSerifFont(8.25));
    FrameWin->setAccessibleName(tr("Race complete"));
    SetColors(FrameWin, PanelColor, QColor(0, 0, 0));

    LabOver[0] = PlaceLabel(FrameWin, "LabOver(0)", TwipsRect(135, 210, 5145, 1125),
                            ArialFont(9.75, true), {});
    LabOver[0]->setAccessibleName(tr("Race result"));
    LabOver[1] = PlaceLabel(FrameWin, "LabOver(1)", TwipsRect(120, 1380, 1335, 300),
                            MsSansSerifFont(8.25), tr("Enter Your Name:"));
    TextOver = Place<QLineEdit>(FrameWin, "TextOver", TwipsRect(1440, 1350, 3135, 345),
                                ArialFont(8.25, true));
    // The box is named by its label through the labelled-by relation that a buddy gives.
    LabOver[1]->setBuddy(TextOver);
    TextOver->setAccessibleDescription(
        tr("Type your name and press Enter or OK to get your score code"));
    SetColors(TextOver, QColor(255, 255, 255), QColor(0, 0, 0));
    LabOver[2] = PlaceLabel(FrameWin, "LabOver(2)", TwipsRect(120, 1800, 4695, 375),
                            MsSansSerifFont(8.25, true), tr("Your Code is: "));
    ButOver = PlaceButton(FrameWin, "ButOver", TwipsRect(3720, 1800, 1095, 375), ArialFont(9.75),
                          tr("OK"));
    // The button lies over the right end of the code label; the code itself is short enough
    // to end before it.
    ButOver->raise();
    connect(ButOver, &QPushButton::clicked, this, &Form1::MakeScoreCode);
}

void Form1::RenderPictures()
{
    const qreal ratio = canvas_.DevicePixelRatio();
    // The explosion is hidden until the ship touches a rock, and drawn when it is shown.
    explosionRatio_ = 0;
    if (ImgExplode->isVisible())
        RenderExplosion();
    Image1->setPixmap(RenderPicture(QStringLiteral(":/title_diagram.svg"), Image1->size(), ratio));
    const QSize arrowSize(14, 14);
    ButRotate[1]->setIcon(BendingArrowIcon(ArrowBend::Left, arrowSize, ratio));
    ButRotate[0]->setIcon(BendingArrowIcon(ArrowBend::Right, arrowSize, ratio));
    for (QPushButton *button : ButRotate)
        button->setIconSize(arrowSize);
}

void Form1::RenderExplosion()
{
    explosionRatio_ = canvas_.DevicePixelRatio();
    ImgExplode->setPixmap(
        RenderPicture(QStringLiteral(":/explosion.svg"), ImgExplode->size(), explosionRatio_));
}

void Form1::NewGameSequence()
{
    // The palette is fixed (display/palette.h), so assigning it is a no-op here.
    FrameWin->hide();
    ImgExplode->hide();
    FrameHelp->show();
    TextAngle->show();
    for (QLabel *readout : {LabVelocity, LabTime, LabFuel})
        SetColors(readout, ToQColor(SpaceColor), ToQColor(ReadoutColor));
    LabOver[2]->setText(tr("Your Code is: "));
    canvas_.Clear();
    NewGame(flight_, course_, random_);
    SetFlightButtonsEnabled(false);
    EndOfTurn();
    DrawShip(flight_, canvas_, 1, ShipAtStart);
    ShowPanel(-1);
    // "Start Game" is the intro panel's default: Enter presses it.
    ButOk[0]->setFocus();
    RepaintCanvas();
    Q_EMIT NewGameStarted();
}

void Form1::EndOfTurn()
{
    DrawEndOfTurn(flight_, course_, canvas_);
    const int speed = SpeedReadout(flight_);
    const int course = CourseAngle(flight_.VelX, flight_.VelY);
    LabVelocity->setText(tr("Velocity: %1 m/s at %2°").arg(speed).arg(course));
    LabTime->setText(tr("Time: %1s").arg(ElapsedSeconds(flight_)));
    // Rewriting the same text would still tell a screen reader that it was deleted and typed
    // again, after every move; the box and the flight are the same either way.
    const QString heading = QString::number(flight_.HeadingDeg) + QChar(0x00B0);
    if (TextAngle->text() != heading)
        TextAngle->setText(heading);
    LabFuel->setText(tr("Fuel: %1").arg(flight_.Fuel));
    const FlightControls controls
        = ControlsAfterTurn(flight_,
                            {ButAcc[0]->isEnabled(), ButAcc[1]->isEnabled(),
                             ButRotate[0]->isEnabled() && ButRotate[1]->isEnabled()});
    ButAcc[0]->setEnabled(controls.Coast);
    ButAcc[1]->setEnabled(controls.Thrust);
    ButRotate[0]->setEnabled(controls.Turns);
    ButRotate[1]->setEnabled(controls.Turns);
    if (RaceIsComplete(flight_))
        ShowRaceComplete();
    RepaintCanvas();
    Q_EMIT TurnEnded();
}

void Form1::ShowPanel(int page)
{
    if (page == 0) {
        FrameHelp->hide();
        SetFlightButtonsEnabled(true);
        ButAcc[1]->setFocus();
        return;
    }
    const std::optional<HelpBoxLayout> layout = HelpBoxFor(page, TranslateWithQt);
    if (!layout)
        return;
    const QRect box = TwipsRect(240, layout->topTwips, 6495, layout->heightTwips);
    Help->setGeometry(box);
    if (layout->fontPoints) {
        QFont font = Help->font();
        font.setPointSizeF(*layout->fontPoints);
        Help->setFont(font);
    }
    SendPendingResize(Help);
    SendPendingResize(Help->viewport());
    Help->setPlainText(QString::fromStdString(layout->text));
    Help->raise();
}

void Form1::ShowRaceComplete()
{
    const bool opening = FrameWin->isHidden();
    TextOver->clear();
    FrameWin->show();
    FrameWin->raise();
    ButOver->setEnabled(true);
    // The name box takes the focus when the panel opens, so a keyboard player can type at
    // once; later moves leave the focus where the player put it.
    if (opening && !TextAngle->hasFocus())
        TextOver->setFocus();
    const QString message
        = QString::fromStdString(RaceCompleteMessage(ElapsedSeconds(flight_), TranslateWithQt));
    LabOver[0]->setText(message);
    LabOver[0]->setAccessibleName(message);
}

void Form1::MakeScoreCode()
{
    const std::optional<std::string> initial = ScoreCodeInitial(TextOver->text());
    if (!initial)
        return;
    ButOver->setEnabled(false);
    // The disabled button would hand the focus on to a flight button, where the next letter
    // typed would fly the ship; the name box keeps it.
    TextOver->setFocus();
    if (scoreKey_ == nullptr) {
        LabOver[2]->setText(tr("Your Code is: (no score key is installed)"));
        return;
    }
    const std::string code = ScoreCode(*initial, ElapsedSeconds(flight_), random_, *scoreKey_);
    LabOver[2]->setText(tr("Your Code is: ") + QString::fromStdString(code));
}

void Form1::SetFlightButtonsEnabled(bool enabled)
{
    for (QPushButton *button : {ButAcc[0], ButAcc[1], ButRotate[0], ButRotate[1]})
        button->setEnabled(enabled);
}

void Form1::ClickButAcc(int index)
{
    // A full step log has no room for another second; the button is disabled by then.
    if (FlyOneSecond(flight_, course_, canvas_, *this, index == 1))
        EndOfTurn();
}

void Form1::ClickButRotate(int index)
{
    TurnShip(flight_, canvas_, index == 0);
    EndOfTurn();
}

void Form1::ChangeTextAngle()
{
    const std::optional<int> heading = ReadHeadingText(TextAngle->text().toStdString());
    if (heading) {
        TakeHeading(flight_, canvas_, *heading);
        RepaintCanvas();
        Q_EMIT TurnEnded();
    } else {
        // Emptying the box is itself a change: the empty text reads 0 and turns the ship up.
        TextAngle->setText(QString());
    }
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
    Q_EMIT ExitRequested();
}

void Form1::ShowExplosionAt(double sx, double sy)
{
    const double ppm = ImageCanvas::PixelsPerMillimetre;
    const int left
        = static_cast<int>(std::lround((sx - flight_.ViewOffset) * ppm)) - ImgExplode->width() / 2;
    const int top = static_cast<int>(std::lround(sy * ppm)) - ImgExplode->height() / 2;
    ImgExplode->move(left, top);
    if (explosionRatio_ != canvas_.DevicePixelRatio())
        RenderExplosion();
    ImgExplode->show();
}

void Form1::EraseBeam(int k)
{
    astrodrift::EraseBeam(flight_, course_, canvas_, k);
}

QString Form1::KeysOf(int command)
{
    switch (command) {
    case 0:
        return tr("Down arrow or S");
    case 1:
        return tr("Up arrow or W");
    case 2:
        return tr("Right arrow or D");
    case 3:
        return tr("Left arrow or A");
    default:
        return {};
    }
}

void Form1::SetUpKeyboard()
{
    // Ctrl+R is the narrator's (window/narrator.h): it has the screen reader read the state.
    const QString readState
        = QLatin1Char('\n') + tr("Ctrl+R reads out velocity, time, fuel, heading and beams left");
    ButAcc[1]->setToolTip(tr("Engine on for one second (%1)").arg(KeysOf(1)) + readState);
    ButAcc[0]->setToolTip(tr("Engine off for one second (%1)").arg(KeysOf(0)) + readState);
    ButRotate[0]->setToolTip(tr("Turn 15° clockwise (%1)").arg(KeysOf(2)) + readState);
    ButRotate[1]->setToolTip(tr("Turn 15° counter-clockwise (%1)").arg(KeysOf(3)) + readState);
    TextAngle->setToolTip(
        tr("Type a heading from 0 to 359; Enter or Esc returns to the flight keys") + readState);
    ButOk[0]->setToolTip(tr("Start flying (Enter)"));
    ButOver->setToolTip(tr("Make your score code (Enter)"));
    ButRestart->setToolTip(tr("Start a new game"));
    ButExit->setToolTip(tr("End the program"));

    // Every panel button answers Enter and Space when it has the focus.
    for (QPushButton *button : {ButOk[0], ButOk[1], ButOk[2], ButOver})
        button->setAutoDefault(true);
    ButOk[0]->setDefault(true);
    ButOver->setDefault(true);

    setTabOrder(ButRotate[1], TextAngle);
    setTabOrder(TextAngle, ButRotate[0]);
    setTabOrder(ButRotate[0], ButAcc[0]);
    setTabOrder(ButAcc[0], ButAcc[1]);
    setTabOrder(ButAcc[1], ButRestart);
    setTabOrder(ButRestart, ButExit);
    setTabOrder(ButExit, Help);
    setTabOrder(Help, ButOk[1]);
    setTabOrder(ButOk[1], ButOk[2]);
    setTabOrder(ButOk[2], ButOk[0]);
    setTabOrder(ButOk[0], TextOver);
    setTabOrder(TextOver, ButOver);
    for (QWidget *picture : {static_cast<QWidget *>(ImgExplode), static_cast<QWidget *>(Image1)})
        picture->setFocusPolicy(Qt::NoFocus);

    TextAngle->installEventFilter(this);
    TextOver->installEventFilter(this);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->installEventFilter(this);
}

bool Form1::Press(QPushButton *button)
{
    if (!button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

bool Form1::HandleKey(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // While the race-complete panel is open, whatever is typed is the player's name: a letter
    // or digit goes into the name box and never flies the ship. The arrows still fly.
    if (FrameWin->isVisible() && TextOver->isEnabled() && !event.text().isEmpty()
        && event.text().at(0).isPrint()) {
        TextOver->setFocus();
        QKeyEvent typed(event.type(), event.key(), event.modifiers(), event.text(),
                        event.isAutoRepeat(), static_cast<ushort>(event.count()));
        QCoreApplication::sendEvent(TextOver, &typed);
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_W:
        Press(ButAcc[1]);
        return true;
    case Qt::Key_Down:
    case Qt::Key_S:
        Press(ButAcc[0]);
        return true;
    case Qt::Key_Right:
    case Qt::Key_D:
        Press(ButRotate[0]);
        return true;
    case Qt::Key_Left:
    case Qt::Key_A:
        Press(ButRotate[1]);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Press(FrameHelp->isVisible() ? ButOk[0] : ButOver);
    default:
        return false;
    }
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    // Keys that a text box passes on unused (the arrows, say) are still its own.
    QWidget *focus = focusWidget();
    const bool inTextBox = focus == TextAngle || focus == TextOver || focus == Help;
    if (inTextBox || !HandleKey(*event))
        QWidget::keyPressEvent(event);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TextAngle) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            TextAngleFocusFrame->setVisible(event->type() == QEvent::FocusIn);
        // The box keeps every key it reads; Enter or Esc hands the focus back to the flight keys.
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<const QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            for (QPushButton *button : {ButAcc[1], ButAcc[0], ButRestart}) {
                if (button->isEnabled()) {
                    button->setFocus();
                    break;
                }
            }
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (watched == TextOver)
        return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && Press(ButOver);
    // A focused button would take the arrows to move the focus; the flight keys come first.
    // Enter and Space on a focused button still press that button, but for a space typed on a
    // flight button while the name is asked for: that goes into the name.
    const bool flightButton = watched == ButAcc[0] || watched == ButAcc[1]
        || watched == ButRotate[0] || watched == ButRotate[1];
    if (key.key() == Qt::Key_Space && flightButton && FrameWin->isVisible())
        return HandleKey(key);
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space)
        return false;
    return HandleKey(key);
}

void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget *under = childAt(event->pos());
    if (under != nullptr && under != ImgExplode) {
        event->ignore();
        return;
    }
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("CanvasMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *flightLog = menu->addAction(tr("Flight log…"));
    flightLog->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(flightLog, &QAction::triggered, flightLog_, &FlightLogController::Open);
    if (demonstration_->Available())
        menu->addAction(demonstration_->Action());
    menu->popup(event->globalPos());
}

void Form1::showEvent(QShowEvent *event)
{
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
    const QRect dirty = canvas_.TakeDirtyRect();
    if (!dirty.isEmpty())
        update(dirty);
}

void Form1::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.drawImage(exposed, canvas_.Image(), canvas_.DeviceRect(exposed));
}

} // namespace astrodrift
