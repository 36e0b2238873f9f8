#pragma once

#include "display/image_canvas.h"

#include <QColor>
#include <QImage>

namespace astrodrift {

inline Rgb PixelRgb(const QImage &image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qBlue(pixel))};
}

// Whether any device pixel within one logical pixel of the screen point (x, y), in
// millimetres, has the colour. Aliased lines at fractional positions may land a pixel either
// side of the exact point.
inline bool ColorNear(const ImageCanvas &canvas, double x, double y, Rgb color)
{
    const QImage &image = canvas.Image();
    const double ratio = canvas.DevicePixelRatio();
    const int cx = static_cast<int>(x * ImageCanvas::PixelsPerMillimetre * ratio);
    const int cy = static_cast<int>(y * ImageCanvas::PixelsPerMillimetre * ratio);
    const int reach = static_cast<int>(ratio);
    for (int py = cy - reach; py <= cy + reach; ++py) {
        for (int px = cx - reach; px <= cx + reach; ++px) {
            if (image.valid(px, py) && PixelRgb(image, px, py) == color)
                return true;
        }
    }
    return false;
}

inline int CountPixels(const QImage &image, Rgb color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (PixelRgb(image, x, y) == color)
                ++count;
        }
    }
    return count;
}

} // namespace astrodrift
