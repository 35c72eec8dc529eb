// A KCP engine fed datagrams as a peer sends them, between sends of its own, clock updates and receives: the segment
// reader, the acknowledgement and window rules, reassembly and retransmission.
//
// The input is a settings byte (bit 0: the connection's settings rather than the handshake's), then steps, each an
// opcode and its operand: 0 to 2 a datagram (a 16-bit big-endian length and its bytes), 3 the clock moved on by a
// 16-bit number of ms, 4 a message to send (length and bytes), 5 a flush, and anything else a receive.
#include <algorithm>
#include <cstdint>
#include <exception>

#include "net/bytes/byte_buf.h"
#include "net/kcp/kcp.h"
#include "support/steps.h"

namespace {

/// The conversation that the seeds and the dictionary use.
constexpr std::int32_t kConv = 0x01020304;

struct Discard final : Framework::IKcpOutput {
    void Output(Framework::ByteBuf datagram) override { sentBytes += datagram.ReadableBytes(); }
    std::int64_t sentBytes = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Steps steps(data, size);
    Discard output;
    Framework::Kcp kcp(kConv, output);
    if (steps.Byte() & 1) {
        kcp.NoDelay(1, 10, 2, 1);
        kcp.WndSize(512, 512);
        kcp.SetMinRto(Framework::Kcp::KCP_RTO_NDL);
    }
    std::int64_t now = 0;
    kcp.Update(now);
    try {
        while (!steps.Done()) {
            switch (steps.Byte() % 8) {
                case 0:
                case 1:
                case 2: {
                    // As large as the client's socket takes them, far past the engine's unit.
                    const auto received = steps.Run(0xFFFF);
                    Framework::ByteBuf datagram(Framework::Bytes(received.begin(), received.end()));
                    kcp.Input(datagram);
                    break;
                }
                case 3:
                    now += steps.Number();
                    kcp.Update(now);
                    kcp.Check(now);
                    break;
                case 4: {
                    const auto sent = steps.Run(4000);
                    Framework::ByteBuf message(Framework::Bytes(sent.begin(), sent.end()));
                    kcp.Send(message);
                    break;
                }
                case 5: kcp.Flush(); break;
                default: {
                    Framework::ByteBuf received;
                    kcp.PeekSize();
                    kcp.Receive(received);
                }
            }
        }
    } catch (const std::exception&) {
    }
    kcp.GetStat();
    return 0;
}
