#pragma once

// The flight log's table as the page shows it: the same columns, headers and cell texts as the
// desktop's log window, in the reader's language.

#include "flightlog/flight_log.h"
#include "translations/translatable.h"

#include <string>

namespace astrodrift {

inline constexpr int LogColumns = 12;

// The header of a column (0 <= column < LogColumns) with its unit, on two lines ("Time\n(s)"),
// and its spoken form with the unit in words ("Time in seconds").
std::string LogHeader(int column, TranslateText translate);
std::string LogSpokenHeader(int column, TranslateText translate);

// A cell: numbers in tenths or whole, with a dot whatever the language.
std::string LogCellText(const LogRow &row, int column, TranslateText translate);

} // namespace astrodrift
