/*
 * Implements the index moves, growth and checked access of a buffer whose storage can be shared
 * between duplicates. Writes go through MakeRoom, which grows the storage before the bytes are
 * copied in and the writer index moves. Text is stored as a 16-bit length followed by its bytes,
 * and ReadText undoes what WriteText did in the same byte order.
 */
#include "net/bytes/byte_buf.h"

#include <limits>

namespace Framework {

namespace {

std::size_t CheckedCapacity(std::int64_t capacity) {
    // Indices are ints, so a larger storage could not be addressed; a negative capacity is refused
    // here too.
    constexpr std::size_t kLargest = std::numeric_limits<int>::max();
    if (!IsWithin(0, capacity, kLargest)) ThrowRangeError(0, capacity, kLargest);
    return static_cast<std::size_t>(capacity);
}

}  // namespace

ByteBuf::ByteBuf(int capacity) : data_(std::make_shared<Bytes>(CheckedCapacity(capacity))) {}

ByteBuf::ByteBuf(Bytes content)
    : data_(std::make_shared<Bytes>(std::move(content))),
      writerIndex_(static_cast<int>(CheckedCapacity(std::ssize(*data_)))) {}

ByteBuf& ByteBuf::Capacity(int nc) {
    if (nc <= Capacity()) return *this;
    auto grown = std::make_shared<Bytes>(static_cast<std::size_t>(nc));
    CopyInto(*grown, 0, *data_);
    // Duplicates keep the old storage, so from here on writes are no longer seen by both.
    data_ = std::move(grown);
    return *this;
}

ByteBuf& ByteBuf::SetIndex(int readerIndex, int writerIndex) {
    if (0 <= readerIndex && readerIndex <= writerIndex && writerIndex <= Capacity()) {
        readerIndex_ = readerIndex;
        writerIndex_ = writerIndex;
    }
    return *this;
}

ByteBuf& ByteBuf::MarkReaderIndex() {
    markReader_ = readerIndex_;
    return *this;
}

ByteBuf& ByteBuf::MarkWriterIndex() {
    markWriter_ = writerIndex_;
    return *this;
}

ByteBuf& ByteBuf::SkipBytes(int length) {
    if (0 <= length && length <= ReadableBytes()) readerIndex_ += length;
    return *this;
}

ByteBuf& ByteBuf::Clear() {
    readerIndex_ = writerIndex_ = markReader_ = markWriter_ = 0;
    return *this;
}

std::string ByteBuf::ReadText(Endianness order) {
    const int length = Read<std::int16_t>(order);
    // A negative length or one beyond the readable bytes raises here, with the two length bytes
    // already consumed. With fewer than two bytes readable the length is 0 and the text empty.
    std::string text(TextOf(Slice(Readable(), 0, length)));
    readerIndex_ += length;
    return text;
}

bool ByteBuf::Holds(int index, std::int64_t count) const {
    // Only a negative index raises; a run past the capacity gives false, which makes Get return 0
    // and Set do nothing.
    if (index < 0) ThrowRangeError(index, count, data_->size());
    return IsWithin(index, count, data_->size());
}

ByteBuf& ByteBuf::Set(int index, ByteView bytes) {
    if (Holds(index, std::ssize(bytes))) CopyInto(*data_, index, bytes);
    return *this;
}

void ByteBuf::MakeRoom(std::int64_t count) {
    // The sum is 64 bits wide, so it is checked before it is narrowed to int.
    Capacity(static_cast<int>(CheckedCapacity(writerIndex_ + count)));
}

ByteBuf& ByteBuf::WriteBytes(ByteView src) {
    const auto storage = data_;  // `src` may lie in the storage that growing replaces.
    MakeRoom(std::ssize(src));
    CopyInto(*data_, writerIndex_, src);
    writerIndex_ += static_cast<int>(src.size());
    return *this;
}

ByteBuf& ByteBuf::WriteBytes(ByteBuf& src, int len) {
    // Raises if `src` has too few bytes, before its reader index moves.
    WriteBytes(src.Readable(), 0, len);
    src.SkipBytes(len);
    return *this;
}

ByteBuf& ByteBuf::WriteText(std::string_view value, Endianness order) {
    // Reserves prefix and text together, so the storage grows at most once: "abc" needs 5 bytes,
    // 00 03 61 62 63 in big-endian order.
    MakeRoom(std::int64_t{2} + std::ssize(value));
    return WriteBytes(StoreNumber(static_cast<std::uint16_t>(value.size()), order)).WriteBytes(BytesOf(value));
}

ByteBuf ByteBuf::Copy() const {
    ByteBuf copy(*this);
    // The copy constructor shares the storage, so it is replaced by a copy of the bytes.
    copy.data_ = std::make_shared<Bytes>(*data_);
    return copy;
}

}  // namespace Framework
