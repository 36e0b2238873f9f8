#pragma once

// The texts of the flight log's table, for the desktop's log window and the page alike: the
// columns' headers and each cell, in the reader's language.

#include "flight_log.h"
#include "translations/translatable.h"

#include <string>
#include <string_view>

namespace astrodrift {

inline constexpr int LogColumns = 12;

// The header of a column (0 <= column < LogColumns) with its unit, on two lines ("Time\n(s)"),
// and its spoken form with the unit in words ("Time in seconds").
std::string LogHeader(int column, TranslateText translate);
std::string LogSpokenHeader(int column, TranslateText translate);

// A cell (0 <= column < LogColumns): numbers in tenths or whole, the tenths after decimalPoint
// (the reader's language's: "," in German); a value halfway between two tenths is rounded away
// from zero (0.25 m reads 0.3), and a value that reads as zero has no minus.
std::string LogCellText(const LogRow &row, int column, TranslateText translate,
                        std::string_view decimalPoint = ".");

} // namespace astrodrift
