#pragma once

#include "model/random_source.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace astrodrift {

// Hands out a fixed list of draws in order, so a test decides where a game starts and which
// letters a score code gets. Running out is a fault in the test and throws.
class ScriptedRandom final : public RandomSource
{
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> draws)
        : draws_(std::move(draws))
    {
    }

    void Append(const std::vector<double> &draws)
    {
        draws_.insert(draws_.end(), draws.begin(), draws.end());
    }
    std::size_t Remaining() const { return draws_.size() - next_; }

    double NextUniform() override
    {
        if (next_ >= draws_.size())
            throw std::logic_error("the scripted random draws ran out");
        return draws_[next_++];
    }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

} // namespace astrodrift
