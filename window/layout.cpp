/*
 * Both public font functions go through one shared family list and so give the same face for the
 * same arguments, while colours are applied through a widget's palette.
 */
#include "layout.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace astrodrift {

namespace {

QFont SansFont(double points, bool bold)
{
    QFont font;
    // Qt tries these in order, so a later name matters only where the earlier ones are not
    // installed.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QFont ArialFont(double points, bool bold)
{
    return SansFont(points, bold);
}

QFont MsSansSerifFont(double points, bool bold)
{
    return SansFont(points, bold);
}

void SetColors(QWidget *widget, QColor background, QColor text)
{
    // Edits a copy, so roles not set here, such as button colours, keep their values.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    // Text-entry widgets paint with Base and Text, labels with Window and WindowText, so both
    // pairs are set.
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    // Without this a plain child widget lets its parent's background show through.
    widget->setAutoFillBackground(true);
}

} // namespace astrodrift
