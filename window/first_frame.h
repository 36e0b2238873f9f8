#pragma once

// The moment a person first sees the game: with ASTRODRIFT_EXIT_AT_FIRST_FRAME set in the
// environment, a program writes "first-frame <ns>" to its standard output once its window's first
// frame has been painted and handed to the display, the time read from the monotonic clock
// (CLOCK_MONOTONIC, nanoseconds), and ends at once with status 0. The start-up benchmark
// (bench/startup_bench.cpp) starts the game and a bare window this way and compares the two.

#include <functional>

class QWidget;

namespace astrodrift {

// Runs `then` once, after `window`'s first frame has been painted and handed to the display:
// for what the first frame does not show. Calls made for one window run in the order they were
// made. Call it before the window is shown.
void AfterFirstFrame(QWidget &window, std::function<void()> then);

inline constexpr const char *ExitAtFirstFrameVariable = "ASTRODRIFT_EXIT_AT_FIRST_FRAME";

// Watches `window` when the environment asks for it; does nothing otherwise. Call it before the
// window is shown.
void ExitAtFirstFrameIfAsked(QWidget &window);

} // namespace astrodrift
