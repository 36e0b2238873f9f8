// Writes the rows of model/trig_table.cpp: std::sin and std::cos of every whole-degree heading
// as this machine's maths library gives them, as exact hexadecimal literals. Run by hand on the
// desktop (glibc) build: cmake --build <dir> --target heading_trig_table
#include "model/rounding.h"

#include <cmath>
#include <cstdio>

int main()
{
    for (int degrees = 0; degrees < 360; ++degrees) {
        const double radians = astrodrift::DegreesToRadians(degrees);
        std::printf("    {%a, %a}, // %d\n", std::sin(radians), std::cos(radians), degrees);
    }
}
