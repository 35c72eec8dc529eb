/*
 * Runs a UDP peer that exchanges KCP segments with a client. Its thread receives datagrams, sorts
 * their segments into the state of each conversation, reassembles and answers messages, and
 * repeats whatever is unacknowledged. Other threads queue messages or copy out results under the
 * same mutex. The private steps below Run expect that mutex to be held already.
 */
#include "support/kcp_peer.h"

namespace Testing {

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kSegmentSize = 1300;
constexpr int kWindow = 64;
constexpr auto kRepeatAfter = 80ms;

}  // namespace

// The header takes 24 bytes, the least that Decode accepts as a segment. A set `len` replaces only
// the length field, not the data.
std::string WireSegment::Encode() const {
    return BigEndian(conv, 4) + BigEndian(cmd, 1) + BigEndian(frg, 1) + BigEndian(wnd, 2) + BigEndian(ts, 4) +
           BigEndian(sn, 4) + BigEndian(una, 4) + BigEndian(len.value_or(data.size()), 4) + data;
}

std::vector<WireSegment> WireSegment::Decode(std::string_view datagram) {
    const auto take = [&](std::size_t count) {
        // Clamped to what is left, so a length beyond the end of the datagram gives shorter data
        // instead of an exception.
        const std::string_view bytes = datagram.substr(0, count);
        datagram.remove_prefix(bytes.size());
        return bytes;
    };
    const auto number = [&](std::size_t width) { return FromBigEndian(take(width)); };
    std::vector<WireSegment> segments;
    while (datagram.size() >= 24) {
        // Braces evaluate their items from left to right, which keeps these reads in the order of
        // the wire.
        segments.push_back({number(4), number(1), number(1), number(2), number(4), number(4), number(4)});
        segments.back().data = take(number(4));
    }
    return segments;
}

// `thread_` is declared last, so every member that Run uses exists before the thread starts.
KcpPeer::KcpPeer(Options options) : options_(std::move(options)), thread_([this] { Run(); }) {}

KcpPeer::~KcpPeer() {
    stopped_ = true;
    thread_.join();
}

void KcpPeer::Run() {
    while (!stopped_) {
        // Waits before taking the lock, so that callers are not held up by an idle socket.
        const auto datagram = socket_.Receive(10ms);
        const std::lock_guard lock(mutex_);
        if (datagram) {
            clientPort_ = datagram->fromPort;
            for (const WireSegment& segment : WireSegment::Decode(datagram->bytes)) {
                if (segment.cmd != WireSegment::kClose) {
                    Take(segment);
                    continue;
                }
                // Keeps the whole datagram, once for each close segment in it. Segments that
                // follow the close start new conversations.
                closes_.push_back(datagram->bytes);
                conversations_.clear();
            }
        }
        SendWhatIsDue();
    }
}

void KcpPeer::Take(const WireSegment& segment) {
    Conversation& state = conversations_[segment.conv];
    // `una` confirms everything below it: 3 removes 0, 1 and 2.
    state.unacknowledged.erase(state.unacknowledged.begin(), state.unacknowledged.lower_bound(segment.una));
    if (segment.cmd == WireSegment::kAck) state.unacknowledged.erase(segment.sn);
    if (segment.cmd != WireSegment::kPush) return;
    if (segment.conv == kConv && options_.closedWindow) {
        // The push is dropped and `una` stays put, so the client still counts it as undelivered.
        const WireSegment shut{.conv = kConv, .cmd = WireSegment::kWindow, .wnd = 0, .una = state.nextToReceive};
        return SendRaw(shut.Encode());
    }

    // An old segment is not stored again, but is still acknowledged below, because the earlier
    // acknowledgement may have been lost.
    if (segment.sn >= state.nextToReceive) state.early[segment.sn] = segment;
    // Drains the unbroken run. If 1 arrives before 0 it waits in `early`; once 0 comes, both are
    // taken. A missing number gives an empty node, which ends the loop.
    while (const auto next = state.early.extract(state.nextToReceive)) {
        ++state.nextToReceive;
        state.partial += next.mapped().data;
        // `frg` counts the fragments still to come, so 0 completes a message.
        if (next.mapped().frg != 0) continue;
        state.messages.push_back(std::move(state.partial));
        state.partial.clear();
        Answer(segment.conv, state.messages.back());
    }
    const WireSegment ack{
        .conv = segment.conv, .cmd = WireSegment::kAck, .ts = segment.ts, .sn = segment.sn, .una = state.nextToReceive};
    SendRaw(ack.Encode());
}

void KcpPeer::Answer(std::uint32_t conv, const std::string& message) {
    if (conv == 0 && message == "\x46") Queue(0, options_.grant);
    if (conv != kConv || !options_.echo) return;
    // An echoed client frame must have at least 13 bytes: the id is at 8, the command at 10 and
    // the payload from 13.
    Queue(conv, ServerFrame(FromBigEndian(message.substr(8, 2)), message.at(10), message.substr(13)));
}

void KcpPeer::Queue(std::uint32_t conv, std::string_view message) {
    Conversation& state = conversations_[conv];
    // Runs at least once, so an empty message still becomes one segment. 3000 bytes become 1300,
    // 1300 and 400, with `frg` 2, 1 and 0.
    do {
        WireSegment segment{
            .conv = conv, .sn = state.nextToSend++, .data = std::string(message.substr(0, kSegmentSize))};
        message.remove_prefix(segment.data.size());
        segment.frg = (message.size() + kSegmentSize - 1) / kSegmentSize;
        // The zero due time has already passed, so the next SendWhatIsDue sends the segment at
        // once.
        state.unacknowledged[segment.sn] = {segment, {}};
    } while (!message.empty());
}

void KcpPeer::SendWhatIsDue() {
    const auto now = std::chrono::steady_clock::now();
    for (auto& [conv, state] : conversations_) {
        int room = kWindow;
        for (auto& [sn, outgoing] : state.unacknowledged) {
            // Segments that are not yet due use up room too, so only the 64 lowest unacknowledged
            // numbers are ever in flight.
            if (room-- == 0) break;
            if (outgoing.due > now) continue;
            outgoing.due = now + kRepeatAfter;
            SendRaw(outgoing.segment.Encode());
        }
    }
}

void KcpPeer::Send(std::string_view message) {
    const std::lock_guard lock(mutex_);
    Queue(kConv, message);
    SendWhatIsDue();
}

// Takes no lock, since callers such as Take already hold the mutex. The port is 0 until the
// client's first datagram arrives.
void KcpPeer::SendRaw(std::string_view datagram) {
    socket_.SendTo(clientPort_, datagram);
}

void KcpPeer::Close() {
    const std::lock_guard lock(mutex_);
    SendRaw(WireSegment{.conv = kConv, .cmd = WireSegment::kClose}.Encode());
    conversations_.clear();
}

bool KcpPeer::IsAllAcknowledged() const {
    const std::lock_guard lock(mutex_);
    // Throws if the granted conversation has no state yet, or has lost it through a close.
    return conversations_.at(kConv).unacknowledged.empty();
}

std::vector<std::string> KcpPeer::Messages(std::uint32_t conv) const {
    const std::lock_guard lock(mutex_);
    return conversations_.contains(conv) ? conversations_.at(conv).messages : std::vector<std::string>();
}

std::vector<std::string> KcpPeer::Closes() const {
    const std::lock_guard lock(mutex_);
    return closes_;
}

}  // namespace Testing
