// The game window's controls: where each one sits, how it looks and what it says, and the
// pictures drawn for the screen's pixel density. Captions that the game decides come from the
// session; the descriptions for the screen reader and the pictures are the window's own.

#include "display/image_canvas.h"
#include "display/palette.h"
#include "form1.h"
#include "layout.h"
#include "pictures.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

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

} // namespace

void Form1::BuildControlBar()
{
    BuildReadouts();
    BuildTurnControls();
    BuildMoveButtons();
}

void Form1::BuildReadouts()
{
    const QFont readout = MsSansSerifFont(8.25, true);
    LabVelocity = PlaceLabel(this, "LabVelocity", TwipsRect(150, 120, 2370, 255), readout,
                             Text(session_.VelocityText()));
    LabTime = PlaceLabel(this, "LabTime", TwipsRect(150, 360, 1215, 225), readout,
                         Text(session_.TimeText()));
    LabFuel = PlaceLabel(this, "LabFuel", TwipsRect(1350, 360, 1080, 225), readout,
                         Text(session_.FuelText()));
    LabVelocity->setAccessibleDescription(
        tr("Speed and direction of travel, updated after every move"));
    LabTime->setAccessibleDescription(tr("Simulated seconds flown so far"));
    LabFuel->setAccessibleDescription(tr("Units of fuel left; each thrust move uses one"));
    // Shown only once the step log is full, where nothing else would say why thrust and coast
    // went off. It fills the gap between "10 m/s/s" and "Restart", where the explosion
    // picture would stand after a crash; the two are never shown together.
    LabLimit = PlaceLabel(this, "LabLimit", TwipsRect(6075, 90, 1800, 420), MsSansSerifFont(7),
                          QString());
    SetColors(LabLimit, ToQColor(SpaceColor), ToQColor(ReadoutColor));
    LabLimit->hide();
}

void Form1::BuildTurnControls()
{
    const QFont readout = MsSansSerifFont(8.25, true);
    const QFont arrows = MsSansSerifFont(9.75);
    ButRotate[1] = PlaceButton(this, "ButRotate(1)", TwipsRect(2730, 120, 345, 330), arrows, {});
    ButRotate[1]->setAccessibleName(tr("Turn counter-clockwise"));
    ButRotate[1]->setAccessibleDescription(
        tr("Turns the ship 15 degrees to the left; takes no time and no fuel"));
    TextAngle = Place<QLineEdit>(this, "TextAngle", TwipsRect(3120, 165, 480, 285), readout);
    TextAngle->setFrame(false);
    TextAngle->setAccessibleName(tr("Heading"));
    TextAngle->setAccessibleDescription(
        tr("The ship's heading in degrees clockwise from up; type 0 to 359, then Enter or Esc to "
           "return to the flight keys")
        + QLatin1String(". ") + HeadingKeyText());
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
        tr("Turns the ship 15 degrees to the right; takes no time and no fuel"));
    for (int index : {0, 1}) {
        connect(ButRotate[index], &QPushButton::clicked, this,
                [this, index] { ClickButRotate(index); });
    }
    connect(TextAngle, &QLineEdit::textChanged, this, &Form1::ChangeTextAngle);
}

void Form1::BuildMoveButtons()
{
    const QFont buttons = MsSansSerifFont(8.25);
    ButAcc[0] = PlaceButton(this, "ButAcc(0)", TwipsRect(4095, 150, 945, 255), buttons,
                            Caption(GameControl::Coast));
    ButAcc[1] = PlaceButton(this, "ButAcc(1)", TwipsRect(5160, 150, 855, 255), buttons,
                            Caption(GameControl::Thrust));
    // Short, as the focus lands here after "Start Game": the keys are said once, in the start
    // sentence, and the tooltips keep them for the eye.
    ButAcc[0]->setAccessibleDescription(tr("Engine off for one second"));
    ButAcc[1]->setAccessibleDescription(tr("Engine on for one second"));
    ImgExplode = Place<QLabel>(this, "ImgExplode", TwipsRect(6240, 120, 315, 285), buttons);
    ImgExplode->setAccessibleName(tr("Explosion"));
    ImgExplode->setAccessibleDescription(
        tr("The ship touched a rock; the flight buttons are disabled"));
    ButRestart = PlaceButton(this, "ButRestart", TwipsRect(7920, 150, 705, 255), buttons,
                             Caption(GameControl::Restart));
    ButExit = PlaceButton(this, "ButExit", TwipsRect(8670, 135, 795, 270), buttons,
                          Caption(GameControl::Exit));
    MakeBlackButton(ButAcc[0]);
    MakeBlackButton(ButAcc[1]);
    MakeBlackButton(ButRestart);

    for (int index : {0, 1})
        connect(ButAcc[index], &QPushButton::clicked, this, [this, index] { ClickButAcc(index); });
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
    Image1 = Place<QLabel>(FrameHelp, "Image1", TitleDiagramRect, QFont());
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
                           ArialFont(9.75, true), Caption(GameControl::Help));
    ButOk[2] = PlaceButton(FrameHelp, "ButOk(2)", TwipsRect(2640, 5160, 1455, 375), ArialFont(9.75),
                           Caption(GameControl::InstructorInfo));
    ButOk[0] = PlaceButton(FrameHelp, "ButOk(0)", TwipsRect(4920, 5160, 1455, 375),
                           ArialFont(9.75, true), Caption(GameControl::StartGame));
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
                            MsSansSerifFont(8.25), Caption(GameControl::NameLabel));
    TextOver = Place<QLineEdit>(FrameWin, "TextOver", TwipsRect(1440, 1350, 3135, 345),
                                ArialFont(8.25, true));
    // The box is named by its label through the labelled-by relation that a buddy gives.
    LabOver[1]->setBuddy(TextOver);
    TextOver->setAccessibleDescription(
        tr("Type your name and press Enter or OK to get your score code"));
    SetColors(TextOver, QColor(255, 255, 255), QColor(0, 0, 0));
    LabOver[2] = PlaceLabel(FrameWin, "LabOver(2)", TwipsRect(120, 1800, 4695, 375),
                            MsSansSerifFont(8.25, true), Text(session_.CodeLabel()));
    // The code can be selected with the mouse and copied; Ctrl+C copies it whole (form1_keys).
    // The label takes no focus from the keyboard, so the Tab order and the look stay as they
    // were.
    LabOver[2]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ButOver = PlaceButton(FrameWin, "ButOver", TwipsRect(3720, 1800, 1095, 375), ArialFont(9.75),
                          Caption(GameControl::Ok));
    // The button lies over the right end of the code label; the code itself is short enough
    // to end before it.
    ButOver->raise();
    connect(ButOver, &QPushButton::clicked, this, &Form1::MakeScoreCode);
    connect(TextOver, &QLineEdit::textChanged, this,
            [this](const QString &name) { session_.TypeName(name.toStdString()); });
}

void Form1::RenderPictures()
{
    const qreal ratio = canvas_.DevicePixelRatio();
    // The explosion is hidden until the ship touches a rock, and drawn when it is shown.
    explosionRatio_ = 0;
    if (ImgExplode->isVisible())
        RenderExplosion();
    Image1->setPixmap(RenderPicture(TitleDiagramResource, Image1->size(), ratio));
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

QString Form1::Caption(GameControl control) const
{
    return Text(session_.Caption(control));
}

} // namespace astrodrift
