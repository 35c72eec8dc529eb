/*
 * Checks a byte converter, a fixed-size stream and a growing buffer against exact bytes and
 * limits. Expected bytes are written as dashed hex through Dashed, and many of the expected
 * failures as part of an error's message through Raises. The stream has one position for reading
 * and writing, so a test sets it back to 0 before it reads what it wrote. The buffer keeps
 * separate reader and writer indexes, and answers some short reads with zero where the stream
 * raises.
 */
#include <climits>

#include <gmock/gmock.h>

#include "net/bytes/byte_array.h"
#include "net/bytes/byte_buf.h"
#include "net/bytes/endian_bit_converter.h"
#include "platform/diagnostics/error.h"

namespace Framework {
namespace {

// Matches a callable, which the matcher itself calls: it must throw an Engine::Error whose message
// contains the text anywhere.
auto Raises(const char* text) {
    return testing::ThrowsMessage<Engine::Error>(testing::HasSubstr(text));
}

std::string Dashed(ByteView bytes) {
    return EndianBitConverter::ToString(bytes);
}

TEST(EndianBitConverter, WritesAndReadsBothOrders) {
    const EndianBitConverter &big = EndianBitConverter::Big(), &little = EndianBitConverter::Little();
    EXPECT_EQ(Dashed(big.GetBytes(0x01020304)), "01-02-03-04");
    EXPECT_EQ(Dashed(little.GetBytes(0x01020304)), "04-03-02-01");
    EXPECT_EQ(Dashed(big.GetBytes(1.0f)), "3F-80-00-00");
    EXPECT_EQ(Dashed(big.GetBytes(1.0)), "3F-F0-00-00-00-00-00-00");
    EXPECT_EQ(Dashed(big.GetBytes(true)), "01");

    EXPECT_EQ(big.ToInt16(Bytes{0xFF, 0xFE}, 0), -2);
    EXPECT_EQ(big.ToUInt16(Bytes{0xFF, 0xFE}, 0), 65534);
    // Index 1 skips the 7, and 80 00 00 00 is the sign bit alone, INT_MIN.
    EXPECT_EQ(big.ToInt32(Bytes{7, 0x80, 0, 0, 0}, 1), INT_MIN);

    const Decimal decimal{1, 2, 3, INT_MIN};
    EXPECT_EQ(Dashed(big.GetBytes(decimal)), "00-00-00-01-00-00-00-02-00-00-00-03-80-00-00-00");
    EXPECT_EQ(little.ToDecimal(little.GetBytes(decimal), 0), decimal);
}

TEST(EndianBitConverter, RefusesBytesOutsideTheArray) {
    const EndianBitConverter& big = EndianBitConverter::Big();
    Bytes six(6);
    // Four bytes fit into six up to index 2, so 3 is the first index refused. INT_MAX + 4 does not
    // fit an int, so a bound check that adds first would overflow.
    for (const int index : {3, -1, INT_MAX, INT_MIN}) {
        EXPECT_THAT([&] { big.ToInt32(six, index); }, Raises("startIndex"));
        EXPECT_THAT([&] { big.CopyBytes(-1, six, index); }, Raises(index < 0 ? "range" : "Buffer not big enough"));
    }
    big.CopyBytes(-1, six, 2);
    EXPECT_EQ(Dashed(six), "00-00-FF-FF-FF-FF");
}

template <class Stream>
std::string RoundTrip() {
    // The values fill the 16 bytes exactly: 2 + 4 + 4, 2 for the bool, then a length of 2 bytes
    // and two letters. One byte more must raise.
    Stream stream(16);
    stream.WriteShort(-2);
    stream.WriteInt(1);
    stream.WriteFloat(1);
    stream.WriteBool(true);
    stream.WriteString("hi");
    EXPECT_THAT([&] { stream.WriteByte(1); }, Raises("out of range"));

    stream.SetPostion(0);
    EXPECT_EQ(stream.ReadShort(), -2);
    EXPECT_EQ(stream.ReadInt(), 1);
    EXPECT_EQ(stream.ReadFloat(), 1);
    EXPECT_TRUE(stream.ReadBoolean());
    EXPECT_EQ(stream.ReadString(), "hi");
    EXPECT_THAT([&] { stream.ReadByte(); }, Raises("ReadByte读取数据失败，读取数据超出字节流范围"));
    EXPECT_EQ(stream.Postion(), 16);
    return Dashed(stream.Buff());
}

TEST(ByteArray, EncodesInItsOwnOrder) {
    EXPECT_EQ(RoundTrip<ByteArray>(), "FE-FF-01-00-00-00-00-00-80-3F-01-00-02-00-68-69");
    EXPECT_EQ(RoundTrip<BigEndianByteArray>(), "FF-FE-00-00-00-01-3F-80-00-00-01-00-00-02-68-69");
}

TEST(ByteArray, TheLatestWriteSetsTheLengthAndWhatLiesBeyondItCannotBeRead) {
    ByteArray stream(16);
    stream.WriteString("secret");
    stream.SetPostion(0);
    // Rewrites the string's length prefix with the same 6, but the stream now ends after these 2
    // bytes. The letters are still in storage, and reading them must raise.
    stream.WriteShort(6);
    EXPECT_EQ(stream.Length(), 2);

    stream.SetPostion(0);
    EXPECT_THAT([&] { stream.ReadString(); }, Raises("out of range"));
    stream.SetPostion(0);
    EXPECT_THAT([&] { stream.ReadBytes(); }, Raises("out of range"));
    for (const int position : {-1, INT_MAX, INT_MIN}) {
        // Setting a position outside the storage raises nothing by itself; the next read or write
        // does.
        stream.SetPostion(position);
        EXPECT_THROW(stream.ReadInt(), Engine::Error);
        EXPECT_THROW(stream.WriteInt(1), Engine::Error);
    }
}

TEST(ByteArray, WrappedBytesAreAllReadableButWritesPastTheLimitRaiseAfterTheyAreDone) {
    Bytes bytes(3000);
    ByteArray stream(bytes);
    EXPECT_EQ(stream.ReadBytes(3000).size(), 3000u);
    stream.SetPostion(2048);
    // Whoever catches this error must not count the write as undone: the byte is in the wrapped
    // array and the length has moved to 2049.
    EXPECT_THAT([&] { stream.WriteByte(9); }, Raises("InitBytesArray初始化失败，超出字节流最大限制"));
    EXPECT_EQ(bytes[2048], 9);
    EXPECT_EQ(stream.Length(), 2049);
}

TEST(ByteArray, TakesPacketsAndPrefixedRuns) {
    ByteArray little(8);
    EXPECT_FALSE(little.CreateFromSocketBuff(Bytes{9, 0}));
    ASSERT_TRUE(little.CreateFromSocketBuff(Bytes{5, 0, 'A', 'B', 'C', 'D'}));
    EXPECT_EQ(little.Length(), 5);

    BigEndianByteArray big(8);
    // Four bytes of length, 3, cover a run made of a 2-byte prefix, 1, and the 'A'. The 'B' lies
    // beyond them.
    ASSERT_TRUE(big.CreateFromSocketBuff(Bytes{0, 0, 0, 3, 0, 1, 'A', 'B'}));
    BigEndianByteArray run = big.ReadBytes();
    // The run's storage is far larger than its content, so go by Length and not by the size of
    // Buff.
    EXPECT_EQ(run.Buff().size(), 2046u);
    EXPECT_EQ(run.Length(), 1);
    EXPECT_EQ(run.ReadByte(), 'A');
}

TEST(ByteBuf, GrowsExactlyAndReadsZeroWhenShort) {
    ByteBuf buffer;
    buffer.WriteInt(1).WriteShortLE(-2).WriteUTF8("abc").WriteByte(7);
    EXPECT_EQ(buffer.GetPrint(), "0 0 0 1 254 255 0 3 97 98 99 7 ");

    EXPECT_EQ(buffer.ReadInt(), 1);
    EXPECT_EQ(buffer.MarkReaderIndex().ReadShortLE(), -2);
    EXPECT_EQ(buffer.ReadUTF8(), "abc");
    // One byte is left, too few for a short or a string's prefix: both reads answer empty-handed
    // and leave that byte unread.
    EXPECT_EQ(buffer.ReadShort(), 0);
    EXPECT_EQ(buffer.ReadUTF8(), "");
    EXPECT_EQ(buffer.ReadableBytes(), 1);
    EXPECT_EQ(buffer.ResetReaderIndex().ReaderIndex(), 4);
}

TEST(ByteBuf, NeverReachesOutsideItsStorage) {
    ByteBuf buffer(Bytes{0x7F, 2, 3, 4});
    // Each of these calls reaches past the 4 bytes or goes backwards, and is ignored: SetInt at 1
    // would need 1 + 4 = 5.
    buffer.ReaderIndex(5).WriterIndex(5).SkipBytes(INT_MAX).SkipBytes(-1).SetInt(1, -1).SetInt(INT_MAX, -1);
    EXPECT_EQ(Dashed(buffer.Readable()), "7F-02-03-04");
    EXPECT_EQ(buffer.GetInt(1), 0);
    EXPECT_EQ(buffer.GetInt(INT_MAX), 0);
    EXPECT_THROW(buffer.GetByte(-1), Engine::Error);
    EXPECT_THROW(buffer.SetShort(-1, 0), Engine::Error);
    EXPECT_THROW(ByteBuf().WriteBytes(buffer, 5), Engine::Error);
    // The prefix 7F 02 promises 32514 bytes where 2 are left. A complete prefix without its text
    // raises, unlike a prefix that is itself cut short.
    EXPECT_THROW(buffer.ReadUTF8(), Engine::Error);
}

TEST(ByteBuf, ADuplicateSharesTheStorageUntilItGrows) {
    ByteBuf first(Bytes{1, 2});
    first.Copy().SetByte(0, 7);
    ByteBuf duplicate = first.Duplicate();
    // The 8 lands in the shared storage. Appending two bytes then outgrows it and gives the
    // duplicate storage of its own, so the 9 does not reach first.
    duplicate.SetByte(1, 8).WriteBytes(first).SetByte(0, 9);
    EXPECT_EQ(first.GetPrint(), "1 8 ");
    // WriteBytes read its source to the end, moving the reader index of first.
    EXPECT_EQ(first.ReadableBytes(), 0);
    EXPECT_EQ(duplicate.GetPrint(), "9 8 1 8 ");
}

}  // namespace
}  // namespace Framework
