#pragma once

#include "net/connections/isocket_client.h"

namespace Framework {

class KcpConnector;
class KcpHandler;

/// A connection over KCP: first a connector obtains a conversation id, then a handler carries the frames.
/// `Update` reports the outcome of the one and the end of the other.
class KcpClient final : public ISocketClient {
public:
    KcpClient(int socketType, std::shared_ptr<const MsgRoute> route);
    ~KcpClient() override;

    /// A host that is not numeric starts an attempt too, which fails in the next frame.
    bool BeginConnect(const std::string& host, int port) override;
    /// Calls no callback, and lets a handshake go on.
    void DisConnect() override;
    void Close() override;
    bool IsConnected() const override;
    void SendMsg(ByteMsgPacket frame) override;
    void Update() override;

    // These three are stored in the established link, which has applied its settings already.
    void NoDelay(int nodelay, int interval, int resend, int nc) override;
    void SetWndSize(int sndwnd, int rcvwnd) override;
    void SetMtu(int mtu) override;
    /// The connection ends when no message has arrived for this long, counted from its first one on.
    void SetTimeout(int milliseconds) override;
    void SetMinRto(int milliseconds) override;
    std::string GetStat() const override;
    double GetStatValue(int statType, int mathType) const override;

private:
    void UpdateConnector();
    bool TryCreateHandler(const KcpConnector& connector);
    void UpdateHandler();
    /// Drops the handler, whose conversation has then finished.
    std::shared_ptr<KcpHandler> TakeHandler();
    /// Once neither stage is left, the socket type's UDP socket is kept for its local port, but nothing receives.
    void StopReceivingIfIdle();

    /// A server may go on sending on a conversation for this long after its connection ended here.
    static constexpr std::int64_t kLateDatagramsMs = 60'000;
    /// The most conversations that are remembered, as a loop of reconnects could make them many.
    static constexpr std::size_t kMostFinished = 256;

    struct FinishedConversation {
        std::int32_t conv;
        std::int64_t endedAt;
    };
    void NoteFinished(std::int32_t conv);
    /// Those whose late datagrams a new attempt drops: of the connections that ended lately, of the failed handshakes
    /// that had been granted one, and of a connection that is still delivering its last messages.
    std::vector<std::int32_t> FinishedConversations();

    std::vector<FinishedConversation> finished_;
    std::unique_ptr<KcpConnector> kcpConnector_;
    std::shared_ptr<KcpHandler> kcpHandler_;
};

}  // namespace Framework
