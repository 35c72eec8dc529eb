#include "net/kcp/kcp_handler.h"

#include "net/kcp/kcp_logger.h"
#include "net/messages/msg_route.h"
#include "platform/diagnostics/debug.h"

namespace Framework {

KcpHandler::KcpHandler(int socketType, std::int32_t conv, std::shared_ptr<const MsgRoute> route,
                       std::vector<std::int32_t> finishedConvs)
    : conv_(conv),
      route_(std::move(route)),
      throughput_(route_->throughput),
      inbox_(route_, socketType, "ProcessReceiveQueue error: "),
      link_(UdpManager::Instance().GetUdpClient(socketType), conv, *this) {
    // A battle wants low latency more than it wants to be fair to other traffic.
    link_.NoDelay(1, 10, 2, 1);
    link_.WndSize(512, 512);
    link_.IgnoreConversation(kHandshakeConv);
    link_.IgnoreFinishedConversations(std::move(finishedConvs));
}

bool KcpHandler::Connect(const std::string& host, int port) {
    if (!link_.Connect(host, port)) return false;
    running_ = true;
    thread_.Start(
        [this] {
            if (link_.KcpUpdate() < 0) thread_.RequestStop();
        },
        [this] {
            // Also past the bound: the engine held them until now.
            Engine::Guard([&] { link_.HandOverRemainingMessages(); });
            running_ = false;
            inbox_.PostEnd();
        });
    return true;
}

void KcpHandler::DisConnect() {
    const bool wasRunning = running_;
    thread_.Stop();
    inbox_.Discard();
    if (!wasRunning) return;

    ByteBuf close(Kcp::KCP_OVERHEAD);
    Kcp::Segment{.conv = conv_, .cmd = Kcp::KCP_CMD_CLOSE_CONNECTION}.Encode(close);
    link_.RawSend(close);
    KcpLogger::Log("KcpHandler.DisConnect", "", KcpLogger::Level::Info);
}

void KcpHandler::SendMsg(ByteMsgPacket frame) {
    const std::size_t most = route_->maxUnsentBytes;
    if (static_cast<std::size_t>(link_.UnsentBytes()) + frame.QueuedSize() > most) {
        // Not running from now on, so that no more is queued; the thread's end then reports the loss.
        running_ = false;
        thread_.RequestStop();
        return KcpLogger::LogError(
            fmt::format("KcpHandler.SendMsg: lost, the messages not yet acknowledged would hold "
                        "more than {} bytes",
                        most));
    }
    frame.Serialize(route_->ignoreLogCmds);
    link_.Send(ByteBuf(Bytes(frame.Buffer().begin(), frame.Buffer().end())));
}

void KcpHandler::Update() {
    inbox_.Collect();
    int delivered = 0;
    while ((throughput_ <= 0 || delivered < throughput_) && inbox_.DeliverNext()) ++delivered;
}

void KcpHandler::OnReceived(ByteBuf message) {
    KcpLogger::Log("KcpClient.OnReceived", message.Readable(), KcpLogger::Level::Verbose);
    if (message.ReadableBytes() < ByteMsgPacket::RECEIVE_HEADER_SIZE) return;

    // The message's own length bounds the body: the size field is not looked at.
    ByteMsgPacket frame;
    frame.parseHead(message.Readable());
    frame.SetBuffer(message.Readable().subspan(ByteMsgPacket::RECEIVE_HEADER_SIZE), message.Storage());
    inbox_.Post({frame});
}

void KcpHandler::OnException(const std::exception& error) {
    thread_.RequestStop();
    KcpLogger::LogError("KcpClient.OnException: " + ErrorText(error));
}

}  // namespace Framework
