#pragma once

#include "canvas.h"

namespace astrodrift {

// The game's colours, in one place.
inline constexpr Rgb SpaceColor {0, 0, 0}; // background, read-out backgrounds, erased beams
inline constexpr Rgb RockColor {255, 255, 255};
inline constexpr Rgb BeamColor {0, 255, 0};
inline constexpr Rgb ReadoutColor {200, 200, 200}; // velocity, time and fuel text
inline constexpr Rgb ShipColor {255, 100, 80}; // the ship at the current step
inline constexpr Rgb GhostColor {100, 0, 255}; // past steps and trail lines
// Engine flames keep these whatever the ship's colour.
inline constexpr Rgb OuterFlameColor {255, 0, 0};
inline constexpr Rgb CentreFlameColor {255, 75, 0};

} // namespace astrodrift
