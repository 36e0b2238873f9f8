#pragma once

#include "game/control_table.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

namespace astrodrift {

// The window's layout is given in twips (1/1440 inch), converted to pixels by the control
// table's rule (game/control_table.h), which the page uses too.

// left, top, width, height in twips -> logical pixels, relative to the parent.
constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

// Faces for the two sans-serif families the layout was made for. Arial is served by Liberation
// Sans, which has Arial's metrics. MS Sans Serif is served by Liberation Sans as well: it is a
// Helvetica-like face whose widths are close to Arial's, so captions keep the widths the layout
// was measured for, and it is installed with the game rather than left to chance.
QFont ArialFont(double points, bool bold = false);
QFont MsSansSerifFont(double points, bool bold = false);

// Fills the widget's background with background and writes its text in text.
void SetColors(QWidget *widget, QColor background, QColor text);

} // namespace astrodrift
