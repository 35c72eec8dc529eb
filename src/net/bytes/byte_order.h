#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Framework {

enum class Endianness { LittleEndian = 0, BigEndian = 1 };

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

template <class T>
concept WireNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

inline constexpr Endianness kDeviceOrder =
    std::endian::native == std::endian::little ? Endianness::LittleEndian : Endianness::BigEndian;

/// The bytes of a number in the given order.
template <WireNumber T>
std::array<std::uint8_t, sizeof(T)> StoreNumber(T value, Endianness order) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    if (order != kDeviceOrder) std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

/// The number at the start of `source`, which the caller knows to be long enough.
template <WireNumber T>
T LoadNumber(ByteView source, Endianness order) {
    std::array<std::uint8_t, sizeof(T)> bytes;
    std::memcpy(bytes.data(), source.data(), sizeof(T));
    if (order != kDeviceOrder) std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<T>(bytes);
}

/// Whether `count` bytes from `index` on lie within `size` bytes. Safe for any arguments.
constexpr bool IsWithin(std::int64_t index, std::int64_t count, std::size_t size) {
    return index >= 0 && count >= 0 && count <= static_cast<std::int64_t>(size) - index;
}

[[noreturn]] void ThrowRangeError(std::int64_t index, std::int64_t count, std::size_t size);

/// `count` bytes from `index` on; a range error unless they all exist.
template <class Byte>
std::span<Byte> Slice(std::span<Byte> bytes, std::int64_t index, std::int64_t count) {
    if (!IsWithin(index, count, bytes.size())) ThrowRangeError(index, count, bytes.size());
    return bytes.subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
}

/// Copies `source`, which may overlap the target, to `index`; a range error, before any change, unless it fits.
void CopyInto(std::span<std::uint8_t> target, std::int64_t index, ByteView source);

inline ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view TextOf(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Every byte in decimal, each followed by a blank.
std::string DecimalDump(ByteView bytes);

}  // namespace Framework
