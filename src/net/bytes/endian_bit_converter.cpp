/*
 * Implements the parts of the converter that do not depend on a number type: the two shared
 * instances, decimals, hexadecimal text and the argument checks. Decimals are split into four
 * 32-bit words that pass through the number conversions, so the byte order applies within each
 * word while the order of the words stays fixed.
 */
#include "net/bytes/endian_bit_converter.h"

#include "platform/diagnostics/error.h"

namespace Framework {

const EndianBitConverter& EndianBitConverter::Little() {
    static constexpr LittleEndianBitConverter little;
    return little;
}

const EndianBitConverter& EndianBitConverter::Big() {
    static constexpr BigEndianBitConverter big;
    return big;
}

Decimal EndianBitConverter::ToDecimal(ByteView value, int startIndex) const {
    const ByteView words = CheckedSource(value, startIndex, sizeof(Decimal));
    return {ToInt32(words, 0), ToInt32(words, 4), ToInt32(words, 8), ToInt32(words, 12)};
}

std::string EndianBitConverter::ToString(ByteView value, int startIndex) {
    // From index 2 of 5 bytes the length is 3. A negative start is counted as 0 here but passed on
    // unchanged, so Slice refuses it.
    return ToString(value, startIndex, static_cast<int>(std::ssize(value) - std::max(startIndex, 0)));
}

std::string EndianBitConverter::ToString(ByteView value, int startIndex, int length) {
    std::string text;
    for (const std::uint8_t byte : Slice(value, startIndex, length)) {
        // The text is empty only before the first byte, so no dash leads or trails.
        text += fmt::format("{}{:02X}", text.empty() ? "" : "-", byte);
    }
    return text;
}

void EndianBitConverter::CopyBytes(bool value, std::span<std::uint8_t> buffer, int index) const {
    // The cast selects the number template; a bool would call this overload again without end.
    CopyBytes(static_cast<std::uint8_t>(value), buffer, index);
}

void EndianBitConverter::CopyBytes(const Decimal& value, std::span<std::uint8_t> buffer, int index) const {
    // Checks all 16 bytes first, so that a decimal that does not fit is not written in part.
    CheckTarget(buffer, index, sizeof(Decimal));
    for (const std::int32_t word : {value.low, value.middle, value.high, value.flags}) {
        CopyBytes(word, buffer, index);
        index += 4;
    }
}

ByteView EndianBitConverter::CheckedSource(ByteView value, int startIndex, std::int64_t width) {
    if (!value.data()) throw Engine::Error("value must not be null");
    if (!IsWithin(startIndex, width, value.size())) throw Engine::Error("startIndex {} is out of range", startIndex);
    // Returns everything from the start index on, not just `width` bytes; callers read no more
    // than the width they asked for.
    return value.subspan(static_cast<std::size_t>(startIndex));
}

void EndianBitConverter::CheckTarget(ByteView buffer, int index, int width) {
    if (!buffer.data()) throw Engine::Error("buffer: Byte array must not be null");
    if (index < 0) throw Engine::Error("index {} is out of range", index);
    // Four bytes at index 6 of 8 fail here, as only two are left.
    if (!IsWithin(index, width, buffer.size())) throw Engine::Error("Buffer not big enough for value");
}

}  // namespace Framework
