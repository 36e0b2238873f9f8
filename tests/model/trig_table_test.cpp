#include "model/rounding.h"
#include "model/trig_table.h"

#include <cmath>
#include <gtest/gtest.h>

namespace astrodrift {
namespace {

// The table must hold exactly what the desktop's maths library gives, or the desktop's flights
// would change; the native build links that library.
TEST(TrigTable, EveryWholeDegreeHoldsTheDesktopLibrarysSineAndCosine)
{
    for (int degrees = 0; degrees < 360; ++degrees) {
        const double radians = DegreesToRadians(degrees);
        const SineCosine fromTable = HeadingSineCosine(radians);
        EXPECT_EQ(fromTable.Sin, std::sin(radians)) << degrees << " degrees";
        EXPECT_EQ(fromTable.Cos, std::cos(radians)) << degrees << " degrees";
        EXPECT_EQ(WholeDegreeSineCosine(degrees).Sin, fromTable.Sin) << degrees << " degrees";
    }
}

TEST(TrigTable, AnAngleThatIsNoWholeDegreeHeadingComesFromTheLibrary)
{
    for (const double radians : {0.3, -0.5, 1e-9, DegreesToRadians(360), -DegreesToRadians(15),
                                 DegreesToRadians(45) + 1e-15}) {
        const SineCosine value = HeadingSineCosine(radians);
        EXPECT_EQ(value.Sin, std::sin(radians)) << radians;
        EXPECT_EQ(value.Cos, std::cos(radians)) << radians;
    }
}

} // namespace
} // namespace astrodrift
