// The game window's controls: where each one sits, how it looks and what it says, and the
// pictures drawn for the screen's pixel density. Captions that the game decides come from the
// session; the descriptions for the screen reader and the pictures are the window's own.

#include "display/image_canvas.h"
#include "display/palette.h"
#include "form1.h"
#include "game/control_table.h"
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

QFont FontOf(const ControlFont &font)
{
    switch (font.family) {
    case FontFamily::Arial:
        return ArialFont(font.points, font.bold);
    case FontFamily::MsSansSerif:
        return MsSansSerifFont(font.points, font.bold);
    case FontFamily::System:
        break;
    }
    return QFont();
}

// A control where the control table puts it, in its font.
// A text of the control table in the reader's language, with the keys it names filled in.
QString Translated(SourceText text, int keys)
{
    QString translated = QCoreApplication::translate(text.context, text.text);
    // Only the texts that name the keys have a place for them; a name or a description may not.
    if (keys >= 0 && translated.contains(QLatin1String("%1")))
        translated = translated.arg(Form1::KeysOf(keys));
    return translated;
}

// A control where the control table puts it, in its font, with its accessible texts.
template<typename W> W *Place(QWidget *parent, const char *name)
{
    const ControlRow &row = ControlNamed(name);
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    const TwipsBox &box = row.box;
    widget->setGeometry(TwipsRect(box.left, box.top, box.width, box.height));
    widget->setFont(FontOf(row.font));
    const ControlTexts &texts = row.texts;
    if (texts.name)
        widget->setAccessibleName(Translated(*texts.name, texts.keys));
    if (texts.description)
        widget->setAccessibleDescription(Translated(*texts.description, texts.keys));
    return widget;
}

QLabel *PlaceLabel(QWidget *parent, const char *name, const QString &caption)
{
    auto *label = Place<QLabel>(parent, name);
    label->setText(caption);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No fixed accessible name: a label is spoken by its current text, and Qt announces the
    // change each time the text is rewritten.
    return label;
}

QPushButton *PlaceButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = Place<QPushButton>(parent, name);
    button->setText(caption);
    if (!ControlNamed(name).texts.name)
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
    LabVelocity = PlaceLabel(this, "LabVelocity", Text(session_.VelocityText()));
    LabTime = PlaceLabel(this, "LabTime", Text(session_.TimeText()));
    LabFuel = PlaceLabel(this, "LabFuel", Text(session_.FuelText()));
    // Shown only once the step log is full, where nothing else would say why thrust and coast
    // went off. It fills the gap between "10 m/s/s" and "Restart", where the explosion
    // picture would stand after a crash; the two are never shown together.
    LabLimit = PlaceLabel(this, "LabLimit", QString());
    SetColors(LabLimit, ToQColor(SpaceColor), ToQColor(ReadoutColor));
    LabLimit->hide();
}

void Form1::BuildTurnControls()
{
    ButRotate[1] = PlaceButton(this, "ButRotate(1)", {});
    TextAngle = Place<QLineEdit>(this, "TextAngle");
    TextAngle->setFrame(false);
    // The window's own key to the box, beside what the table says of it.
    TextAngle->setAccessibleDescription(TextAngle->accessibleDescription() + QLatin1String(". ")
                                        + HeadingKeyText());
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
    ButRotate[0] = PlaceButton(this, "ButRotate(0)", {});
    for (int index : {0, 1}) {
        connect(ButRotate[index], &QPushButton::clicked, this,
                [this, index] { ClickButRotate(index); });
    }
    connect(TextAngle, &QLineEdit::textChanged, this, &Form1::ChangeTextAngle);
}

