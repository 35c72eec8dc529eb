#pragma once

#include <atomic>
#include <deque>

#include "net/bytes/byte_buf.h"
#include "net/kcp/kcp_statistics.h"

namespace Framework {

/// Takes the datagrams that an engine wants sent.
class IKcpOutput {
public:
    virtual void Output(ByteBuf datagram) = 0;

protected:
    ~IKcpOutput() = default;
};

/// Reliable, ordered messages over datagrams, for one conversation; docs/wire-protocols.md has the rules.
/// It does no I/O and reads no clock. One thread drives it; any may call `SetMinRto` and read the statistics.
class Kcp {
public:
    static constexpr int KCP_RTO_NDL = 30, KCP_RTO_MIN = 100, KCP_RTO_DEF = 200, KCP_RTO_MAX = 60000;
    static constexpr int KCP_CMD_OPEN_CONNECTION_ERROR = 73, KCP_CMD_CONNECTION_BROKEN = 74;
    static constexpr int KCP_CMD_CLOSE_CONNECTION = 75;
    static constexpr int KCP_CMD_PUSH = 81, KCP_CMD_ACK = 82, KCP_CMD_WASK = 83, KCP_CMD_WINS = 84;
    static constexpr int KCP_WND_SND = 32, KCP_WND_RCV = 32, KCP_THRESH_INIT = 2, KCP_THRESH_MIN = 2;
    static constexpr int KCP_MTU_DEF = 1400, KCP_OVERHEAD = 24, KCP_INTERVAL = 100, KCP_DEADLINK = 10;
    static constexpr int KCP_PROBE_INIT = 7000, KCP_PROBE_LIMIT = 120000, KCP_ASK_SEND = 1, KCP_ASK_TELL = 2;

    /// Why `Input` refused a datagram.
    enum Refusal {
        kNotOurs = -1,  ///< Shorter than a header, or of another conversation.
        kCutData = -2,
        kUnknownCommand = -3,
        kOpenError = -4,
        kBroken = -5,
        kClosed = -6,
        /// Not a datagram's: a message longer than the receive window, which can never be taken.
        kMessageTooLong = -7,
    };

    /// A time in ms or a sequence number. Both wrap, so compare them with `Distance` only.
    using Serial = std::uint32_t;
    static constexpr std::int32_t Distance(Serial later, Serial earlier) {
        return static_cast<std::int32_t>(later - earlier);
    }

    static constexpr bool IsClosingCommand(int cmd) {
        return cmd >= KCP_CMD_OPEN_CONNECTION_ERROR && cmd <= KCP_CMD_CLOSE_CONNECTION;
    }

    struct Segment {
        /// Appends the header and the data.
        void Encode(ByteBuf& buffer) const;

        std::int32_t conv = 0;
        std::uint8_t cmd = 0;
        std::uint8_t frg = 0;  ///< How many segments of the message follow.
        std::uint16_t wnd = 0;
        Serial ts = 0, sn = 0, una = 0;
        Bytes data;

        // The sender's own records.
        Serial resendts = 0, rto = 0;
        int fastack = 0;  ///< How often later segments were acknowledged first.
        int xmit = 0;
    };

    Kcp(std::int32_t conv, IKcpOutput& output) : conv_(conv), output_(output) {}

    /// Queues and consumes the readable bytes: 0; -1 if there are none; -2 if they need more than 255 segments.
    int Send(ByteBuf& buffer);
    /// The length of the next whole message, which may be 0; -1 if there is none.
    int PeekSize() const;
    /// Appends the next message and returns its length; -1 if nothing has arrived, -2 if only a part.
    int Receive(ByteBuf& buffer);
    /// Whether the segments in order fill the receive window and hold no whole message: the message that they begin
    /// can never be completed, since no more segments are taken until it is received.
    bool IsStalled() const { return IsReceiveWindowFull() && PeekSize() < 0; }
    /// Takes in a datagram: 0, or a `Refusal` after the segments before the refused one have had their effect.
    /// After a closing command the reader stands just behind that command's byte.
    int Input(ByteBuf& buffer);

    /// Sets the clock, of which the low 32 bits count, and flushes when that is due.
    void Update(std::int64_t current);
    /// When `Update` is needed next.
    Serial Check(std::int64_t current) const;
    /// Sends acknowledgements, probes and due segments; nothing before the first `Update`.
    void Flush();

    /// -1, and no change, below 50.
    int SetMtu(int mtu);
    void Interval(int interval);
    /// A negative argument leaves its setting alone.
    void NoDelay(int nodelay, int interval, int resend, int nc);
    /// So does an argument of 0 or less.
    void WndSize(int sndwnd, int rcvwnd);
    void SetMinRto(int min) { minRto_ = min; }
    void SetConv(std::int32_t conv) { conv_ = conv; }
    /// In stream mode messages run together and fill their segments.
    void SetStream(bool stream) { stream_ = stream; }

