#pragma once

// The flight model is kept free of the window toolkit on purpose: it builds and is tested
// without Qt, and the display and the window build on it.

#include <array>
#include <stdexcept>
#include <string>

namespace astrodrift {

// A fixed-capacity table numbered from 1, as the game's data tables are.
// Every access is checked: an index outside 1..Capacity throws std::out_of_range and
// never touches memory outside the table.
template<typename T, int Capacity> class Table
{
    static_assert(Capacity > 0);

public:
    static constexpr int capacity() { return Capacity; }

    T &operator[](int index) { return items_[Slot(index)]; }
    const T &operator[](int index) const { return items_[Slot(index)]; }

    void Fill(const T &value) { items_.fill(value); }

    // Every slot equal, unused slots included.
    friend bool operator==(const Table &, const Table &) = default;

private:
    static std::size_t Slot(int index)
    {
        if (index < 1 || index > Capacity) {
            throw std::out_of_range("table index " + std::to_string(index) + " outside 1.."
                                    + std::to_string(Capacity));
        }
        return static_cast<std::size_t>(index - 1);
    }

    std::array<T, Capacity> items_ {};
};

} // namespace astrodrift
