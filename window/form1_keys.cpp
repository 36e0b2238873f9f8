// The game window's keyboard: the flight keys wherever the focus is outside the text boxes,
// Enter for the panel in front, the heading box's key, copying the code, and the tooltips that
// name the keys.

#include "form1.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace astrodrift {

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
        tr("Type a heading from 0 to 359; Enter or Esc returns to the flight keys")
        + QLatin1Char('\n') + HeadingKeyText() + readState);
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
    SetUpShortcuts();
}

QString Form1::HeadingKeyText()
{
    return tr("Ctrl+H goes to the heading box from anywhere in the window");
}

void Form1::SetUpShortcuts()
{
    // The heading box's own key: a Tab from the flight buttons would pass the turn buttons
    // first, and from the intro panel's buttons it would go round the whole window.
    auto *heading = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    heading->setObjectName(QStringLiteral("HeadingKey"));
    heading->setContext(Qt::WindowShortcut);
    connect(heading, &QShortcut::activated, this, [this] {
        TextAngle->setFocus(Qt::ShortcutFocusReason);
        TextAngle->selectAll();
    });
    // Ctrl+C copies the whole score code once it is shown, wherever the focus is; the name box
    // and the help box copy their own selection when they have one.
    auto *copy = new QShortcut(QKeySequence::Copy, this);
    copy->setObjectName(QStringLiteral("CopyCodeKey"));
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, &Form1::CopyScoreCode);
}

bool Form1::CopyScoreCode()
{
    const QString code = Text(session_.Code());
    if (code.isEmpty() || !FrameWin->isVisible())
        return false;
    QGuiApplication::clipboard()->setText(code);
    return true;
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
    case Qt::Key_Enter: {
        // "Start Game" on the intro panel, whichever of its pages was last shown; "OK" when
        // the name is asked for.
        bool handled = false;
        const GameNews &news = session_.PressEnter(&handled);
        if (handled)
            Show(news);
        return handled;
    }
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
    if (watched == TextOver) {
        // With nothing selected in the name box, Ctrl+C copies the code instead.
        if (key.matches(QKeySequence::Copy) && !TextOver->hasSelectedText())
            return CopyScoreCode();
        return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && Press(ButOver);
    }
    // Enter on "Help" or "Instructor info" starts the game, as on the rest of the panel; Space
    // still presses the focused button.
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (enter && (watched == ButOk[1] || watched == ButOk[2]))
        return HandleKey(key);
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

} // namespace astrodrift
