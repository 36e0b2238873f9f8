#pragma once

// How the game window presents itself to an X11 window manager. The game window stays out of
// the task bar, yet Alt+Tab must reach it and it must stack like any other window, so that a
// second window opened over it can lie on top.
//
// A window that asks to be left out of the task bar (_NET_WM_STATE_SKIP_TASKBAR) is left out of
// Alt+Tab too by some window managers (openbox, for one), except when it is a dialog; a utility
// window (Qt::Tool) is left out of Alt+Tab whenever its program has a normal window open (the
// flight log, say). So the game window is a plain top-level window that calls itself a dialog
// and asks to skip the task bar: Qt has no setting for either, so both are written here on the
// window before it is mapped. Qt adds its own states to ours when it maps the window.

class QWidget;

namespace astrodrift {

// Call before every show of window (from its showEvent, before Qt maps it). Does nothing but on
// X11.
void PresentAsGameWindow(QWidget &window);

} // namespace astrodrift
