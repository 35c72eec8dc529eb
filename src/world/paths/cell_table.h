#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

namespace Framework {

struct Cell {
    int x = 0, y = 0;

    bool operator==(const Cell&) const = default;
};

/// A T for every cell of an unbounded grid, kept in square blocks. Neighbouring cells mostly share a block, and the
/// last block is remembered, so a walk over the grid seldom hashes. References stay valid until Clear.
template <class T>
class CellTable {
public:
    CellTable() = default;
    CellTable(const CellTable&) = delete;
    CellTable& operator=(const CellTable&) = delete;

    T& operator[](Cell cell) {
        if (!Locate(cell)) lastBlock_ = &blocks_[lastKey_];
        return (*lastBlock_)[OffsetOf(cell)];
    }

    /// A default T where nothing has been stored.
    T ValueAt(Cell cell) const { return Locate(cell) ? (*lastBlock_)[OffsetOf(cell)] : T{}; }

    void Clear() {
        blocks_.clear();
        lastBlock_ = nullptr;
    }

private:
    static constexpr int kBits = 5, kMask = (1 << kBits) - 1;
    using Block = std::array<T, 1 << 2 * kBits>;

    static int OffsetOf(Cell cell) { return (cell.x & kMask) << kBits | (cell.y & kMask); }

    bool Locate(Cell cell) const {
        const uint64_t key =
            uint64_t{static_cast<uint32_t>(cell.x >> kBits)} << 32 | static_cast<uint32_t>(cell.y >> kBits);
        if (key != lastKey_ || !lastBlock_) {
            const auto found = blocks_.find(lastKey_ = key);
            lastBlock_ = found == blocks_.end() ? nullptr : &found->second;
        }
        return lastBlock_ != nullptr;
    }

    mutable std::unordered_map<uint64_t, Block> blocks_;
    mutable uint64_t lastKey_ = 0;
    mutable Block* lastBlock_ = nullptr;
};

}  // namespace Framework
