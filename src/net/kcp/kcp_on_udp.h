#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <vector>

#include "net/kcp/kcp.h"
#include "net/kcp/udp_handle.h"

namespace Framework {

/// The conversation on which a client asks for one of its own.
inline constexpr std::int32_t kHandshakeConv = 0;

/// The owner of a link.
class IKcpListener {
public:
    /// On the link's thread; never with an empty message.
    virtual void OnReceived(ByteBuf message) = 0;
    /// On any thread, so it must not wait for the link's.
    virtual void OnException(const std::exception& error) = 0;
    /// On the link's thread, in every cycle while the link is idle for too long.
    virtual void OnTimeout() = 0;
    /// On the link's thread: whether to take further messages. While it is false they stay in the engine, whose
    /// receive window then closes; that time does not count as idle.
    virtual bool HasRoom() { return true; }

protected:
    ~IKcpListener() = default;
};

/// A link: one KCP engine on a UDP handle, connected once. Datagrams and messages queue up from other threads, and
/// the link's own thread works them off in `KcpUpdate`.
class KcpOnUdp final : public IKcpOutput, public IUdpListener {
public:
    /// Datagrams that arrive while those waiting for the link's thread hold this much, counting the records that hold
    /// them, are dropped, as a full socket buffer would drop them.
    static constexpr std::size_t kMaxWaitingDatagramBytes = 4 * 1024 * 1024;

    KcpOnUdp(std::shared_ptr<UdpHandle> client, std::int32_t conv, IKcpListener& listener);
    ~KcpOnUdp() { RemoveListener(); }

    // Main thread. These are stored, and take effect in `Connect`.
    void NoDelay(int nodelay, int interval, int resend, int nc);
    void WndSize(int sndwnd, int rcvwnd);
    void SetMtu(int mtu) { mtu_ = mtu; }
    /// Takes over the UDP handle. A failure goes to the listener's `OnException` and gives false.
    bool Connect(const std::string& host, int port);

    // Any thread.
    /// Queues a message. One that is empty or needs more than 255 segments is dropped without notice.
    void Send(ByteBuf message);
    /// What the messages cost that are queued, or in the engine and not yet acknowledged: their bytes, and the records
    /// that hold them.
    std::int64_t UnsentBytes() const { return sendListBytes_ + kcp_.WaitSndBytes(); }
    /// Sends a datagram at once and once only, past the engine.
    void RawSend(const ByteBuf& datagram) { client_->Send(datagram.Readable()); }
    /// What the network last said of a datagram to the server, such as "Connection refused"; empty if nothing.
    std::string LastDeliveryReport() const { return client_->LastDeliveryReport(); }
    /// The longest time without a message, counted from the first one on; 0 for no limit. Time in which messages
    /// wait in the engine for the listener's room does not count.
    void Timeout(int milliseconds) { timeout_ = milliseconds; }
    void SetMinRto(int milliseconds) { kcp_.SetMinRto(milliseconds); }
    std::string GetStat() const { return kcp_.GetStat(); }
    double GetStatValue(int statType, int mathType) const { return kcp_.GetStatValue(statType, mathType); }
    /// Leaves the UDP handle, unless another link has taken it over.
    void RemoveListener() { client_->RemoveListener(*this); }
    /// Ends `WaitForWork`.
    void Wake();
    void UdpReceived(ByteView bytes) override;
    /// Goes to the listener's `OnException`: no datagram reaches the link from now on.
    void UdpFailed(const std::exception& error) override { listener_.OnException(error); }

    // The link's thread.
    /// One cycle: 0, or the `Kcp::Refusal` that ends the link. Whole messages reach the listener in either case.
    int KcpUpdate();
    /// Returns at `deadline`, or as soon as a datagram or a message is waiting.
    void WaitForWork(std::chrono::steady_clock::time_point deadline);
    int WaitSnd() const { return kcp_.WaitSnd(); }
    /// Names the conversation of the connection's other stage. Its strays are dropped, where any other foreign
    /// datagram ends the link.
    void IgnoreConversation(std::int32_t conv) { otherStage_ = conv; }
    /// Names the conversations of the connections that ended lately. Their late datagrams, closes too, are dropped: a
    /// server whose close went astray goes on sending them for a while. Before the thread starts.
    void IgnoreFinishedConversations(std::vector<std::int32_t> convs) { finished_ = std::move(convs); }
    /// Once the cycles have ended: hands the listener every whole message left in the engine, room or none. They
    /// have been acknowledged, so the peer counts them as delivered.
    void HandOverRemainingMessages() { HandOverMessages(false); }
    void Output(ByteBuf datagram) override;

private:
    std::vector<ByteBuf> Take(std::vector<ByteBuf>& queue);
    std::vector<ByteBuf> TakeReceived();
    void Queue(std::vector<ByteBuf>& queue, ByteBuf item);
    int InputDatagrams();
    bool IsStray(const ByteBuf& datagram) const;
    /// Whether whole messages are left in the engine because the listener has no room for them, if that is heeded.
    bool HandOverMessages(bool heedRoom = true);

    std::shared_ptr<UdpHandle> client_;
    IKcpListener& listener_;
    Kcp kcp_;

    int nodelay_ = 0, interval_ = Kcp::KCP_INTERVAL, resend_ = 0, nc_ = 0;
    int sndwnd_ = Kcp::KCP_WND_SND, rcvwnd_ = Kcp::KCP_WND_RCV, mtu_ = Kcp::KCP_MTU_DEF;
    std::atomic<int> timeout_ = 0;

    std::mutex mutex_;
    std::condition_variable workArrived_;
    std::vector<ByteBuf> received_;
    std::size_t receivedBytes_ = 0;
    std::vector<ByteBuf> sendList_;
    std::atomic<std::int64_t> sendListBytes_ = 0;
    std::atomic<bool> needUpdate_ = false;

    std::optional<std::int32_t> otherStage_;
    std::vector<std::int32_t> finished_;
    std::optional<Kcp::Serial> nextUpdate_;
    std::optional<std::int64_t> lastTime_;
};

}  // namespace Framework