void Form1::BuildMoveButtons()
{
    ButAcc[0] = PlaceButton(this, "ButAcc(0)", Caption(GameControl::Coast));
    ButAcc[1] = PlaceButton(this, "ButAcc(1)", Caption(GameControl::Thrust));
    ImgExplode = Place<QLabel>(this, "ImgExplode");
    ButRestart = PlaceButton(this, "ButRestart", Caption(GameControl::Restart));
    ButExit = PlaceButton(this, "ButExit", Caption(GameControl::Exit));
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
    FrameHelp = Place<QGroupBox>(this, "FrameHelp");
    FrameHelp->setTitle(QStringLiteral("Astrodrift"));
    FrameHelp->setAccessibleName(QStringLiteral("Astrodrift"));
    SetColors(FrameHelp, PanelColor, CaptionPurple);

    LabCopyright[6] = PlaceLabel(FrameHelp, "LabCopyright(6)",
                                 tr("An Educational, Game Experience in Vector "
                                    "Addition of Velocity and Acceleration in a "
                                    "Frictionless, 2-D Space."));
    SetColors(LabCopyright[6], PanelColor, CaptionPurple);
    LabCopyright[6]->setAutoFillBackground(false);
    Image1 = Place<QLabel>(FrameHelp, "Image1");
    LabCopyright[0] = PlaceLabel(FrameHelp, "LabCopyright(0)", tr("Astrodrift Version 1.1"));
    SetColors(LabCopyright[0], PanelColor, VersionGreen);
    LabCopyright[0]->setAutoFillBackground(false);
    // The tagline's right end runs over the diagram's empty top-left corner; it lies on top so
    // every word of it stays readable.
    LabCopyright[6]->raise();

    Help = Place<QPlainTextEdit>(FrameHelp, "Help");
    Help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Help->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Nothing reads what is typed here and the next page replaces it, so the box is read-only:
    // a student scrolling the help page cannot garble it by accident, and can still select and
    // copy from it.
    Help->setReadOnly(true);
    Help->setTabChangesFocus(true);
    Help->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    SetColors(Help, QColor(255, 255, 255), QColor(0, 0, 0));

    ButOk[1] = PlaceButton(FrameHelp, "ButOk(1)", Caption(GameControl::Help));
    ButOk[2] = PlaceButton(FrameHelp, "ButOk(2)", Caption(GameControl::InstructorInfo));
    ButOk[0] = PlaceButton(FrameHelp, "ButOk(0)", Caption(GameControl::StartGame));
    for (int index : {0, 1, 2}) {
        SetColors(ButOk[index], PanelColor, QColor(0, 0, 0));
        ButOk[index]->setAutoFillBackground(false);
        connect(ButOk[index], &QPushButton::clicked, this, [this, index] { ClickButOk(index); });
    }
}

void Form1::BuildRaceCompletePanel()
{
    FrameWin = Place<QGroupBox>(this, "FrameWin");
    SetColors(FrameWin, PanelColor, QColor(0, 0, 0));

    LabOver[0] = PlaceLabel(FrameWin, "LabOver(0)", {});
    LabOver[1] = PlaceLabel(FrameWin, "LabOver(1)", Caption(GameControl::NameLabel));
    TextOver = Place<QLineEdit>(FrameWin, "TextOver");
    // The box is named by its label through the labelled-by relation that a buddy gives.
    LabOver[1]->setBuddy(TextOver);
    SetColors(TextOver, QColor(255, 255, 255), QColor(0, 0, 0));
    LabOver[2] = PlaceLabel(FrameWin, "LabOver(2)", Text(session_.CodeLabel()));
    // The code can be selected with the mouse and copied; Ctrl+C copies it whole (form1_keys).
    // The label takes no focus from the keyboard, so the Tab order and the look stay as they
    // were.
    LabOver[2]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ButOver = PlaceButton(FrameWin, "ButOver", Caption(GameControl::Ok));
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

void Form1::SetToolTips()
{
    // Ctrl+R is the narrator's (window/narrator.h): it has the screen reader read the state.
    const QString readState
        = QLatin1Char('\n') + tr("Ctrl+R reads out velocity, time, fuel, heading and beams left");
    for (const ControlRow &control : ControlTable()) {
        const ControlTexts &texts = control.texts;
        if (!texts.tooltip)
            continue;
        QString tip = Translated(*texts.tooltip, texts.keys);
        if (control.name == "TextAngle")
            tip += QLatin1Char('\n') + HeadingKeyText();
        if (texts.readsState)
            tip += readState;
        ChildNamed(control.name)->setToolTip(tip);
    }
}

QString Form1::Caption(GameControl control) const
{
    return Text(session_.Caption(control));
}

} // namespace astrodrift
