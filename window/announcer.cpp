#include "announcer.h"

#include "form1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

namespace astrodrift {

// Why this is what Orca 43 speaks, with Qt 6.4 (found by playing the game with Orca and
// reading its debug log):
//
// - Orca drops name changes of labels before any script sees them, so rewriting a read-out's
//   text is never spoken.
// - Orca does speak a name change of the frame that is its active window (and a description
//   change of the object that has its focus): it speaks the text the event carries, its
//   any_data, as a message that interrupts what it was saying.
// - Qt 6.4's AT-SPI bridge sends those events with a reference to the object as any_data
//   instead of the new text. Orca fails on them ("Could not process object:property-change:
//   accessible-description" in its log) and says nothing, so setting a name or description
//   through Qt is never spoken either.
//
// So the announcer sends the event itself, with the text as any_data, through the connection
// that Qt's bridge holds to the accessibility bus (Qt names it "a11y") and from the object path
// the bridge gives the window. AT-SPI knows an object by its sender and path, so to Orca it is
// a name change of its active window, and it speaks the text. The window is the right object
// rather than the focused control because Orca moves its focus ahead of the other events it has
// queued: when the player moves the focus right after a move (into the heading box, say), a
// description change of the control left behind reaches Orca when that control is no longer its
// focus, and is dropped; the active window stays the same. The window must report the frame
// role (InstallFrameRoleForGameWindow) for Orca to present its name changes. The window's real
// name is not changed: Orca keeps calling it "Starhand". Orca ignores a name change that repeats
// the one before, so a repeated text is sent with a blank added, which is not heard. The event
// has the five arguments "siiva{sv}" that at-spi2-core 2.46 reads.
namespace {

const QString A11yBusConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

QAccessibleInterface *FrameForGameWindow(const QString &className, QObject *object)
{
    if (className == QLatin1String(Form1::staticMetaObject.className()) && object != nullptr
        && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

WindowNameAnnouncer::WindowNameAnnouncer(QWidget &window)
    : window_(window)
{
}

void WindowNameAnnouncer::Announce(const QString &text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    QDBusConnection bus(A11yBusConnection);
    if (!bus.isConnected())
        return;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&window_);
    if (accessible == nullptr)
        return;
    const QString sent = text == last_ ? text + QLatin1Char(' ') : text;
    last_ = sent;
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage event = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    event << QStringLiteral("accessible-name") << 0 << 0 << QVariant::fromValue(QDBusVariant(sent))
          << QVariant::fromValue(QVariantMap());
    bus.send(event);
}

void InstallFrameRoleForGameWindow()
{
    static const bool installed = [] {
        QAccessible::installFactory(FrameForGameWindow);
        return true;
    }();
    (void)installed;
}

} // namespace astrodrift
