#pragma once

#include <cstdint>
#include <random>

namespace astrodrift {

// Where a new game's start position and the score code's random letters come from.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform value in [0, 1); each call draws a fresh one.
    virtual double NextUniform() = 0;
};

// The program's own source, seeded once from the clock.
class ClockSeededRandom final : public RandomSource
{
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint64_t seed);
    double NextUniform() override;

private:
    std::mt19937_64 engine_;
};

} // namespace astrodrift