    std::int32_t GetConv() const { return conv_; }
    bool IsStream() const { return stream_; }
    /// The segments that are not acknowledged yet.
    int WaitSnd() const { return static_cast<int>(inFlight_.size() + unsent_.size()); }
    /// What those segments cost: themselves as well as their data; any thread.
    std::int64_t WaitSndBytes() const { return waitSndBytes_; }
    /// Whether some segment has had to be sent `KCP_DEADLINK` times. The engine goes on all the same.
    bool IsDeadLink() const { return deadLink_; }
    std::string GetStat() const { return stat_.GetSerial(); }
    double GetStatValue(int statType, int mathType) const { return stat_.GetValue(statType, mathType); }

private:
    enum class Transmission { NotDue, First, TimedOut, Overtaken };

    struct PendingAck {
        Serial sn, ts;
    };

    int Mss() const { return mtu_ - KCP_OVERHEAD; }
    /// What a window of full segments holds: the most that the segments in order may hold, and those ahead of them.
    std::int64_t MostHeldBytes() const { return std::int64_t{receiveWindow_} * Mss(); }
    bool IsReceiveWindowFull() const {
        return std::ssize(inOrder_) >= receiveWindow_ || inOrderBytes_ >= MostHeldBytes();
    }
    Serial OldestUnacknowledged() const { return inFlight_.empty() ? nextToSend_ : inFlight_.front().sn; }
    bool IsInFlight(Serial sn) const;
    /// Whether a segment of this number has been sent. Numbers count from 0 and would wrap after 2^32 segments.
    bool WasNumbered(Serial sn) const { return sn < nextToSend_; }

    void TopUpLastSegment(ByteBuf& buffer);
    void TakeForSending(ByteBuf& from, int count, Bytes& to);
    void Acknowledged(const Segment& segment) {
        waitSndBytes_ -= std::int64_t{sizeof(Segment)} + std::ssize(segment.data);
    }

    int ReadSegment(ByteBuf& buffer, Segment& segment) const;
    void TakeWindow(const Segment& segment);
    std::deque<Segment>::iterator FindInFlight(Serial sn);
    /// Whether it acknowledged a segment in flight.
    bool TakeAck(const Segment& ack);
    void TakePush(Segment push);
    void AdmitInOrder();
    void SampleRoundTrip(std::int64_t rtt);
    void CountOvertaking(Serial latestAck);
    void GrowCongestionWindow();

    Serial NextFlush(Serial current) const;
    void FlushControl(Segment control);
    void ScheduleProbe();
    void FillSendWindow();
    void FlushData(const Segment& control);
    Transmission Schedule(Segment& segment);
    void SetCongestionWindow(std::int64_t segments);
    void Append(const Segment& segment, bool isStat);
    void OutputBuf(bool isStat);

    std::int32_t conv_;
    IKcpOutput& output_;
    KcpStatistics stat_;

    int mtu_ = KCP_MTU_DEF;
    int interval_ = KCP_INTERVAL;
    int sendWindow_ = KCP_WND_SND;
    int receiveWindow_ = KCP_WND_RCV;
    int fastResend_ = 0;
    std::atomic<int> minRto_ = KCP_RTO_MIN;
    bool noDelay_ = false;
    bool congestionControl_ = true;
    bool stream_ = false;

    bool updated_ = false;
    Serial current_ = 0;
    Serial flushTime_ = 0;
    ByteBuf datagram_;

    std::deque<Segment> unsent_;
    std::deque<Segment> inFlight_;
    Serial nextToSend_ = 0;
    bool deadLink_ = false;
    std::atomic<std::int64_t> waitSndBytes_ = 0;

    std::deque<Segment> early_;  ///< Received ahead of their turn, sorted.
    std::deque<Segment> inOrder_;
    std::int64_t earlyBytes_ = 0, inOrderBytes_ = 0;  ///< Of their data.
    std::vector<PendingAck> pendingAcks_;
    Serial nextToReceive_ = 0;

    // 64 bits wide, since the peer chooses the time stamps and the window that they are made of.
    std::int64_t smoothedRtt_ = 0;
    std::int64_t rttVariation_ = 0;
    std::int64_t congestionWindow_ = 0;  ///< In segments.
    std::int64_t congestionBytes_ = 0;   ///< The same window in bytes, in which it grows by less than a segment.
    std::int64_t slowStartLimit_ = KCP_THRESH_INIT;
    Serial rto_ = KCP_RTO_DEF;

    int remoteWindow_ = KCP_WND_RCV;
    int probe_ = 0;  ///< KCP_ASK_ bits.
    Serial probeWait_ = 0;
    Serial probeTime_ = 0;
};

}  // namespace Framework
