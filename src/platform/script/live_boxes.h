#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Detail {

/// The addresses of the contents of a state's live boxes. Compiled code hands a userdata over as the address of its
/// contents, and only an address found here is read as a box: a script's other userdata, of any size, never is. The
/// look-up takes a few instructions whatever the addresses are, where a Lua table of the userdata hashes them poorly
/// and its chains grow with the way the allocator happens to place the boxes.
///
/// Open addressing with linear probing, at most half full; a removal moves the later entries of its run back, so that
/// no marks of removed entries build up.
class LiveBoxes {
public:
    bool Contains(const void* box) const {
        if (slots_.empty()) return false;
        for (size_t slot = HomeOf(box);; slot = Next(slot)) {
            if (!slots_[slot]) return false;
            if (slots_[slot] == box) return true;
        }
    }

    /// Makes room for one more, so that the Add that follows cannot fail.
    void MakeRoom() {
        if (2 * (count_ + 1) > slots_.size()) Rehash(slots_.empty() ? 64 : 2 * slots_.size());
    }

    /// Adds a box that MakeRoom has made room for.
    void Add(const void* box) noexcept {
        size_t slot = HomeOf(box);
        while (slots_[slot]) slot = Next(slot);
        slots_[slot] = box;
        ++count_;
    }

    void Remove(const void* box) noexcept {
        if (!box || slots_.empty()) return;
        size_t hole = HomeOf(box);
        for (; slots_[hole] != box; hole = Next(hole)) {
            if (!slots_[hole]) return;
        }
        // Each later entry of the run moves into the hole when the hole lies between its home and itself.
        for (size_t slot = Next(hole); slots_[slot]; slot = Next(slot)) {
            const size_t mask = slots_.size() - 1;
            if (((slot - HomeOf(slots_[slot])) & mask) >= ((slot - hole) & mask)) {
                slots_[hole] = slots_[slot];
                hole = slot;
            }
        }
        slots_[hole] = nullptr;
        --count_;
    }

private:
    size_t HomeOf(const void* box) const {
        // Fibonacci hashing: the top bits of the product depend on every bit of the address.
        const uint64_t mixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(box)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> shift_);
    }
    size_t Next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    void Rehash(size_t size) {
        std::vector<const void*> old(size, nullptr);
        old.swap(slots_);
        shift_ = 64 - std::countr_zero(size);
        count_ = 0;
        for (const void* box : old) {
            if (box) Add(box);
        }
    }

    std::vector<const void*> slots_;
    int shift_ = 64;
    size_t count_ = 0;
};

}  // namespace Engine::Detail
