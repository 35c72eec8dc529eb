#include "net/kcp/kcp_on_udp.h"

#include <utility>

#include "net/kcp/kcp_logger.h"
#include "platform/runtime/local.h"
#include "platform/sockets/utc_clock.h"

namespace Framework {

namespace {

// A segment begins with its conversation and its command.
constexpr int kCommandOffset = 4;

std::int64_t Now() {
    return Engine::Local<Engine::UtcClock>().Now();
}

// What a queued datagram or message costs: its bytes, and the buffer and storage records that hold them.
std::int64_t QueuedSize(std::size_t bytes) {
    return static_cast<std::int64_t>(sizeof(ByteBuf) + sizeof(Bytes) + bytes);
}

}  // namespace

KcpOnUdp::KcpOnUdp(std::shared_ptr<UdpHandle> client, std::int32_t conv, IKcpListener& listener)
    : client_(std::move(client)), listener_(listener), kcp_(conv, *this) {}

void KcpOnUdp::NoDelay(int nodelay, int interval, int resend, int nc) {
    nodelay_ = nodelay;
    interval_ = interval;
    resend_ = resend;
    nc_ = nc;
}

void KcpOnUdp::WndSize(int sndwnd, int rcvwnd) {
    sndwnd_ = sndwnd;
    rcvwnd_ = rcvwnd;
}

bool KcpOnUdp::Connect(const std::string& host, int port) {
    kcp_.NoDelay(nodelay_, interval_, resend_, nc_);
    kcp_.WndSize(sndwnd_, rcvwnd_);
    kcp_.SetMtu(mtu_);
    try {
        client_->Connect(host, port);
        // The listener before the start, so that an error which ends the receiving meanwhile reaches this link.
        client_->SetListener(*this);
        client_->Start();
        return true;
    } catch (const std::exception& error) {
        listener_.OnException(error);
        return false;
    }
}

void KcpOnUdp::Send(ByteBuf message) {
    sendListBytes_ += QueuedSize(message.Readable().size());
    Queue(sendList_, std::move(message));
}

void KcpOnUdp::UdpReceived(ByteView bytes) {
    try {
        KcpLogger::Log("KcpOnUdp.UdpReceived", bytes, KcpLogger::Level::Verbose);
        {
            const std::lock_guard lock(mutex_);
            const auto size = static_cast<std::size_t>(QueuedSize(bytes.size()));
            if (receivedBytes_ + size > kMaxWaitingDatagramBytes) return;
            receivedBytes_ += size;
            received_.emplace_back(Bytes(bytes.begin(), bytes.end()));
        }
        Wake();
    } catch (const std::exception& error) {
        listener_.OnException(error);
    }
}

void KcpOnUdp::Queue(std::vector<ByteBuf>& queue, ByteBuf item) {
    {
        const std::lock_guard lock(mutex_);
        queue.push_back(std::move(item));
    }
    Wake();
}

std::vector<ByteBuf> KcpOnUdp::Take(std::vector<ByteBuf>& queue) {
    const std::lock_guard lock(mutex_);
    return std::exchange(queue, {});
}

std::vector<ByteBuf> KcpOnUdp::TakeReceived() {
    const std::lock_guard lock(mutex_);
    receivedBytes_ = 0;
    return std::exchange(received_, {});
}

void KcpOnUdp::Wake() {
    const std::lock_guard lock(mutex_);
    needUpdate_ = true;
    workArrived_.notify_one();
}

void KcpOnUdp::WaitForWork(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    workArrived_.wait_until(lock, deadline, [this] { return needUpdate_.load(); });
}

int KcpOnUdp::KcpUpdate() {
    // Cleared first, so that what arrives during this cycle starts the next one at once.
    const bool hadWork = needUpdate_.exchange(false);
    if (const int refusal = InputDatagrams()) return refusal;
    // Also here, for the messages that waited for room.
    const bool heldBack = HandOverMessages();
    if (kcp_.IsStalled()) {
        KcpLogger::LogError("KcpOnUdp: the peer sent a message longer than the receive window holds; the link ends");
        return Kcp::kMessageTooLong;
    }
    for (ByteBuf& message : Take(sendList_)) {
        const std::int64_t bytes = QueuedSize(message.Readable().size());
        kcp_.Send(message);
        sendListBytes_ -= bytes;
    }

    const std::int64_t now = Now();
    if (hadWork || !nextUpdate_ || Kcp::Distance(static_cast<Kcp::Serial>(now), *nextUpdate_) >= 0) {
        kcp_.Update(now);
        nextUpdate_ = kcp_.Check(now);
    }
    // While messages wait for room, the peer is silent because this side holds it back: that is no idleness.
    const int timeout = timeout_;
    if (timeout > 0 && !heldBack && lastTime_ && now - *lastTime_ > timeout) listener_.OnTimeout();
    return 0;
}

// A refusal is forgiven if an accepted datagram follows it, unless it was the server closing this very conversation.
int KcpOnUdp::InputDatagrams() {
    int result = 0;
    int close = 0;
    for (ByteBuf& datagram : TakeReceived()) {
        if (IsStray(datagram)) {
            KcpLogger::Trace("KcpOnUdp.Stray", "dropped, of conversation {}", datagram.GetInt(0));
            continue;
        }
        result = kcp_.Input(datagram);
        KcpLogger::Trace("KCP_LOG_INPUT_RESULT", "{}", result);
        if (result <= Kcp::kOpenError) {
            const int segmentStart = datagram.ReaderIndex() - 1 - kCommandOffset;
            if (datagram.GetInt(segmentStart) == kcp_.GetConv()) close = result;
        }
        // After each datagram, since a message may name the conversation of the one behind it.
        HandOverMessages();
    }
    return close != 0 ? close : result;
}

// A close of the other stage's conversation concerns this connection, where one of the finished connection does not.
bool KcpOnUdp::IsStray(const ByteBuf& datagram) const {
    if (datagram.ReadableBytes() < Kcp::KCP_OVERHEAD) return false;
    const std::int32_t conv = datagram.GetInt(0);
    if (conv == kcp_.GetConv()) return false;
    if (conv == otherStage_) return !Kcp::IsClosingCommand(datagram.GetByte(kCommandOffset));
    return std::ranges::find(finished_, conv) != finished_.end();
}

bool KcpOnUdp::HandOverMessages(bool heedRoom) {
    for (int size = kcp_.PeekSize(); size >= 0; size = kcp_.PeekSize()) {
        if (heedRoom && !listener_.HasRoom()) return true;
        ByteBuf message(size);
        if (kcp_.Receive(message) == 0) continue;
        lastTime_ = Now();
        listener_.OnReceived(std::move(message));
    }
    return false;
}

void KcpOnUdp::Output(ByteBuf datagram) {
    KcpLogger::Trace("KCP_LOG_OUTPUT", "[RO] {} bytes", datagram.Capacity());
    KcpLogger::Log("KCP_LOG_OUTPUT_DATA", datagram.Readable(), KcpLogger::Level::Verbose);
    RawSend(datagram);
}

}  // namespace Framework
