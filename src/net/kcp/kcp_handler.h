#pragma once

#include "net/kcp/kcp_link_thread.h"
#include "net/kcp/kcp_on_udp.h"
#include "net/messages/msg_inbox.h"

namespace Framework {

/// An established KCP connection: carries one frame in each message, on a thread of its own. Called on the main thread.
class KcpHandler final : private IKcpListener {
public:
    /// Keeps the route's throughput as it is now. The late datagrams of `finishedConvs`, the conversations of the
    /// connections that ended lately, are dropped.
    KcpHandler(int socketType, std::int32_t conv, std::shared_ptr<const MsgRoute> route,
               std::vector<std::int32_t> finishedConvs = {});

    /// Starts the connection; false, after a logged error, if the UDP socket could not be connected.
    bool Connect(const std::string& host, int port);
    /// Stops, tells a server that has not closed the connection itself, and drops what has not been delivered.
    void DisConnect();

    bool IsRunning() const { return running_; }
    std::int32_t GetConv() const { return conv_; }
    /// A frame that would take the unsent messages past the route's `maxUnsentBytes` ends the connection instead.
    void SendMsg(ByteMsgPacket frame);
    /// Delivers waiting messages, also after the connection has ended. Keep the handler alive during the call.
    void Update();
    /// Whether the connection ended by itself and its last message has been delivered.
    bool IsFinished() const { return inbox_.IsFinished(); }

    KcpOnUdp& Link() { return link_; }

private:
    void OnReceived(ByteBuf message) override;
    void OnException(const std::exception& error) override;
    void OnTimeout() override { thread_.RequestStop(); }
    bool HasRoom() override { return inbox_.HasRoom(); }

    std::int32_t conv_;
    std::shared_ptr<const MsgRoute> route_;
    int throughput_;
    MsgInbox inbox_;
    std::atomic<bool> running_ = false;
    KcpOnUdp link_;
    KcpLinkThread thread_{link_, *this};
};

}  // namespace Framework
