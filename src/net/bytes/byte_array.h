#pragma once

#include "net/bytes/fixed_byte_stream.h"

namespace Framework {

/// A little-endian stream of fixed capacity.
class ByteArray final : public FixedByteStream {
public:
    explicit ByteArray(int bufferSize) : FixedByteStream(bufferSize, Endianness::LittleEndian) {}
    /// Works on the caller's bytes, which must outlive the stream. All can be read, but a write that ends past
    /// byte 2048 raises an error after it is done.
    explicit ByteArray(std::span<std::uint8_t> buffer) : FixedByteStream(buffer, Endianness::LittleEndian) {}

    void WriteUShort(std::uint16_t value) { WriteNumber(value); }
    void WriteUInt(std::uint32_t value) { WriteNumber(value); }
    /// The first `length` bytes; with `writeSize`, after the low 16 bits of `length`.
    void WriteBytes(ByteView bytes, int length, bool writeSize);
    void WriteBytes(const ByteArray& bytes, bool writeSize) { WriteBytes(bytes.Buff(), bytes.Length(), writeSize); }

    std::uint16_t ReadUShort() { return ReadNumber<std::uint16_t>("ReadShort"); }
    std::uint32_t ReadUInt() { return ReadNumber<std::uint32_t>("ReadInt"); }
    Bytes ReadBytes(int byteNum);
    /// A run of at most 2046 bytes with its length in front.
    ByteArray ReadBytes() { return ReadPrefixedStream<ByteArray>(); }

    /// Takes a packet that starts with its whole length in 16 bits; the length is part of the content.
    bool CreateFromSocketBuff(ByteView buff);
};

/// A big-endian stream of fixed capacity.
class BigEndianByteArray final : public FixedByteStream {
public:
    explicit BigEndianByteArray(int bufferSize) : FixedByteStream(bufferSize, Endianness::BigEndian) {}

    /// The other stream's content with its length in front.
    void WriteBytes(const BigEndianByteArray& bytes);
    BigEndianByteArray ReadBytes() { return ReadPrefixedStream<BigEndianByteArray>(); }

    /// Takes the content of a packet that starts with the length of that content in 32 bits.
    bool CreateFromSocketBuff(ByteView buff);
};

}  // namespace Framework
