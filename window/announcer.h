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

// The announcer for Qt 6.4 on Linux with Orca 43 over AT-SPI: it tells Orca that the game
// window's accessible name has changed to the text, which Orca speaks. The .cpp says why. The
// window's real name stays as it is, and nothing is sent while no assistive technology listens.
// Needs InstallFrameRoleForGameWindow.
class WindowNameAnnouncer final : public Announcer
{
public:
    explicit WindowNameAnnouncer(QWidget &window);
    void Announce(const QString &text) override;

private:
    QWidget &window_;
    QString last_; // as sent, so a repeat can be told apart
};

// Has the game window (Form1) report the frame role to assistive technology, as a top-level
// window should; a plain QWidget window reports a filler. Call before the window is built.
void InstallFrameRoleForGameWindow();

} // namespace astrodrift
