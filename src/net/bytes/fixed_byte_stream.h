#pragma once

#include "net/bytes/byte_order.h"

namespace Framework {

/// What ByteArray and BigEndianByteArray share: a stream over storage of a fixed size, with one position for reading
/// and writing. A read past the length and a write past the storage raise an error and change nothing.
class FixedByteStream {
public:
    // A moved vector keeps its storage, so `storage_` stays valid.
    FixedByteStream(FixedByteStream&&) = default;
    FixedByteStream& operator=(FixedByteStream&&) = default;

    /// The whole storage, whatever the length.
    std::span<std::uint8_t> Buff() const { return storage_; }
    /// Where reads stop: the end of the latest write, which need not be the furthest.
    int Length() const { return length_; }
    int Postion() const { return position_; }
    void SetPostion(int position) { position_ = position; }

    void WriteByte(std::uint8_t value) { WriteNumber(value); }
    void WriteShort(std::int16_t value) { WriteNumber(value); }
    void WriteInt(std::int32_t value) { WriteNumber(value); }
    void WriteFloat(float value) { WriteNumber(value); }
    void WriteDouble(double value) { WriteNumber(value); }
    /// Takes two bytes, of which the first counts.
    void WriteBool(bool value);
    /// A 16-bit length and at most 32767 bytes of UTF-8.
    void WriteString(std::string_view value);

    std::uint8_t ReadByte() { return ReadNumber<std::uint8_t>("ReadByte"); }
    std::int16_t ReadShort() { return ReadNumber<std::int16_t>("ReadShort"); }
    std::int32_t ReadInt() { return ReadNumber<std::int32_t>("ReadInt"); }
    float ReadFloat() { return ReadNumber<float>("ReadFloat"); }
    double ReadDouble() { return ReadNumber<double>("ReadDouble"); }
    bool ReadBoolean() { return Read(2, "ReadBoolean")[0] != 0; }
    std::string ReadString();

    /// Replaces the content with the first `len` bytes of `buff` and rewinds.
    void InitBytesArray(ByteView buff, int len);
    /// Copies the content to the start of `aBuff` and its length to `nSize`; false if there is no buffer.
    bool CopyFromByteArray(std::span<std::uint8_t> aBuff, int& nSize) const;

protected:
    FixedByteStream(int bufferSize, Endianness order);
    FixedByteStream(std::span<std::uint8_t> buffer, Endianness order);
    ~FixedByteStream() = default;

    template <WireNumber T>
    void WriteNumber(T value) {
        Write(StoreNumber(value, order_));
    }

    template <WireNumber T>
    T ReadNumber(const char* operation) {
        return LoadNumber<T>(Read(sizeof(T), operation), order_);
    }

    void Write(ByteView bytes);
    void WriteLengthPrefix(std::int64_t length);
    ByteView Read(int count, const char* operation);

    /// Reads a run with a length prefix into a new stream.
    template <class Stream>
    Stream ReadPrefixedStream() {
        constexpr int kCapacity = kDefaultLimit - 2;
        Stream run(kCapacity);
        ReadPrefixedInto(run);
        return run;
    }

    /// Takes `count` bytes of a packet, from `offset` on, as the content; false unless 0 < count <= the limit.
    bool TakePacket(ByteView packet, int offset, int count);

private:
    static constexpr int kDefaultLimit = 2048;

    void Put(ByteView bytes);
    void Assign(ByteView content);
    ByteView PeekRun(int count) const;
    void ReadPrefixedInto(FixedByteStream& run);

    Bytes owned_;
    std::span<std::uint8_t> storage_;
    Endianness order_;
    int limit_ = kDefaultLimit;
    int length_ = 0;
    int position_ = 0;
};

}  // namespace Framework
