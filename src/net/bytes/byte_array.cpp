/*
 * Copies byte runs and received packets between callers and the fixed streams, leaving bounds and
 * positions to the base class.
 */
#include "net/bytes/byte_array.h"

#include "net/bytes/endian_bit_converter.h"

namespace Framework {

void ByteArray::WriteBytes(ByteView bytes, int length, bool writeSize) {
    if (writeSize) WriteLengthPrefix(length);
    Write(Slice(bytes, 0, length));
}

Bytes ByteArray::ReadBytes(int byteNum) {
    const ByteView bytes = Read(byteNum, "ReadBytes[0]");
    // Copied, because the view points into storage that later writes change.
    return {bytes.begin(), bytes.end()};
}

bool ByteArray::CreateFromSocketBuff(ByteView buff) {
    // Offset 0 keeps the length in the content: 06 00 and four more bytes are taken as 6 bytes,
    // and reading starts at the length.
    return buff.data() && TakePacket(buff, 0, EndianBitConverter::Little().ToUInt16(buff, 0));
}

void BigEndianByteArray::WriteBytes(const BigEndianByteArray& bytes) {
    const ByteView content = Slice(bytes.Buff(), 0, bytes.Length());
    WriteLengthPrefix(std::ssize(content));
    Write(content);
}

bool BigEndianByteArray::CreateFromSocketBuff(ByteView buff) {
    // Offset 4 drops the length: 00 00 00 03 and three bytes leave a content of 3.
    return buff.data() && TakePacket(buff, 4, EndianBitConverter::Big().ToInt32(buff, 0));
}

}  // namespace Framework
