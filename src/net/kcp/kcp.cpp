// The engine's settings and its sending half. kcp_input.cpp has the receiving half.
#include "net/kcp/kcp.h"

#include <utility>

#include "net/kcp/kcp_logger.h"

namespace Framework {

namespace {

// `frg` is one byte and counts down from the segment count less one, so 255 segments use 254 to 0.
constexpr int kMostSegments = 255;
constexpr int kSmallestMtu = 50;
// Where `sn` starts in an encoded segment: 4 bytes of `conv`, 1 of `cmd`, 1 of `frg`, 2 of `wnd`
// and 4 of `ts`. It must follow any change to `Encode`.
constexpr int kSequenceNumberOffset = 12;
// A flush time further away than this means that the clock has jumped.
constexpr int kClockJump = 10000;

}  // namespace

// Writes a 24-byte header and then the payload. The order of the fields is the wire format, so
// both ends must agree on it.
void Kcp::Segment::Encode(ByteBuf& buffer) const {
    buffer.WriteInt(conv).WriteByte(cmd).WriteByte(frg).WriteShort(static_cast<std::int16_t>(wnd));
    for (const Serial field : {ts, sn, una}) buffer.WriteInt(static_cast<std::int32_t>(field));
    buffer.WriteInt(static_cast<std::int32_t>(data.size())).WriteBytes(data);
}

int Kcp::SetMtu(int mtu) {
    if (mtu < kSmallestMtu) return -1;
    mtu_ = mtu;
    return 0;
}

void Kcp::Interval(int interval) {
    interval_ = std::clamp(interval, 10, 5000);
}

// A negative argument leaves its setting alone. `nc` is inverted: 1 turns congestion control off.
// A `resend` of 0 turns early resending off.
void Kcp::NoDelay(int nodelay, int interval, int resend, int nc) {
    if (nodelay >= 0) {
        noDelay_ = nodelay != 0;
        minRto_ = noDelay_ ? KCP_RTO_NDL : KCP_RTO_MIN;
    }
    if (interval >= 0) Interval(interval);
    if (resend >= 0) fastResend_ = resend;
    if (nc >= 0) congestionControl_ = nc == 0;
}

void Kcp::WndSize(int sndwnd, int rcvwnd) {
    if (sndwnd > 0) sendWindow_ = sndwnd;
    if (rcvwnd > 0) receiveWindow_ = rcvwnd;
}

// Cuts the data into segments of at most `Mss()` bytes. With an `Mss()` of 1376, 3000 bytes make
// 2999 / 1376 + 1 = 3 segments of 1376, 1376 and 248 bytes, with `frg` 2, 1 and 0; the 0 marks the
// end of a message. In stream mode there are no message bounds, so `frg` is 0 throughout.
int Kcp::Send(ByteBuf& buffer) {
    KcpLogger::Log("KCP_LOG_SEND", buffer.GetRaw(), KcpLogger::Level::Verbose);
    if (buffer.ReadableBytes() == 0) return -1;
    if (stream_) TopUpLastSegment(buffer);
    // Topping up may have taken everything; the formula below would still give 1 for 0 bytes and
    // queue an empty segment.
    if (buffer.ReadableBytes() == 0) return 0;

    const int count = (buffer.ReadableBytes() - 1) / Mss() + 1;
    if (count > kMostSegments) return -2;
    for (int following = count - 1; following >= 0; --following) {
        Segment& segment = unsent_.emplace_back();
        // Counts the segment itself besides its payload, so that many tiny messages weigh what
        // they occupy.
        waitSndBytes_ += sizeof(Segment);
        segment.frg = static_cast<std::uint8_t>(stream_ ? 0 : following);
        TakeForSending(buffer, std::min(buffer.ReadableBytes(), Mss()), segment.data);
    }
    return 0;
}

// Only an unsent segment may grow, as one in flight may have arrived at its old length. `room` can
// be negative after the MTU was lowered.
void Kcp::TopUpLastSegment(ByteBuf& buffer) {
    if (unsent_.empty()) return;
    Bytes& data = unsent_.back().data;
    const int room = Mss() - static_cast<int>(data.size());
    if (room > 0) TakeForSending(buffer, std::min(room, buffer.ReadableBytes()), data);
}

void Kcp::TakeForSending(ByteBuf& from, int count, Bytes& to) {
    const ByteView bytes = Slice(from.Readable(), 0, count);
    to.insert(to.end(), bytes.begin(), bytes.end());
    from.SkipBytes(count);
    waitSndBytes_ += count;
}

// Keeps the planned time unless there is none yet or it lies too far off: with 5000 planned, 5030
// keeps 5000, while 16000 starts afresh at 16000.
Kcp::Serial Kcp::NextFlush(Serial current) const {
    const std::int32_t overdue = Distance(current, flushTime_);
    return !updated_ || overdue >= kClockJump || overdue < -kClockJump ? current : flushTime_;
}

void Kcp::Update(std::int64_t current) {
    current_ = static_cast<Serial>(current);
    flushTime_ = NextFlush(current_);
    // Set after `NextFlush`, which reads it, and before `Flush`, which does nothing without it.
    updated_ = true;
    if (Distance(current_, flushTime_) < 0) return;

    const auto interval = static_cast<Serial>(interval_);
    flushTime_ += interval;
    // Missed flushes are not made up for. With an interval of 100, a plan of 1000 and a clock of
    // 1250, 1100 is past as well, so the next flush is at 1350.
    if (Distance(current_, flushTime_) >= 0) flushTime_ = current_ + interval;
    Flush();
}

// Gives the earliest of the next flush, one interval from now and the resend deadlines; one that
// has passed yields `now`.
Kcp::Serial Kcp::Check(std::int64_t current) const {
    const auto now = static_cast<Serial>(current);
    std::int32_t wait = std::min(Distance(NextFlush(now), now), interval_);
    for (const Segment& segment : inFlight_) wait = std::min(wait, Distance(segment.resendts, now));
    return now + static_cast<Serial>(std::max(wait, 0));
}

void Kcp::Flush() {
    if (!updated_) return;
    // The lower bound covers a window that was made smaller than the queue, the upper one the
    // 16-bit field.
    const auto freeWindow =
        IsReceiveWindowFull() ? 0 : std::clamp<std::int64_t>(receiveWindow_ - std::ssize(inOrder_), 0, 0xFFFF);
    const Segment control{.conv = conv_, .wnd = static_cast<std::uint16_t>(freeWindow), .una = nextToReceive_};
    // Control segments stay in `datagram_`, where data can join them; the closing `OutputBuf` in
    // `FlushData` sends what is left.
    FlushControl(control);
    FillSendWindow();
    FlushData(control);
}

void Kcp::FlushControl(Segment control) {
    control.cmd = KCP_CMD_ACK;
    for (const PendingAck& ack : pendingAcks_) {
        control.sn = ack.sn;
        control.ts = ack.ts;
        Append(control, false);
    }
    pendingAcks_.clear();

    // Must run before `probe_` is read, as it may add the request to this very flush.
    ScheduleProbe();
    control.cmd = KCP_CMD_WASK;
    if (probe_ & KCP_ASK_SEND) Append(control, false);
    control.cmd = KCP_CMD_WINS;
    if (probe_ & KCP_ASK_TELL) Append(control, false);
    probe_ = 0;
}

// The news that a closed window has opened can be lost, so ask for it, ever more rarely.
void Kcp::ScheduleProbe() {
    // The first flush with a closed window only starts the wait. Each time it runs out, a request
    // is made and the wait grows by half, say from 7000 to 10500, up to the limit; an open window
    // resets it.
    if (remoteWindow_ > 0) {
        probeWait_ = 0;
    } else if (probeWait_ == 0) {
        probeWait_ = KCP_PROBE_INIT;
        probeTime_ = current_ + probeWait_;
    } else if (Distance(current_, probeTime_) >= 0) {
        probeWait_ = std::min<Serial>(probeWait_ + probeWait_ / 2, KCP_PROBE_LIMIT);
        probeTime_ = current_ + probeWait_;
        probe_ |= KCP_ASK_SEND;
    }
}

void Kcp::FillSendWindow() {
    std::int64_t window = std::min(sendWindow_, remoteWindow_);
    if (congestionControl_) window = std::min(window, congestionWindow_);
    // Numbers in flight are counted from the oldest unacknowledged one. With 10 the oldest, 14
    // next and a window of 5, the distance is 4, so one more segment goes.
    while (!unsent_.empty() && Distance(nextToSend_, OldestUnacknowledged()) < window) {
        Segment& segment = inFlight_.emplace_back(std::move(unsent_.front()));
        unsent_.pop_front();
        segment.conv = conv_;
        segment.cmd = KCP_CMD_PUSH;
        segment.sn = nextToSend_++;
    }
}

void Kcp::FlushData(const Segment& control) {
    bool overtaken = false;
    bool timedOut = false;
    for (Segment& segment : inFlight_) {
        const Transmission transmission = Schedule(segment);
        if (transmission == Transmission::NotDue) continue;
        overtaken |= transmission == Transmission::Overtaken;
        timedOut |= transmission == Transmission::TimedOut;
        if (++segment.xmit >= KCP_DEADLINK) deadLink_ = true;
        // Refreshed on each sending, so that a resent segment carries the present time, window and
        // acknowledgement.
        segment.ts = current_;
        segment.wnd = control.wnd;
        segment.una = control.una;
        Append(segment, true);
    }
    OutputBuf(true);

    if (overtaken) {
        // With 40 numbers in flight and `fastResend_` 2, the limit becomes 20 and the window 22. A
        // timeout in the same flush comes after this and has the last word, with a window of 1.
        slowStartLimit_ = std::max(KCP_THRESH_MIN, Distance(nextToSend_, OldestUnacknowledged()) / 2);
        SetCongestionWindow(slowStartLimit_ + fastResend_);
    }
    if (timedOut) slowStartLimit_ = std::max<std::int64_t>(KCP_THRESH_MIN, congestionWindow_ / 2);
    if (timedOut || congestionWindow_ < 1) SetCongestionWindow(1);
}

// Says whether and why a segment is to be sent now and, if it is, sets its next deadline.
Kcp::Transmission Kcp::Schedule(Segment& segment) {
    // A first sending gets an eighth of grace unless `noDelay_` is set: an `rto_` of 200 gives
    // 225.
    if (segment.xmit == 0) {
        segment.rto = rto_;
        segment.resendts = current_ + segment.rto + (noDelay_ ? 0 : rto_ / 8);
        return Transmission::First;
    }
    // Tested before the overtaking rule, so a segment that meets both counts as timed out. The
    // wait grows by a fixed step and does not double: at an `rto_` of 200 it goes 200, 400, 600,
    // or 200, 300, 400 with `noDelay_`.
    if (Distance(current_, segment.resendts) >= 0) {
        segment.rto += noDelay_ ? rto_ / 2 : rto_;
        segment.resendts = current_ + segment.rto;
        return Transmission::TimedOut;
    }
    if (fastResend_ > 0 && segment.fastack >= fastResend_) {
        // Starts the count again, so the next early resend needs as many new overtakings; the wait
        // itself is not raised.
        segment.fastack = 0;
        segment.resendts = current_ + segment.rto;
        return Transmission::Overtaken;
    }
    return Transmission::NotDue;
}

void Kcp::SetCongestionWindow(std::int64_t segments) {
    congestionWindow_ = segments;
    congestionBytes_ = segments * Mss();
}

void Kcp::Append(const Segment& segment, bool isStat) {
    // The sum leaves out this segment's own header, which is why the bound is `Mss()` and not the
    // MTU.
    if (datagram_.ReadableBytes() + std::ssize(segment.data) > Mss()) OutputBuf(isStat);
    // Needed each time, because `OutputBuf` leaves an empty buffer behind.
    datagram_.Capacity(mtu_);
    segment.Encode(datagram_);
}

void Kcp::OutputBuf(bool isStat) {
    if (datagram_.ReadableBytes() == 0) return;
    if (isStat) stat_.Upload(datagram_.GetInt(kSequenceNumberOffset));
    // `datagram_` is already a fresh buffer when `Output` runs, which takes over the old one.
    output_.Output(std::exchange(datagram_, ByteBuf()));
}

}  // namespace Framework
