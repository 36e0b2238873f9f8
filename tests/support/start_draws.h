#pragma once

#include <vector>

namespace astrodrift {

// Draws that start a new game at a known place, for a scripted random source.
// On the top edge at x = 3 + 155 * 0.5 = 80.5, y = 13.
inline const std::vector<double> TopEdgeStart {0.1, 0.5};
// On the left edge at x = 5, y = 13 + 110 * 0.5 = 68.
inline const std::vector<double> LeftEdgeStart {0.9, 0.9, 0.5};

} // namespace astrodrift
