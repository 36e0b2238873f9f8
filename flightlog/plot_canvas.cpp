#include "plot_canvas.h"

#include <array>
#include <cstdint>

namespace astrodrift {

namespace {

// The advance widths of the printable ASCII characters, from the space to the tilde, in
// thousandths of the font's size (the em); Liberation Sans shares them with the fonts it stands
// in for.
constexpr std::array<std::uint16_t, 95> AsciiAdvances {
    278, 278, 355, 556, 556, 889, 667,  191, 333, 333, 389, 584, 278, 333, 278, 278, // space to /
    556, 556, 556, 556, 556, 556, 556,  556, 556, 556, // digits
    278, 278, 584, 584, 584, 556, 1015, // : to @
    667, 667, 722, 722, 667, 611, 778,  722, 278, 500, 667, 556, 833, // A to M
    722, 778, 667, 778, 722, 667, 611,  722, 667, 944, 667, 667, 611, // N to Z
    278, 278, 278, 469, 556, 333, // [ to `
    556, 556, 500, 556, 556, 278, 556,  556, 222, 222, 500, 222, 833, // a to m
    556, 556, 556, 556, 333, 500, 278,  556, 500, 722, 500, 500, 500, // n to z
    334, 260, 334, 584, // { to ~
};
// Letters beyond ASCII in the plots' languages (é, ä, ñ, ß...) are as wide as most lower-case
// letters, and their capitals as the widest common ones.
constexpr std::uint16_t OtherAdvance = 611;
constexpr float PlotFontPixels = 11;

} // namespace

float PlotCanvas::TextWidth(std::string_view text) const
{
    return PlotFontTextWidth(text);
}

float PlotFontTextWidth(std::string_view text)
{
    unsigned thousandths = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f)
            thousandths += AsciiAdvances[byte - 0x20];
        else if (byte >= 0xc0) // the first byte of a character beyond ASCII; the others add none
            thousandths += OtherAdvance;
    }
    return static_cast<float>(thousandths) * PlotFontPixels / 1000;
}

} // namespace astrodrift
