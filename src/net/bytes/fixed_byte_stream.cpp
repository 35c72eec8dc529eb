/*
 * Reads and writes a byte sequence of fixed capacity through one shared position. Writing moves
 * the position and ends the content there; reading moves it up to length_. Whole contents enter
 * through Assign, which rewinds the position, so they can be read at once. Strings and byte runs
 * carry a 16-bit length in the byte order of the stream.
 */
#include "net/bytes/fixed_byte_stream.h"

#include <limits>

#include "platform/diagnostics/error.h"

namespace Framework {

namespace {

[[noreturn]] void ThrowReadError(const char* operation) {
    throw Engine::Error("{}读取数据失败，读取数据超出字节流范围", operation);
}

}  // namespace

FixedByteStream::FixedByteStream(int bufferSize, Endianness order) : order_(order), limit_(bufferSize) {
    // Must precede the resize, where a negative size would turn into a huge unsigned one.
    if (bufferSize < 0) ThrowRangeError(0, bufferSize, 0);
    owned_.resize(static_cast<std::size_t>(bufferSize));
    storage_ = owned_;
}

FixedByteStream::FixedByteStream(std::span<std::uint8_t> buffer, Endianness order)
    : storage_(buffer), order_(order), length_(static_cast<int>(buffer.size())) {}

void FixedByteStream::Put(ByteView bytes) {
    CopyInto(storage_, position_, bytes);
    position_ += static_cast<int>(bytes.size());
    // A write after a partial read drops what followed: 3 bytes written at position 2 of a content
    // of 10 leave a length of 5.
    length_ = position_;
}

void FixedByteStream::Write(ByteView bytes) {
    Put(bytes);
    // In owned storage the limit equals the size, so Put has raised already; this check matters
    // for a caller's buffer.
    if (position_ > limit_) throw Engine::Error("InitBytesArray初始化失败，超出字节流最大限制");
}

void FixedByteStream::WriteLengthPrefix(std::int64_t length) {
    // Keeps the low 16 bits, so 65537 is stored as 1.
    Put(StoreNumber(static_cast<std::uint16_t>(length), order_));
}

void FixedByteStream::WriteBool(bool value) {
    // Two bytes in either byte order, with the value first: true is 01 00.
    const std::uint8_t bytes[] = {value, 0};
    Write(bytes);
}

void FixedByteStream::WriteString(std::string_view value) {
    // ReadString takes the length as a signed 16-bit number, so a longer text would come back with
    // a negative one.
    constexpr int kLongest = std::numeric_limits<std::int16_t>::max();
    WriteLengthPrefix(std::ssize(value));
    if (std::ssize(value) > kLongest) ThrowRangeError(0, std::ssize(value), kLongest);
    Write(BytesOf(value));
}

ByteView FixedByteStream::PeekRun(int count) const {
    // Bounded by the content, not the capacity, so stale bytes behind length_ cannot be read. The
    // position stays.
    return Slice(storage_.first(static_cast<std::size_t>(length_)), position_, count);
}

ByteView FixedByteStream::Read(int count, const char* operation) {
    // Added in 64 bits, so a huge count cannot overflow. A negative one passes here and is refused
    // by PeekRun.
    if (std::int64_t{position_} + count > length_) ThrowReadError(operation);
    const ByteView bytes = PeekRun(count);
    position_ += count;
    return bytes;
}

std::string FixedByteStream::ReadString() {
    const int count = ReadNumber<std::int16_t>("ReadString[0]");
    std::string text(TextOf(PeekRun(count)));
    // Moves only after PeekRun has accepted the count; a bad length leaves the position just
    // behind the prefix.
    position_ += count;
    return text;
}

void FixedByteStream::ReadPrefixedInto(FixedByteStream& run) {
    const int count = ReadNumber<std::uint16_t>("ReadBytes[0]");
    if (count > limit_) ThrowReadError("ReadBytes[1]");
    run.Assign(PeekRun(count));
    position_ += count;
}

void FixedByteStream::Assign(ByteView content) {
    // Bytes behind the new content stay in the storage, but length_ hides them from reads.
    CopyInto(storage_, 0, content);
    length_ = static_cast<int>(content.size());
    position_ = 0;
}

void FixedByteStream::InitBytesArray(ByteView buff, int len) {
    if (len > limit_) throw Engine::Error("InitBytesArray 初始化失败，超出字节流最大限制");
    Assign(Slice(buff, 0, len));
}

bool FixedByteStream::TakePacket(ByteView packet, int offset, int count) {
    // An empty or oversized packet is refused with false and the old content kept, whereas a
    // packet shorter than its stated length raises in Slice.
    if (count <= 0 || count > limit_) return false;
    Assign(Slice(packet, offset, count));
    return true;
}

bool FixedByteStream::CopyFromByteArray(std::span<std::uint8_t> aBuff, int& nSize) const {
    if (!aBuff.data()) return false;
    // Copies the content from its start, wherever the position is. A target that is too small
    // raises before nSize is set.
    CopyInto(aBuff, 0, Slice(storage_, 0, length_));
    nSize = length_;
    return true;
}

}  // namespace Framework
