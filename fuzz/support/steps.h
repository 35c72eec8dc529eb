#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Fuzzing {

/// Reads a fuzzer's input as a script of steps: bytes, 16-bit big-endian numbers and runs of bytes that such a
/// number measures. Past the end every byte reads as 0 and every run is empty.
class Steps {
public:
    Steps(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Done() const { return at_ >= size_; }
    std::uint8_t Byte() { return Done() ? 0 : data_[at_++]; }
    int Number() {
        const int high = Byte();
        return high << 8 | Byte();
    }
    /// A run whose length is the next number, cut at `longest` and at the end of the input.
    std::span<const std::uint8_t> Run(int longest = 0xFFFF) {
        const std::size_t length = std::min<std::size_t>(std::min(Number(), longest), size_ - std::min(at_, size_));
        const std::span<const std::uint8_t> run(data_ + at_, length);
        at_ += length;
        return run;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace Fuzzing
