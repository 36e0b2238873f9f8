#pragma once

#include "layout.h"

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

namespace astrodrift {

// Renders one of the game's vector pictures (":/explosion.svg", ...) at logicalSize, sharp at
// the given device pixel ratio.
QPixmap RenderPicture(const QString &resource, QSize logicalSize, qreal devicePixelRatio);

// The help page's vector sum diagram: where it stands on the intro panel, in logical pixels
// (placed in twips, as every control is).
inline constexpr QRect TitleDiagramRect = TwipsRect(4440, 600, 2175, 1695);
inline const QString TitleDiagramResource = QStringLiteral(":/title_diagram.svg");

// The turn buttons' arrows, drawn here so they need no symbol font: an arrow rising from the
// bottom and bending towards the left (counter-clockwise) or the right (clockwise).
enum class ArrowBend { Left, Right };
QIcon BendingArrowIcon(ArrowBend bend, QSize logicalSize, qreal devicePixelRatio);

// The window icon, at the sizes a window manager asks for.
QIcon WindowIcon();

} // namespace astrodrift
