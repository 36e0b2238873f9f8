#include "pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cstddef>

namespace astrodrift {

namespace {

QPixmap DrawPicture(const QString &resource, QSize logicalSize, qreal devicePixelRatio)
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

// Where a picture drawn ahead waits in Qt's pixmap cache.
QString DrawnAheadKey(const QString &resource, QSize logicalSize, qreal devicePixelRatio)
{
    return QStringLiteral("astrodrift-picture:%1:%2x%3@%4")
        .arg(resource)
        .arg(logicalSize.width())
        .arg(logicalSize.height())
        .arg(devicePixelRatio);
}

} // namespace

QPixmap RenderPicture(const QString &resource, QSize logicalSize, qreal devicePixelRatio)
{
    const QString key = DrawnAheadKey(resource, logicalSize, devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        QPixmapCache::remove(key);
        return pixmap;
    }
    return DrawPicture(resource, logicalSize, devicePixelRatio);
}

void RenderPictureAhead(const QString &resource, QSize logicalSize, qreal devicePixelRatio)
{
    QPixmapCache::insert(DrawnAheadKey(resource, logicalSize, devicePixelRatio),
                         DrawPicture(resource, logicalSize, devicePixelRatio));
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

namespace {

// A number as QPixmap::load writes it into its cache keys: its bytes in memory order, each as
// two lower-case hex digits, the low one first.
template<typename T> QString CacheKeyHex(T value)
{
    static constexpr char digits[] = "0123456789abcdef";
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    QString text;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        text += QLatin1Char(digits[bytes[i] & 0xf]);
        text += QLatin1Char(digits[bytes[i] >> 4]);
    }
    return text;
}

} // namespace

QString GroupBoxFramePath()
{
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
}

QString LoadedPixmapCacheKey(const QString &path)
{
    const QFileInfo info(path);
    // The last part is the kind of pixmap: 0, a colour pixmap rather than a bitmap.
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath()
        + CacheKeyHex(static_cast<unsigned>(info.lastModified().toSecsSinceEpoch()))
        + CacheKeyHex(static_cast<quint64>(info.size())) + CacheKeyHex(0U);
}

void PreloadGroupBoxFrame()
{
    const QString path = GroupBoxFramePath();
    const QString key = LoadedPixmapCacheKey(path);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage frame = reader.read();
    // Without the picture (another Qt), Fusion's own load goes on as before.
    if (!frame.isNull())
        QPixmapCache::insert(key, QPixmap::fromImage(frame));
}

} // namespace astrodrift
