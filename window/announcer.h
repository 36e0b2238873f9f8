#pragma once

// How the game has something spoken by the screen reader. The narrator (window/narrator.h)
// decides what to say and when; an announcer only delivers it, so the way it reaches the
// screen reader can change with the toolkit (Qt 6.8 has an announcement event for this) while
// the game says the same.

#include <QString>

class QWidget;

namespace astrodrift {

class Announcer
{
public:
    virtual ~Announcer() = default;
    // Has the screen reader say text once, now, in place of what it was saying.
    virtual void Announce(const QString &text) = 0;
};

// The announcer for Qt 6.4 on Linux with Orca 43 over AT-SPI: it presents the text as a new
// description of the control that has the keyboard focus in window (or of window itself when
// nothing in it has the focus). The .cpp says why this is what Orca speaks. Does nothing while
// no assistive technology listens.
class FocusDescriptionAnnouncer final : public Announcer
{
public:
    explicit FocusDescriptionAnnouncer(QWidget &window);
    void Announce(const QString &text) override;

private:
    QWidget &window_;
};

} // namespace astrodrift
