// Renders an SVG picture to a square or rectangular PNG, so the desktop icons of every size
// come from the same drawing as the window icon.
//
// Usage: astrodrift_render_svg INPUT.svg OUTPUT.png WIDTH [HEIGHT]
// WIDTH and HEIGHT are pixels (1 to 4096); HEIGHT defaults to WIDTH. The picture is scaled to
// fill the whole image; parts the drawing leaves blank stay transparent.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <optional>

namespace {

constexpr int MaxSidePx = 4096;

std::optional<int> ParseSide(const char *text)
{
    bool ok = false;
    const int side = QString::fromLocal8Bit(text).toInt(&ok);
    if (!ok || side < 1 || side > MaxSidePx) {
        return std::nullopt;
    }
    return side;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.png WIDTH [HEIGHT]\n", argv[0]);
        return 2;
    }
    const std::optional<int> width = ParseSide(argv[3]);
    const std::optional<int> height = argc == 5 ? ParseSide(argv[4]) : width;
    if (!width || !height) {
        std::fprintf(stderr, "%s: sizes must be whole numbers of pixels from 1 to %d\n", argv[0],
                     MaxSidePx);
        return 2;
    }

    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read the SVG picture %s\n", argv[0], argv[1]);
        return 1;
    }

    QImage image(*width, *height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
