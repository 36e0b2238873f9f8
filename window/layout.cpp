#include "layout.h"

#include <QStringList>

namespace astrodrift {

namespace {

QFont SansFont(double points, bool bold)
{
    QFont font;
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

} // namespace astrodrift
