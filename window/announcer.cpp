#include "announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

namespace astrodrift {

// Why this is what Orca 43 speaks, with Qt 6.4:
//
// - Orca drops name changes of labels before any script sees them, so rewriting a read-out's
//   text is never spoken.
// - Orca does speak a new accessible description of the object that has the focus: its
//   default script presents the text carried in the "object:property-change:accessible-
//   description" event (the event's any_data), as a message that interrupts what it was saying.
// - Qt 6.4's AT-SPI bridge sends that event, for QWidget::setAccessibleDescription, with a
//   reference to the object as any_data instead of the new text; Orca then fails on the event
//   ("Could not process object:property-change:accessible-description" in its debug log) and
//   says nothing.
//
// So the announcer sends the event itself, with the text as any_data, through the connection
// Qt's bridge holds to the accessibility bus (named "a11y" by Qt) and from the object path the
// bridge gives the focused control. AT-SPI knows an object by its sender and path, so to Orca
// the event comes from the control it is presenting, and it speaks the text. The control's real
// description is left as it is: Orca reads that from Qt whenever the focus arrives, so the
// buttons still tell their keys. The 5-argument form "siiva{sv}" is the one at-spi2-core 2.46
// reads.
namespace {

const QString A11yBusConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

} // namespace

FocusDescriptionAnnouncer::FocusDescriptionAnnouncer(QWidget &window)
    : window_(window)
{
}

void FocusDescriptionAnnouncer::Announce(const QString &text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    QDBusConnection bus(A11yBusConnection);
    if (!bus.isConnected())
        return;
    QWidget *target = QApplication::focusWidget();
    if (target == nullptr || target->window() != &window_)
        target = &window_;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(target);
    if (accessible == nullptr)
        return;
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage event = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    event << QStringLiteral("accessible-description") << 0 << 0
          << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(QVariantMap());
    bus.send(event);
}

} // namespace astrodrift
