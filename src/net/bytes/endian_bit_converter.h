/*
 * Converts numbers, booleans and decimals to and from bytes in an order fixed when the converter
 * is built. Reads go through To, which checks the source before LoadNumber takes the bytes; writes
 * go through CopyBytes, which checks the target before it stores them. GetBytes is CopyBytes into
 * a new array of the right size. The two derived classes differ only in the order they pass to the
 * base, and Little and Big return a shared instance of each.
 */
#pragma once

#include "net/bytes/byte_order.h"

namespace Framework {

/// A 128-bit decimal: a 96-bit integer, and flags with the sign in bit 31 and the scale in bits 16 to 23.
struct Decimal {
    // ToDecimal and CopyBytes use this order of the words, at offsets 0, 4, 8 and 12.
    std::int32_t low = 0, middle = 0, high = 0, flags = 0;

    bool operator==(const Decimal&) const = default;
};

/// Turns values into bytes and back in one byte order, whatever the device's. Threads may share a converter.
/// Bytes that lie outside the array raise an error before anything is written.
class EndianBitConverter {
public:
    static const EndianBitConverter& Little();
    static const EndianBitConverter& Big();

    bool IsLittleEndian() const { return order_ == Framework::Endianness::LittleEndian; }
    // The type is written with its namespace throughout the class because this method hides its
    // name.
    Framework::Endianness Endianness() const { return order_; }

    // These four reinterpret the bits and do not round or convert: 1.0f becomes 0x3F800000. Byte
    // order plays no part.
    static std::int64_t DoubleToInt64Bits(double value) { return std::bit_cast<std::int64_t>(value); }
    static double Int64BitsToDouble(std::int64_t value) { return std::bit_cast<double>(value); }
    static std::int32_t SingleToInt32Bits(float value) { return std::bit_cast<std::int32_t>(value); }
    static float Int32BitsToSingle(std::int32_t value) { return std::bit_cast<float>(value); }

    // Any byte other than 0 reads as true, while CopyBytes writes true as 1.
    bool ToBoolean(ByteView value, int startIndex) const { return To<std::uint8_t>(value, startIndex) != 0; }
    char16_t ToChar(ByteView value, int startIndex) const { return To<char16_t>(value, startIndex); }
    std::int16_t ToInt16(ByteView value, int startIndex) const { return To<std::int16_t>(value, startIndex); }
    // The bytes 01 02 give 258 from the big-endian converter and 513 from the little-endian one.
    std::uint16_t ToUInt16(ByteView value, int startIndex) const { return To<std::uint16_t>(value, startIndex); }
    std::int32_t ToInt32(ByteView value, int startIndex) const { return To<std::int32_t>(value, startIndex); }
    std::uint32_t ToUInt32(ByteView value, int startIndex) const { return To<std::uint32_t>(value, startIndex); }
    std::int64_t ToInt64(ByteView value, int startIndex) const { return To<std::int64_t>(value, startIndex); }
    std::uint64_t ToUInt64(ByteView value, int startIndex) const { return To<std::uint64_t>(value, startIndex); }
    float ToSingle(ByteView value, int startIndex) const { return To<float>(value, startIndex); }
    double ToDouble(ByteView value, int startIndex) const { return To<double>(value, startIndex); }
    Decimal ToDecimal(ByteView value, int startIndex) const;

    /// The bytes in array order, as in "01-AB-FF".
    static std::string ToString(ByteView value, int startIndex = 0);
    // A range outside the array raises the range error of Slice; a length of 0 gives an empty
    // text.
    static std::string ToString(ByteView value, int startIndex, int length);

    // Works for each type that has a CopyBytes: numbers, bool and Decimal. The array has exactly
    // the size of T, so index 0 fits.
    template <class T>
    Bytes GetBytes(T value) const {
        Bytes bytes(sizeof(T));
        CopyBytes(value, bytes, 0);
        return bytes;
    }

    // WireNumber leaves out bool, which therefore goes to its own overload.
    template <WireNumber T>
    void CopyBytes(T value, std::span<std::uint8_t> buffer, int index) const {
        // Comes before CopyInto, so that a null array, a negative index and a lack of room each
        // get their own message.
        CheckTarget(buffer, index, sizeof(T));
        CopyInto(buffer, index, StoreNumber(value, order_));
    }
    void CopyBytes(bool value, std::span<std::uint8_t> buffer, int index) const;
    void CopyBytes(const Decimal& value, std::span<std::uint8_t> buffer, int index) const;

protected:
    constexpr explicit EndianBitConverter(Framework::Endianness order) : order_(order) {}

private:
    template <WireNumber T>
    T To(ByteView value, int startIndex) const {
        // LoadNumber does not check the length itself, so the source must pass CheckedSource
        // first.
        return LoadNumber<T>(CheckedSource(value, startIndex, sizeof(T)), order_);
    }

    static ByteView CheckedSource(ByteView value, int startIndex, std::int64_t width);
    static void CheckTarget(ByteView buffer, int index, int width);

    // The only state, not changed by any method here, which is why threads can share a converter.
    Framework::Endianness order_;
};

class BigEndianBitConverter final : public EndianBitConverter {
public:
    constexpr BigEndianBitConverter() : EndianBitConverter(Framework::Endianness::BigEndian) {}
};

class LittleEndianBitConverter final : public EndianBitConverter {
public:
    constexpr LittleEndianBitConverter() : EndianBitConverter(Framework::Endianness::LittleEndian) {}
};

}  // namespace Framework
