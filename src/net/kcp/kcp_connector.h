#pragma once

#include <mutex>

#include "net/kcp/kcp_link_thread.h"
#include "net/kcp/kcp_on_udp.h"

namespace Framework {

/// The first byte of a handshake message.
struct KcpConnectCmd {
    static constexpr std::uint8_t KCP_CMD_REQ = 70, KCP_CMD_REQ_ACK = 71, KCP_CMD_REQ_ACK_ACK = 72;
};

/// How far a handshake has come. Every failure is negative; a `Kcp::Refusal` is one too.
struct KcpConnectState {
    static constexpr int IDLE = 0, REQ = 1, REQ_ACK = 2, REQ_ACK_ACK = 3, CONNECTED = 4, ERROR = -10, TIME_OUT = -11;
};

/// One handshake, which obtains a conversation id from the server. It runs on a thread of its own from construction
/// until it has an outcome or is destroyed.
class KcpConnector final : private IKcpListener {
public:
    /// The late datagrams of `finishedConvs`, the conversations of the connections that ended lately, are dropped.
    KcpConnector(int socketType, std::string host, int port, std::vector<std::int32_t> finishedConvs = {});

    /// A `KcpConnectState`. An outcome shows only after the connector has left the UDP handle.
    int GetState() const { return state_; }
    /// The conversation that the server granted, also to a handshake that failed after that; 0 before.
    std::int32_t GetConv() const { return conv_; }
    /// Why a handshake failed, as the system or the peer said: valid once the state is a failure.
    std::string GetReason() const {
        const std::lock_guard lock(reasonMutex_);
        return reason_;
    }
    const std::string& GetHost() const { return host_; }
    int GetPort() const { return port_; }

private:
    void OnReceived(ByteBuf message) override;
    void OnException(const std::exception& error) override { Finish(KcpConnectState::ERROR, error.what()); }
    void OnTimeout() override;

    void Cycle();
    void Finish(int outcome, std::string reason = {});

    std::string host_;
    int port_;
    std::int64_t deadline_;
    std::int32_t conv_ = 0;
    mutable std::mutex reasonMutex_;
    std::string reason_;  ///< Of the first outcome.
    std::atomic<int> state_ = KcpConnectState::IDLE;
    std::atomic<int> outcome_ = KcpConnectState::IDLE;
    KcpOnUdp link_;
    KcpLinkThread thread_{link_, *this};
};

}  // namespace Framework
