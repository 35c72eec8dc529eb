// The byte streams that scripts read and write (ByteArray, BigEndianByteArray and ByteBuf), each fed a packet and then
// a run of calls with arguments, as a script with a bad packet or a bad index makes them. A call that a script may
// make only raises a script error.
#include <cstdint>

#include <fuzzer/FuzzedDataProvider.h>

#include "net/bytes/byte_array.h"
#include "net/bytes/byte_buf.h"
#include "platform/diagnostics/error.h"

namespace {

using Framework::BigEndianByteArray;
using Framework::ByteArray;
using Framework::ByteBuf;
using Framework::FixedByteStream;

/// What a script may make of an index or a length: small, negative or at the edges of the type.
int AnyInt(FuzzedDataProvider& input) {
    // Near values run from -8 to 4200, past both ends of a stream made with 2048; the others span
    // the whole 32-bit range. Once the input is spent, the bool is false and the integral falls to
    // its minimum, so the result is -2147483648.
    return input.ConsumeBool() ? input.ConsumeIntegralInRange(-8, 4200) : input.ConsumeIntegral<std::int32_t>();
}

// The length is taken from the end of the input and the bytes from its front. A length beyond what
// is left is cut: 300 with 20 bytes remaining gives 20.
Framework::Bytes AnyBytes(FuzzedDataProvider& input) {
    return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 300));
}

/// The calls that both fixed streams share.
void CallShared(FixedByteStream& stream, FuzzedDataProvider& input, int call) {
    // Both callers forward only 0 to 13, so the default is call 13. Their own calls start at 14,
    // so a new shared case means renumbering those and widening the ranges they draw from.
    switch (call) {
        case 0: stream.ReadByte(); break;
        case 1: stream.ReadShort(); break;
        case 2: stream.ReadInt(); break;
        case 3: stream.ReadFloat(); break;
        case 4: stream.ReadDouble(); break;
        case 5: stream.ReadBoolean(); break;
        case 6: stream.ReadString(); break;
        case 7: stream.SetPostion(AnyInt(input)); break;
        case 8: stream.WriteInt(input.ConsumeIntegral<std::int32_t>()); break;
        case 9: stream.WriteDouble(input.ConsumeFloatingPoint<double>()); break;
        case 10: stream.WriteBool(input.ConsumeBool()); break;
        case 11: stream.WriteString(input.ConsumeRandomLengthString(400)); break;
        case 12: {
            const Framework::Bytes bytes = AnyBytes(input);
            // The count is drawn apart from the run, so it may be negative or larger than the
            // bytes there are.
            stream.InitBytesArray(bytes, AnyInt(input));
            break;
        }
        default: {
            // The destination's size is independent of the stream's, so it may be empty, too small
            // or larger than needed.
            Framework::Bytes copy(static_cast<std::size_t>(input.ConsumeIntegralInRange(0, 4200)));
            int copied = 0;
            stream.CopyFromByteArray(copy, copied);
        }
    }
}

void Call(ByteArray& stream, FuzzedDataProvider& input) {
    // One byte from the end of the input, modulo 19, picks the call: 33 gives 14, ReadUShort,
    // while 32 gives 13, which goes on to CallShared.
    const int call = input.ConsumeIntegralInRange(0, 18);
    switch (call) {
        case 14: stream.ReadUShort(); break;
        case 15: stream.ReadUInt(); break;
        case 16: stream.ReadBytes(AnyInt(input)); break;
        case 17: stream.ReadBytes(); break;
        case 18: {
            const Framework::Bytes bytes = AnyBytes(input);
            stream.WriteBytes(bytes, AnyInt(input), input.ConsumeBool());
            break;
        }
        default: CallShared(stream, input, call);
    }
}

