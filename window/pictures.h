#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace astrodrift {

// Renders one of the game's vector pictures (":/explosion.svg", ...) at logicalSize, sharp at
// the given device pixel ratio.
QPixmap RenderPicture(const QString &resource, QSize logicalSize, qreal devicePixelRatio);

// The turn buttons' arrows, drawn here so they need no symbol font: an arrow rising from the
// bottom and bending towards the left (counter-clockwise) or the right (clockwise).
enum class ArrowBend { Left, Right };
QIcon BendingArrowIcon(ArrowBend bend, QSize logicalSize, qreal devicePixelRatio);

// The window icon, at the sizes a window manager asks for.
QIcon WindowIcon();

} // namespace astrodrift
