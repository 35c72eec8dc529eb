#include "net/kcp/kcp_connector.h"

#include <fmt/format.h>

#include "platform/runtime/local.h"
#include "platform/sockets/utc_clock.h"

namespace Framework {

namespace {

constexpr int kTimeLimitMs = 10000;

}  // namespace

KcpConnector::KcpConnector(int socketType, std::string host, int port, std::vector<std::int32_t> finishedConvs)
    : host_(std::move(host)),
      port_(port),
      deadline_(Engine::Local<Engine::UtcClock>().Now() + kTimeLimitMs),
      link_(UdpManager::Instance().GetUdpClient(socketType), kHandshakeConv, *this) {
    link_.IgnoreFinishedConversations(std::move(finishedConvs));
    if (!link_.Connect(host_, port_)) {
        state_ = KcpConnectState::ERROR;
        return;
    }
    link_.Send(ByteBuf(Bytes{KcpConnectCmd::KCP_CMD_REQ}));
    state_ = KcpConnectState::REQ;
    thread_.Start([this] { Cycle(); }, [this] { state_ = outcome_.load(); });
}

void KcpConnector::Cycle() {
    if (state_ == KcpConnectState::REQ_ACK_ACK && link_.WaitSnd() == 0) return Finish(KcpConnectState::CONNECTED);
    if (const int refusal = link_.KcpUpdate()) return Finish(refusal, fmt::format("refused by the peer ({})", refusal));
    if (Engine::Local<Engine::UtcClock>().Now() >= deadline_) OnTimeout();
}

// The first answer counts: each further one would queue another 72, and a server that answered without end would grow
// that queue until the time is up.
void KcpConnector::OnReceived(ByteBuf message) {
    if (state_ != KcpConnectState::REQ || message.ReadByte() != KcpConnectCmd::KCP_CMD_REQ_ACK) return;
    state_ = KcpConnectState::REQ_ACK;
    if (message.ReadableBytes() < static_cast<int>(sizeof conv_))
        return Finish(KcpConnectState::ERROR, "the peer's answer holds no conversation id");

    conv_ = message.ReadInt();
    // The connection would take the handshake's late datagrams, and its acknowledgements, for its own.
    if (conv_ == kHandshakeConv) return Finish(KcpConnectState::ERROR, "the peer granted the handshake's conversation");
    link_.IgnoreConversation(conv_);
    link_.Send(ByteBuf(Bytes{KcpConnectCmd::KCP_CMD_REQ_ACK_ACK}));
    state_ = KcpConnectState::REQ_ACK_ACK;
}

// A refusal of a datagram may be passing, as when the server is still starting, so the handshake goes on until its
// time is up; then the system's report tells a closed port from a silent server.
void KcpConnector::OnTimeout() {
    const std::string report = link_.LastDeliveryReport();
    Finish(KcpConnectState::TIME_OUT, report.empty() ? "timed out" : "timed out; the network reported: " + report);
}

// The first outcome counts.
void KcpConnector::Finish(int outcome, std::string reason) {
    int none = KcpConnectState::IDLE;
    const std::lock_guard lock(reasonMutex_);
    if (outcome_.compare_exchange_strong(none, outcome)) reason_ = std::move(reason);
    thread_.RequestStop();
}

}  // namespace Framework