void Call(BigEndianByteArray& stream, FuzzedDataProvider& input) {
    const int call = input.ConsumeIntegralInRange(0, 15);
    if (call == 14) {
        stream.ReadBytes();
    } else if (call == 15) {
        // The source is a second stream with a size and contents of its own. If filling it raises
        // an error, WriteBytes is not reached and the target stays as it was.
        BigEndianByteArray other(input.ConsumeIntegralInRange(0, 4200));
        other.InitBytesArray(AnyBytes(input), AnyInt(input));
        stream.WriteBytes(other);
    } else {
        CallShared(stream, input, call);
    }
}

void Call(ByteBuf& buffer, FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 19)) {
        case 0: buffer.ReadByte(); break;
        case 1: buffer.ReadShortLE(); break;
        case 2: buffer.ReadInt(); break;
        case 3: buffer.ReadUTF8(); break;
        case 4: buffer.ReadUTF8LE(); break;
        case 5: buffer.GetIntLE(AnyInt(input)); break;
        case 6: buffer.GetShort(AnyInt(input)); break;
        case 7: buffer.SetInt(AnyInt(input), input.ConsumeIntegral<std::int32_t>()); break;
        case 8: {
            const Framework::Bytes bytes = AnyBytes(input);
            buffer.SetBytes(AnyInt(input), bytes, AnyInt(input), AnyInt(input));
            break;
        }
        case 9: buffer.SetIndex(AnyInt(input), AnyInt(input)); break;
        case 10: buffer.SkipBytes(AnyInt(input)); break;
        case 11: buffer.MarkReaderIndex().ResetWriterIndex(); break;
        case 12: buffer.WriteUTF8(input.ConsumeRandomLengthString(400)); break;
        case 13: {
            const Framework::Bytes bytes = AnyBytes(input);
            buffer.WriteBytes(bytes, AnyInt(input), AnyInt(input));
            break;
        }
        case 14: {
            ByteBuf source(AnyBytes(input));
            buffer.WriteBytes(source, AnyInt(input));
            break;
        }
        // Drawn from a bounded range rather than AnyInt, so no request exceeds 8192.
        case 15: buffer.Capacity(input.ConsumeIntegralInRange(-8, 8192)); break;
        // The copy takes the buffer's place, so the calls that follow run on it.
        case 16: buffer = buffer.Copy(); break;
        case 17: buffer.Duplicate().WriteIntLE(input.ConsumeIntegral<std::int32_t>()); break;
        case 18: buffer.Clear(); break;
        default: buffer.Readable(); buffer.GetPrint();
    }
}

template <class Stream>
void Drive(Stream& stream, FuzzedDataProvider& input) {
    // The loop ends because every Call first draws its number, which uses up at least one byte.
    // Catching inside the loop lets the script go on after a refused call, on whatever state that
    // call left; any other exception escapes and stops the fuzzer.
    while (input.remaining_bytes() > 0) {
        try {
            Call(stream, input);
        } catch (const Engine::Error&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The last byte modulo 4 is the kind, and the two bytes before it give the packet's length. Of
    // a 50-byte input 47 bytes then remain, so a length of 47 or more leaves Drive no calls to
    // make.
    const int kind = input.ConsumeIntegralInRange(0, 3);
    const Framework::Bytes packet = AnyBytes(input);
    // Drive handles the errors of its own calls; this catches those from building a stream or
    // loading the packet, after which no call is made.
    try {
        if (kind == 0) {
            ByteArray stream(2048);
            stream.CreateFromSocketBuff(packet);
            Drive(stream, input);
        } else if (kind == 1) {
            // The packet is const, so the stream gets a mutable copy, declared first so that it
            // outlives the stream.
            Framework::Bytes storage = packet;
            ByteArray stream(storage);
            Drive(stream, input);
        } else if (kind == 2) {
            BigEndianByteArray stream(2048);
            stream.CreateFromSocketBuff(packet);
            Drive(stream, input);
        } else {
            ByteBuf buffer(packet);
            Drive(buffer, input);
        }
    } catch (const Engine::Error&) {
    }
    return 0;
}
