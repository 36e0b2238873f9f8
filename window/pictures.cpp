#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace astrodrift {

QPixmap RenderPicture(const QString &resource, QSize logicalSize, qreal devicePixelRatio)
{
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon BendingArrowIcon(ArrowBend bend, QSize logicalSize, qreal devicePixelRatio)
{
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(devicePixelRatio);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = logicalSize.width();
    const double h = logicalSize.height();
    if (bend == ArrowBend::Left) {
        painter.translate(w, 0);
        painter.scale(-1, 1);
    }
    // Drawn bending right: a stem rising at the left, a quarter turn, and a head at the right.
    const double stroke = std::max(1.5, w / 7);
    QPainterPath shaft;
    shaft.moveTo(w * 0.30, h * 0.92);
    shaft.lineTo(w * 0.30, h * 0.55);
    shaft.quadTo(w * 0.30, h * 0.30, w * 0.58, h * 0.30);
    painter.setPen(QPen(Qt::black, stroke, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(shaft);
    QPainterPath head;
    head.moveTo(w * 0.92, h * 0.30);
    head.lineTo(w * 0.56, h * 0.06);
    head.lineTo(w * 0.56, h * 0.54);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(head);
    painter.end();

    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    // A disabled turn button shows a greyed arrow, as its caption would.
    QPixmap disabled = pixmap;
    QPainter tint(&disabled);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(QRectF(0, 0, w, h), QColor(128, 128, 128));
    tint.end();
    icon.addPixmap(disabled, QIcon::Disabled);
    return icon;
}

QIcon WindowIcon()
{
    return QIcon(QStringLiteral(":/icon.svg"));
}

} // namespace astrodrift
