#pragma once

#include "layout.h"

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

namespace astrodrift {

// Renders one of the game's vector pictures (":/explosion.svg", ...) at logicalSize, sharp at
// the given device pixel ratio. A picture drawn ahead with the same arguments is taken as it is.
QPixmap RenderPicture(const QString &resource, QSize logicalSize, qreal devicePixelRatio);

// Draws a picture before the window that shows it exists, while the program would otherwise wait
// for the desktop's fonts: the next RenderPicture with the same arguments takes it rather than
// drawing it again. It waits in Qt's pixmap cache until then.
void RenderPictureAhead(const QString &resource, QSize logicalSize, qreal devicePixelRatio);

// The help page's vector sum diagram: where it stands on the intro panel, in logical pixels
// (placed in twips, as every control is).
inline constexpr QRect TitleDiagramRect = TwipsRect(4440, 600, 2175, 1695);
inline const QString TitleDiagramResource = QStringLiteral(":/title_diagram.svg");

// The turn buttons' arrows, drawn here so they need no symbol font: an arrow rising from the
// bottom and bending towards the left (counter-clockwise) or the right (clockwise).
enum class ArrowBend { Left, Right };
QIcon BendingArrowIcon(ArrowBend bend, QSize logicalSize, qreal devicePixelRatio);

// The window icon, at the sizes a window manager asks for. Made once the window's first frame is
// painted: the window manager wants it, the frame does not.
QIcon WindowIcon();

// Fusion draws every group box's frame from one of Qt's own pictures, which it loads by file
// name; a file name makes Qt offer the picture to every installed image format plugin (GIF, ICO,
// JPEG, SVG) before its own PNG reader, loading them all. Read here by the PNG reader alone and
// left in the pixmap cache under the key that load looks for first, the frame loads no plugin;
// its pixels are the same. Call it before the first group box is painted.
void PreloadGroupBoxFrame();
// The picture, and the key under which QPixmap::load caches what it loads from a file.
QString GroupBoxFramePath();
QString LoadedPixmapCacheKey(const QString &path);

} // namespace astrodrift
