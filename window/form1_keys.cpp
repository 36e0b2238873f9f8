// The game window's keyboard: the flight keys wherever the focus is outside the text boxes,
// Enter for the panel in front, the heading box's key, copying the code, and the tooltips that
// name the keys.

#include "form1.h"
#include "game/control_table.h"
#include "game/key_router.h"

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
#include <algorithm>
#include <vector>

namespace astrodrift {

QString Form1::KeysOf(int command)
{
    const SourceText keys = FlightKeysText(command);
    return QCoreApplication::translate(keys.context, keys.text);
}

void Form1::SetUpKeyboard()
{
    SetToolTips();

    // Every panel button answers Enter and Space when it has the focus.
    for (QPushButton *button : {ButOk[0], ButOk[1], ButOk[2], ButOver})
        button->setAutoDefault(true);
    ButOk[0]->setDefault(true);
    ButOver->setDefault(true);

    // The Tab order is the control table's.
    std::vector<const ControlRow *> order;
    for (const ControlRow &control : ControlTable()) {
        if (control.tabOrder > 0)
            order.push_back(&control);
    }
    std::ranges::sort(order, {}, &ControlRow::tabOrder);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(ChildNamed(order[i - 1]->name), ChildNamed(order[i]->name));
    for (QWidget *picture : {static_cast<QWidget *>(ImgExplode), static_cast<QWidget *>(Image1)})
        picture->setFocusPolicy(Qt::NoFocus);

    TextAngle->installEventFilter(this);
    TextOver->installEventFilter(this);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->installEventFilter(this);
    SetUpShortcuts();
}

QWidget *Form1::ChildNamed(std::string_view name) const
{
    return findChild<QWidget *>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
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
    connect(heading, &QShortcut::activated, this, &Form1::FocusHeadingBox);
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

KeyFocus Form1::FocusOf(const QObject *control) const
{
    if (control == nullptr || control == this)
        return KeyFocus::Window;
    return KeyFocusOfControl(control->objectName().toStdString());
}

KeyPress Form1::PressOf(const QKeyEvent &event)
{
    KeyPress press;
    const int key = event.key();
    switch (key) {
    case Qt::Key_Up:
        press.key = KeyName::Up;
        break;
    case Qt::Key_Down:
        press.key = KeyName::Down;
        break;
    case Qt::Key_Left:
        press.key = KeyName::Left;
        break;
    case Qt::Key_Right:
        press.key = KeyName::Right;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press.key = KeyName::Enter;
        break;
    case Qt::Key_Escape:
        press.key = KeyName::Escape;
        break;
    case Qt::Key_Space:
        press.key = KeyName::Space;
        break;
    case Qt::Key_Menu:
        press.key = KeyName::Menu;
        break;
    case Qt::Key_Home:
        press.key = KeyName::Home;
        break;
    default:
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            press.key = KeyName::Letter;
            press.letter = static_cast<char>('A' + (key - Qt::Key_A));
        }
        break;
    }
    press.printable = !event.text().isEmpty() && event.text().at(0).isPrint();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    press.ctrl = modifiers & Qt::ControlModifier;
    press.alt = modifiers & Qt::AltModifier;
    press.meta = modifiers & Qt::MetaModifier;
    press.shift = modifiers & Qt::ShiftModifier;
    return press;
}

bool Form1::RouteKey(const QKeyEvent &event, const QObject *focus)
{
    const KeyAnswer answer
        = astrodrift::RouteKey({PressOf(event), FocusOf(focus), session_.Phase()});
    switch (answer.focus) {
    case FocusMove::None:
        break;
    case FocusMove::FlightKeys:
        ButtonOf(FlightKeysControl(session_))->setFocus();
        return true;
    case FocusMove::HeadingBox:
        FocusHeadingBox();
        return true;
    case FocusMove::NameBoxWithKey: {
        TextOver->setFocus();
        QKeyEvent typed(event.type(), event.key(), event.modifiers(), event.text(),
                        event.isAutoRepeat(), static_cast<ushort>(event.count()));
        QCoreApplication::sendEvent(TextOver, &typed);
        return true;
    }
    }
    switch (answer.command) {
    case KeyCommand::None:
        return false;
    case KeyCommand::Coast:
        Press(ButAcc[0]);
        return true;
    case KeyCommand::Thrust:
        Press(ButAcc[1]);
        return true;
    case KeyCommand::TurnClockwise:
        Press(ButRotate[0]);
        return true;
    case KeyCommand::TurnCounterClockwise:
        Press(ButRotate[1]);
        return true;
    case KeyCommand::Enter: {
        bool handled = false;
        const GameNews &news = session_.PressEnter(&handled);
        if (handled)
            Show(news);
        return handled;
    }
    case KeyCommand::PressOk:
        return Press(ButOver);
    case KeyCommand::CanvasMenu: {
        const auto *widget = qobject_cast<const QWidget *>(focus);
        const QWidget *at = widget != nullptr ? widget : this;
        OpenCanvasMenu(at->mapToGlobal(at->rect().center()));
        return true;
    }
    case KeyCommand::ReadState:
    case KeyCommand::DescribeSurroundings:
        // The narrator's own shortcuts (window/narrator.h) read the state and the surroundings.
        return false;
    }
    return false;
}

QPushButton *Form1::ButtonOf(GameControl control) const
{
    switch (control) {
    case GameControl::Thrust:
        return ButAcc[1];
    case GameControl::Coast:
        return ButAcc[0];
    default:
        return ButRestart;
    }
}

void Form1::FocusHeadingBox()
{
    TextAngle->setFocus(Qt::ShortcutFocusReason);
    TextAngle->selectAll();
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    // A key the focused control passed on unused: a text box's stays its own (an arrow at the
    // end of the heading box, say); any other is the window's.
    const KeyFocus focus = FocusOf(focusWidget());
    const bool textBox = focus == KeyFocus::HeadingBox || focus == KeyFocus::NameBox
        || focus == KeyFocus::HelpText;
    if (textBox || !RouteKey(*event, this))
        QWidget::keyPressEvent(event);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TextAngle && event->type() != QEvent::KeyPress)
        return FilterHeadingBox(*event);
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    // With nothing selected in the name box, Ctrl+C copies the code instead.
    if (watched == TextOver && key.matches(QKeySequence::Copy) && !TextOver->hasSelectedText())
        return CopyScoreCode();
    return RouteKey(key, watched);
}

bool Form1::FilterHeadingBox(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const bool in = event.type() == QEvent::FocusIn;
        TextAngleFocusFrame->setVisible(in);
        // A click that gives the box the focus selects its whole text, as Tab and Ctrl+H do,
        // so that what is typed replaces the heading; the press that follows would put the
        // caret where the pointer landed instead.
        selectOnPress_
            = in && static_cast<const QFocusEvent &>(event).reason() == Qt::MouseFocusReason;
        if (selectOnPress_)
            TextAngle->selectAll();
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!selectOnPress_)
            return false;
        selectOnPress_ = false;
        TextAngle->selectAll();
        return true;
    default:
        return false;
    }
}

} // namespace astrodrift
