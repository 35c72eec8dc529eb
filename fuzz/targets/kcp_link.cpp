// A link as the client runs it: datagrams of up to 64 KiB arrive from the UDP handle, and the link's cycle feeds them
// to its engine, drops the strays of the connection's other stage, ends on a refusal (at once when the server closes
// this very conversation) and hands whole messages to its owner while the owner has room. In the connection's stage
// the owner is the connection itself, which reads each message as a frame for the scripts; in the handshake's it is
// a stand-in that shuts and opens its room. The connection's link connects its handle, so that the connection's
// engine settings take effect, to the discard port of this host, where nothing answers; the handshake's handle is
// never connected, so what it sends goes nowhere. The cycles run here rather than on a thread of the link's own.
//
// The input is a settings byte (bit 0: the connection's stage, which ignores the handshake's strays; otherwise the
// handshake's, which ignores those of the conversation it was granted), then steps, each an opcode and its operand:
// 0 to 2 a datagram (a 16-bit big-endian length and its bytes), 3 the clock moved on by a 16-bit number of ms, 4 a
// message to send (length and bytes), 5 the frames delivered to the scripts, or the stand-in's room shut or opened,
// and anything else a cycle.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>

#include "net/kcp/kcp_handler.h"
#include "net/kcp/kcp_on_udp.h"
#include "net/kcp/udp_handle.h"
#include "net/messages/imsg_handler.h"
#include "net/messages/msg_route.h"
#include "platform/runtime/local.h"
#include "platform/sockets/utc_clock.h"
#include "support/steps.h"

namespace {

/// The conversation that the server grants, in the seeds and the dictionary.
constexpr std::int32_t kGranted = 0x01020304;

struct Owner final : Framework::IKcpListener {
    void OnReceived(Framework::ByteBuf message) override {
        if (message.ReadableBytes() == 0 || !room) __builtin_trap();  // Only whole messages, and only with room.
        receivedBytes += message.ReadableBytes();
    }
    void OnException(const std::exception&) override {}
    void OnTimeout() override {}
    bool HasRoom() override { return room; }
    bool room = true;
    std::int64_t receivedBytes = 0;
};

/// The scripts' side of the connection's frames.
struct Scripts final : Framework::IMsgHandler {
    void Handle(std::int16_t, int, int, Framework::ByteView data, std::uint8_t, int) override {
        deliveredBytes += static_cast<std::int64_t>(data.size());
    }
    std::int64_t deliveredBytes = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Steps steps(data, size);
    auto& clock = Engine::Local<Engine::UtcClock>();
    std::int64_t now = 1'000'000;
    clock.Set(now);
    const bool connection = steps.Byte() & 1;
    // A few frames wait for the scripts at most, so that the connection runs out of room.
    const auto route = std::make_shared<Framework::MsgRoute>();
    route->msgFilter = std::make_shared<Scripts>();
    route->maxWaitingBytes = 8192;
    Framework::KcpHandler handler(1, kGranted, route);
    Owner owner;
    Framework::KcpOnUdp handshake(std::make_shared<Framework::UdpHandle>(0), Framework::kHandshakeConv, owner);
    handshake.IgnoreConversation(kGranted);
    Framework::KcpOnUdp& link = connection ? handler.Link() : handshake;
    if (connection && !link.Connect("127.0.0.1", 9)) __builtin_trap();  // The loopback address always connects.
    link.Timeout(5000);
    try {
        while (!steps.Done()) {
            switch (steps.Byte() % 8) {
                case 0:
                case 1:
                case 2: link.UdpReceived(steps.Run()); break;
                case 3: clock.Set(now += steps.Number()); break;
                case 4: {
                    const Framework::ByteView message = steps.Run();
                    link.Send(Framework::ByteBuf(Framework::Bytes(message.begin(), message.end())));
                    break;
                }
                case 5:
                    if (connection) handler.Update();
                    owner.room = !owner.room;
                    break;
                default:
                    if (link.KcpUpdate() != 0) return 0;  // The link ends.
            }
        }
        link.KcpUpdate();
    } catch (const std::exception&) {
    }
    link.GetStat();
    return 0;
}
