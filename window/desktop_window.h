#pragma once

// How the game window presents itself to an X11 window manager. The window is a utility window
// (Qt::Tool), transient for the program's leader, which keeps it out of task bars; it must still
// be reached by Alt+Tab while a second window (the flight log, the demonstration) is open.
//
// openbox leaves a utility window out of Alt+Tab whenever a normal window of its group is open,
// and leaves out every window that asks to skip the task bar (_NET_WM_STATE_SKIP_TASKBAR). So
// the game window asks for no such state and is a group of its own (WM_HINTS): the second
// windows stay in the program's group, and the game window has no normal window beside it in
// its own. Qt has no setting for the group; it is written here, before Qt maps the window, and
// Qt keeps it when it rewrites the other hints.

class QWidget;

namespace astrodrift {

// Call before every show of window (from its showEvent, before Qt maps it). Does nothing but on
// X11.
void PresentAsGameWindow(QWidget &window);

} // namespace astrodrift
