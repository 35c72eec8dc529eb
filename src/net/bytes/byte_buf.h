#pragma once

#include <memory>

#include "net/bytes/byte_order.h"

namespace Framework {

/// A growable buffer with a reader and a writer index: 0 <= reader <= writer <= capacity. A request that would break
/// that order is ignored, and a read that finds too few bytes gives 0. Numbers are big-endian unless the name ends in
/// LE. One thread at a time; a buffer that was moved from may only be assigned to.
class ByteBuf {
public:
    explicit ByteBuf(int capacity = 0);
    /// Takes over `content`, all of which is readable.
    explicit ByteBuf(Bytes content);
    ByteBuf(ByteBuf&&) = default;
    ByteBuf& operator=(ByteBuf&&) = default;

    int Capacity() const { return static_cast<int>(data_->size()); }
    /// Grows the storage to exactly `nc` bytes; never shrinks it.
    ByteBuf& Capacity(int nc);
    int ReadableBytes() const { return writerIndex_ - readerIndex_; }
    int WritableBytes() const { return Capacity() - writerIndex_; }
    int MaxWritableBytes() const { return WritableBytes(); }

    int ReaderIndex() const { return readerIndex_; }
    int WriterIndex() const { return writerIndex_; }
    ByteBuf& ReaderIndex(int readerIndex) { return SetIndex(readerIndex, writerIndex_); }
    ByteBuf& WriterIndex(int writerIndex) { return SetIndex(readerIndex_, writerIndex); }
    ByteBuf& SetIndex(int readerIndex, int writerIndex);
    ByteBuf& MarkReaderIndex();
    ByteBuf& MarkWriterIndex();
    ByteBuf& ResetReaderIndex() { return ReaderIndex(markReader_); }
    ByteBuf& ResetWriterIndex() { return WriterIndex(markWriter_); }
    ByteBuf& SkipBytes(int length);
    /// Resets the indices and the marks; the content stays.
    ByteBuf& Clear();

    std::uint8_t ReadByte() { return Read<std::uint8_t>(kBig); }
    std::int16_t ReadShort() { return Read<std::int16_t>(kBig); }
    std::int16_t ReadShortLE() { return Read<std::int16_t>(kLittle); }
    std::int32_t ReadInt() { return Read<std::int32_t>(kBig); }
    std::int32_t ReadIntLE() { return Read<std::int32_t>(kLittle); }
    /// A text with a 16-bit length in front; a range error if fewer bytes are readable than that.
    std::string ReadUTF8() { return ReadText(kBig); }
    std::string ReadUTF8LE() { return ReadText(kLittle); }

    // At an index of the storage: past the capacity these read 0 and write nothing; a negative index is an error.
    std::uint8_t GetByte(int index) const { return Get<std::uint8_t>(index, kBig); }
    std::int16_t GetShort(int index) const { return Get<std::int16_t>(index, kBig); }
    std::int16_t GetShortLE(int index) const { return Get<std::int16_t>(index, kLittle); }
    std::int32_t GetInt(int index) const { return Get<std::int32_t>(index, kBig); }
    std::int32_t GetIntLE(int index) const { return Get<std::int32_t>(index, kLittle); }
    ByteBuf& SetByte(int index, std::uint8_t value) { return Set(index, StoreNumber(value, kBig)); }
    ByteBuf& SetShort(int index, std::int16_t value) { return Set(index, StoreNumber(value, kBig)); }
    ByteBuf& SetShortLE(int index, std::int16_t value) { return Set(index, StoreNumber(value, kLittle)); }
    ByteBuf& SetInt(int index, std::int32_t value) { return Set(index, StoreNumber(value, kBig)); }
    ByteBuf& SetIntLE(int index, std::int32_t value) { return Set(index, StoreNumber(value, kLittle)); }
    ByteBuf& SetBytes(int index, ByteView src, int from, int len) { return Set(index, Slice(src, from, len)); }

    // At the writer index, growing the storage as needed.
    ByteBuf& WriteByte(std::uint8_t value) { return WriteBytes(StoreNumber(value, kBig)); }
    ByteBuf& WriteShort(std::int16_t value) { return WriteBytes(StoreNumber(value, kBig)); }
    ByteBuf& WriteShortLE(std::int16_t value) { return WriteBytes(StoreNumber(value, kLittle)); }
    ByteBuf& WriteInt(std::int32_t value) { return WriteBytes(StoreNumber(value, kBig)); }
    ByteBuf& WriteIntLE(std::int32_t value) { return WriteBytes(StoreNumber(value, kLittle)); }
    ByteBuf& WriteUTF8(std::string_view value) { return WriteText(value, kBig); }
    ByteBuf& WriteUTF8LE(std::string_view value) { return WriteText(value, kLittle); }
    ByteBuf& WriteBytes(ByteView src);
    ByteBuf& WriteBytes(ByteView src, int off, int len) { return len > 0 ? WriteBytes(Slice(src, off, len)) : *this; }
    /// These two consume what they take from `src`; asking for more than it has is a range error.
    ByteBuf& WriteBytes(ByteBuf& src) { return WriteBytes(src, src.ReadableBytes()); }
    ByteBuf& WriteBytes(ByteBuf& src, int len);

    /// The same indices over storage of its own.
    ByteBuf Copy() const;
    /// The same indices over the same storage, until one of the two grows.
    ByteBuf Duplicate() const { return *this; }
    /// These views are valid until the buffer grows.
    std::span<std::uint8_t> GetRaw() const { return *data_; }
    /// Keeps the storage alive for views that outlast the buffer, until it grows.
    std::shared_ptr<const void> Storage() const { return data_; }
    ByteView Readable() const { return Slice(GetRaw(), readerIndex_, ReadableBytes()); }
    std::string GetPrint() const { return DecimalDump(*data_); }

private:
    static constexpr Endianness kBig = Endianness::BigEndian;
    static constexpr Endianness kLittle = Endianness::LittleEndian;

    ByteBuf(const ByteBuf&) = default;

    template <WireNumber T>
    T Get(int index, Endianness order) const {
        return Holds(index, sizeof(T)) ? LoadNumber<T>(Slice(GetRaw(), index, sizeof(T)), order) : 0;
    }

    template <WireNumber T>
    T Read(Endianness order) {
        constexpr int kWidth = sizeof(T);
        if (ReadableBytes() < kWidth) return 0;
        readerIndex_ += kWidth;
        return Get<T>(readerIndex_ - kWidth, order);
    }

    bool Holds(int index, std::int64_t count) const;
    void MakeRoom(std::int64_t count);
    ByteBuf& Set(int index, ByteView bytes);
    std::string ReadText(Endianness order);
    ByteBuf& WriteText(std::string_view value, Endianness order);

    std::shared_ptr<Bytes> data_;
    int readerIndex_ = 0;
    int writerIndex_ = 0;
    int markReader_ = 0;
    int markWriter_ = 0;
};

}  // namespace Framework
