#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

namespace Framework {

struct Cell {
    int x = 0, y = 0;

    bool operator==(const Cell&) const = default;
};

/// Blocks of an unbounded grid, each covering a square of 2^kBits cells a side, made when first asked for. Neighbouring
/// cells mostly share a block, and the last block is remembered, so a walk over the grid seldom hashes. References
/// stay valid until Clear.
template <class Block, int kBits>
class CellBlocks {
public:
    CellBlocks() = default;
    CellBlocks(const CellBlocks&) = delete;
    CellBlocks& operator=(const CellBlocks&) = delete;

    static constexpr int kMask = (1 << kBits) - 1;

    /// Where a cell lies in its block: 0 to 2^(2 kBits) - 1.
    static int OffsetOf(Cell cell) { return (cell.x & kMask) << kBits | (cell.y & kMask); }

    Block& BlockOf(Cell cell) {
        if (!Locate(cell)) lastBlock_ = &blocks_[lastKey_];
        return *lastBlock_;
    }

    /// Null where nothing has been stored.
    const Block* FindBlock(Cell cell) const { return Locate(cell) ? lastBlock_ : nullptr; }

    void Clear() {
        blocks_.clear();
        lastBlock_ = nullptr;
    }

    size_t BlockCount() const { return blocks_.size(); }

private:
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

/// A T for every cell of an unbounded grid, kept in blocks of 2^kBits by 2^kBits.
template <class T, int kBits>
class CellTable {
public:
    T& operator[](Cell cell) { return blocks_.BlockOf(cell)[Blocks::OffsetOf(cell)]; }

    /// A default T where nothing has been stored.
    T ValueAt(Cell cell) const {
        const auto* block = blocks_.FindBlock(cell);
        return block ? (*block)[Blocks::OffsetOf(cell)] : T{};
    }

    void Clear() { blocks_.Clear(); }
    size_t BlockCount() const { return blocks_.BlockCount(); }

private:
    using Blocks = CellBlocks<std::array<T, 1 << 2 * kBits>, kBits>;

    Blocks blocks_;
};

/// A set of cells of an unbounded grid, a bit for each in blocks of 32 by 32: a cell far from all others costs a block
/// of 128 bytes, and cells spread over the whole 16-bit plane no more than the 512 MiB of its bits.
class CellSet {
public:
    bool Contains(Cell cell) const {
        const Block* block = blocks_.FindBlock(cell);
        return block && ((*block)[WordOf(cell)] & BitOf(cell));
    }

    /// False when the cell was in the set already.
    bool Insert(Cell cell) {
        uint64_t& word = blocks_.BlockOf(cell)[WordOf(cell)];
        if (word & BitOf(cell)) return false;
        word |= BitOf(cell);
        return true;
    }

    void Clear() { blocks_.Clear(); }

private:
    static constexpr int kBits = 5;
    using Block = std::array<uint64_t, (1 << 2 * kBits) / 64>;
    using Blocks = CellBlocks<Block, kBits>;

    static int WordOf(Cell cell) { return Blocks::OffsetOf(cell) / 64; }
    static uint64_t BitOf(Cell cell) { return uint64_t{1} << Blocks::OffsetOf(cell) % 64; }

    Blocks blocks_;
};

}  // namespace Framework
