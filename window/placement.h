#pragma once

// Where the game's second windows (the flight log, the demonstration) open: inside the area of
// the game's screen that panels leave free, beside the game where there is room and over it
// where there is not, and never off the screen. When one closes, the focus goes back to the game
// window, raised, so the flight keys never fly a ship the student cannot see.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace astrodrift {

// Logical pixels between the game window's frame and a second window's frame beside it.
inline constexpr int SecondWindowGap = 8;

// The second window's client geometry (without its frame), in screen coordinates (logical
// pixels). game is the game window's frame; frame the second window's frame margins (title bar
// and borders); available the screen's free area. wanted is the client size the window is made
// for and least the smallest it is still worth opening at beside the game: below that it opens
// at wanted size over the game. A window never grows past wanted nor shrinks below least, but
// for the screen: a resizable window is fitted to it, and one that cannot shrink (least equals
// wanted) and is larger than the screen keeps its top-left corner on it.
QRect PlaceBesideGame(const QRect &game, QSize wanted, QSize least, const QMargins &frame,
                      const QRect &available);

// The scale, at most 1, at which a window of content (scaled as a whole) above a strip of
// fixedHeight logical pixels (not scaled) fits room, the screen's free area less the window's
// frame.
double ScaleToFit(QSize content, int fixedHeight, QSize room);

// The frame margins assumed before a window manager has framed the window: a title bar and thin
// borders, on the generous side so that the first placement fits; the window is placed again
// once its real frame is known.
inline constexpr QMargins AssumedFrameMargins {4, 32, 4, 8};

// Places and sizes a second window of the game (its parent widget) by PlaceBesideGame, on the
// game's screen, and places it again once the window manager has framed it, should its frame
// differ from the one assumed. From then on, whenever the window is closed or hidden, the game
// window is raised and activated if it is shown. Call before the window is first shown.
void PlaceSecondWindow(QWidget &window, QSize wanted, QSize least);

} // namespace astrodrift
