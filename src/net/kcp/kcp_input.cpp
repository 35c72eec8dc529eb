// The engine's receiving half. Nothing in a datagram can be trusted.
#include <algorithm>
#include <optional>

#include "net/kcp/kcp.h"
#include "net/kcp/kcp_logger.h"
#include "platform/diagnostics/error.h"

namespace Framework {

namespace {

std::int32_t Signed(Kcp::Serial serial) {
    return static_cast<std::int32_t>(serial);
}

}  // namespace

int Kcp::PeekSize() const {
    if (inOrder_.empty() || inOrder_.size() <= inOrder_.front().frg) return -1;
    int size = 0;
    for (const Segment& segment : inOrder_) {
        size += static_cast<int>(segment.data.size());
        if (segment.frg == 0) return size;
    }
    return -1;
}

int Kcp::Receive(ByteBuf& buffer) {
    if (inOrder_.empty()) return -1;
    const int size = PeekSize();
    if (size < 0) return -2;

    const bool windowWasFull = IsReceiveWindowFull();
    const int start = buffer.WriterIndex();
    buffer.Capacity(start + size);
    for (bool whole = false; !whole; inOrder_.pop_front()) {
        const Segment& segment = inOrder_.front();
        buffer.WriteBytes(segment.data);
        inOrderBytes_ -= std::ssize(segment.data);
        KcpLogger::Trace("KCP_LOG_RECV", "recv sn={}", Signed(segment.sn));
        whole = segment.frg == 0;
    }
    if (buffer.WriterIndex() - start != size) throw Engine::Error("数据异常.");

    AdmitInOrder();
    if (windowWasFull && !IsReceiveWindowFull()) probe_ |= KCP_ASK_TELL;
    return size;
}

int Kcp::Input(ByteBuf& buffer) {
    KcpLogger::Trace("KCP_LOG_INPUT", "[RI] {} bytes {} ReadableBytes", buffer.Capacity(), buffer.ReadableBytes());
    KcpLogger::Log("KCP_LOG_INPUT_DATA", buffer.GetRaw(), KcpLogger::Level::Verbose);
    if (buffer.ReadableBytes() < KCP_OVERHEAD) return kNotOurs;

    const Serial oldestBefore = OldestUnacknowledged();
    std::optional<Serial> latestAck;
    while (buffer.ReadableBytes() >= KCP_OVERHEAD) {
        Segment segment;
        if (const int refusal = ReadSegment(buffer, segment)) return refusal;
        TakeWindow(segment);
        if (segment.cmd == KCP_CMD_ACK) {
            // Only news of a segment's arrival tells of the order of arrivals: a repeated acknowledgement, or one of
            // no segment in flight, would let a peer have the whole window resent early, again and again.
            const bool acknowledged = TakeAck(segment);
            if (acknowledged && (!latestAck || Distance(segment.sn, *latestAck) > 0)) latestAck = segment.sn;
        } else if (segment.cmd == KCP_CMD_PUSH) {
            TakePush(std::move(segment));
        } else if (segment.cmd == KCP_CMD_WASK) {
            probe_ |= KCP_ASK_TELL;
            KcpLogger::Trace("KCP_LOG_IN_PROBE", "input probe");
        } else {
            KcpLogger::Trace("KCP_LOG_IN_WINS", "input wins: {}", segment.wnd);
        }
    }
    if (latestAck) CountOvertaking(*latestAck);
    if (Distance(OldestUnacknowledged(), oldestBefore) > 0) GrowCongestionWindow();
    return 0;
}

int Kcp::ReadSegment(ByteBuf& buffer, Segment& segment) const {
    segment.conv = buffer.ReadInt();
    segment.cmd = buffer.ReadByte();
    if (IsClosingCommand(segment.cmd)) return kOpenError - (segment.cmd - KCP_CMD_OPEN_CONNECTION_ERROR);
    if (segment.conv != conv_) {
        KcpLogger::Trace("KCP_LOG_INPUT_RESULT", "this.conv {}, conv_ {}", conv_, segment.conv);
        return kNotOurs;
    }

    segment.frg = buffer.ReadByte();
    segment.wnd = static_cast<std::uint16_t>(buffer.ReadShort());
    for (Serial* field : {&segment.ts, &segment.sn, &segment.una}) *field = static_cast<Serial>(buffer.ReadInt());
    const int len = buffer.ReadInt();
    if (len < 0 || len > buffer.ReadableBytes()) return kCutData;
    if (segment.cmd < KCP_CMD_PUSH || segment.cmd > KCP_CMD_WINS) return kUnknownCommand;

    const ByteView data = Slice(buffer.Readable(), 0, len);
    segment.data.assign(data.begin(), data.end());
    buffer.SkipBytes(len);
    return 0;
}

void Kcp::TakeWindow(const Segment& segment) {
    remoteWindow_ = segment.wnd;
    while (!inFlight_.empty() && Distance(segment.una, inFlight_.front().sn) > 0) {
        Acknowledged(inFlight_.front());
        inFlight_.pop_front();
    }
}

bool Kcp::IsInFlight(Serial sn) const {
    return Distance(sn, OldestUnacknowledged()) >= 0 && Distance(sn, nextToSend_) < 0;
}

// The segments in flight are in order, so that a datagram full of acknowledgements costs no more than a search in
// them for each.
std::deque<Kcp::Segment>::iterator Kcp::FindInFlight(Serial sn) {
    if (!IsInFlight(sn)) return inFlight_.end();
    const auto found =
        std::ranges::partition_point(inFlight_, [&](const Segment& segment) { return Distance(segment.sn, sn) < 0; });
    return found != inFlight_.end() && found->sn == sn ? found : inFlight_.end();
}

bool Kcp::TakeAck(const Segment& ack) {
    const std::int32_t rtt = Distance(current_, ack.ts);
    if (rtt >= 0) SampleRoundTrip(rtt);
    const auto acknowledged = FindInFlight(ack.sn);
    const bool wasInFlight = acknowledged != inFlight_.end();
    if (wasInFlight) {
        Acknowledged(*acknowledged);
        inFlight_.erase(acknowledged);
    }

    KcpLogger::Trace("KCP_LOG_IN_DATA", "input ack: sn={} current={} ts={} rtt={} rto={}", Signed(ack.sn),
                     Signed(current_), Signed(ack.ts), rtt, rto_);
    // Otherwise a peer's acknowledgements of numbers of its choice would grow the tables without bound.
    if (WasNumbered(ack.sn)) stat_.Download(Signed(ack.sn), rtt, Signed(rto_));
    return wasInFlight;
}

void Kcp::SampleRoundTrip(std::int64_t rtt) {
    if (smoothedRtt_ == 0) {
        smoothedRtt_ = rtt;
        rttVariation_ = rtt / 2;
    } else {
        rttVariation_ = (3 * rttVariation_ + std::abs(rtt - smoothedRtt_)) / 4;
        smoothedRtt_ = std::max<std::int64_t>((7 * smoothedRtt_ + rtt) / 8, 1);
    }
    const std::int64_t estimate = smoothedRtt_ + std::max<std::int64_t>(interval_, 4 * rttVariation_);
    rto_ = static_cast<Serial>(std::min<std::int64_t>(std::max<std::int64_t>(minRto_, estimate), KCP_RTO_MAX));
}

void Kcp::TakePush(Segment push) {
    KcpLogger::Trace("KCP_LOG_IN_DATA", "input psh: sn={} ts={}", Signed(push.sn), Signed(push.ts));
    const std::int32_t ahead = Distance(push.sn, nextToReceive_);
    // A peer has no more unacknowledged than a receive window of segments, so it can resend none that lies further
    // behind: acknowledged, each such number would stay in the statistics for good.
    if (ahead >= receiveWindow_ || ahead < -receiveWindow_) return;
    // A peer whose segments are longer than this side's gets no more room for them than a window of full ones: the
    // surplus goes unacknowledged and comes again. The segment that is due is always taken, so that the window moves.
    if (ahead > 0 && earlyBytes_ + std::ssize(push.data) > MostHeldBytes()) return;
    // An old segment is acknowledged again: it has come because the first acknowledgement was lost.
    pendingAcks_.push_back({push.sn, push.ts});
    if (ahead < 0) return;

    const auto place =
        std::ranges::partition_point(early_, [&](const Segment& s) { return Distance(s.sn, push.sn) < 0; });
    if (place == early_.end() || place->sn != push.sn) {
        earlyBytes_ += std::ssize(push.data);
        early_.insert(place, std::move(push));
    }
    AdmitInOrder();
}

void Kcp::AdmitInOrder() {
    while (!early_.empty() && early_.front().sn == nextToReceive_ && !IsReceiveWindowFull()) {
        earlyBytes_ -= std::ssize(early_.front().data);
        inOrderBytes_ += std::ssize(early_.front().data);
        inOrder_.push_back(std::move(early_.front()));
        early_.pop_front();
        ++nextToReceive_;
    }
}

void Kcp::CountOvertaking(Serial latestAck) {
    if (!IsInFlight(latestAck)) return;
    for (Segment& segment : inFlight_) {
        if (Distance(segment.sn, latestAck) >= 0) break;
        ++segment.fastack;
    }
}

void Kcp::GrowCongestionWindow() {
    if (congestionWindow_ >= remoteWindow_) return;
    const std::int64_t mss = Mss();
    if (congestionWindow_ < slowStartLimit_) {
        ++congestionWindow_;
        congestionBytes_ += mss;
        return;
    }
    congestionBytes_ = std::max(congestionBytes_, mss);
    congestionBytes_ += mss * mss / congestionBytes_ + mss / 16;
    if ((congestionWindow_ + 1) * mss <= congestionBytes_) ++congestionWindow_;
}

}  // namespace Framework
