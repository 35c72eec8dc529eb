/*
 * Queues frames from the callers' threads and writes them to a TCP socket on a single thread.
 * SendMsg counts a frame in unsentBytes_ and queues it; the thread takes the whole queue at once,
 * encodes each frame just before writing it and then uncounts it. mutex_ guards the queue, but is
 * not held during a write.
 */
#include "net/tcp/byte_msg_sender.h"

#include <utility>

#include "core/device/game_device.h"
#include "net/messages/msg_route.h"
#include "net/tcp/tcp_log.h"
#include "platform/diagnostics/debug.h"
#include "platform/sockets/socket_error.h"
#include "platform/sockets/tcp_socket.h"

namespace Framework {

ByteMsgSender::ByteMsgSender(Engine::TcpSocket& socket, int socketType, std::shared_ptr<const MsgRoute> route)
    : socket_(socket),
      socketType_(socketType),
      route_(std::move(route)),
      thread_([this] { Engine::Guard([&] { Run(); }); }) {}

bool ByteMsgSender::SendMsg(ByteMsgPacket frame) {
    const std::size_t size = frame.QueuedSize();
    const std::lock_guard lock(mutex_);
    if (!running_) return false;
    if (unsentBytes_ + size > route_->maxUnsentBytes) {
        Overflow();
        return false;
    }
    unsentBytes_ += size;
    sendQueue_.push_back(std::move(frame));
    changed_.notify_one();
    return true;
}

// The frames are dropped here, since the thread may be stuck in a write to a server that reads nothing.
void ByteMsgSender::Overflow() {
    CLogger::LogError(fmt::format("{} lost: the messages not yet sent would hold more than {} bytes", socketType_,
                                  route_->maxUnsentBytes.load()));
    running_ = false;
    // unsentBytes_ may keep counting these frames, because SendMsg refuses on running_ before it
    // looks at the count.
    std::exchange(sendQueue_, {});
    changed_.notify_one();
    socket_.Shutdown();
}

void ByteMsgSender::Disconnect() {
    const std::lock_guard lock(mutex_);
    running_ = false;
    std::exchange(sendQueue_, {});
    changed_.notify_one();
}

void ByteMsgSender::Run() {
    while (running_) SendBatch(AwaitBatch());
    LogTcp(socketType_, kLossColor, " sender LostConnect ");
}

std::deque<ByteMsgPacket> ByteMsgSender::AwaitBatch() {
    std::unique_lock lock(mutex_);
    // Both conditions change under mutex_, so a notification cannot slip in between the test and
    // the wait.
    changed_.wait(lock, [this] { return !running_ || !sendQueue_.empty(); });
    return std::exchange(sendQueue_, {});
}

void ByteMsgSender::SendBatch(std::deque<ByteMsgPacket> batch) {
    // What this batch still adds to unsentBytes_. With frames of 100, 200 and 300, a failure in
    // the second leaves 500, which is taken off at the end.
    std::size_t untaken = 0;
    for (const ByteMsgPacket& frame : batch) untaken += frame.QueuedSize();
    try {
        for (ByteMsgPacket& queued : batch) {
            if (!running_) break;
            // Moved into a local, so that each frame's storage is freed after its write and not
            // with the whole batch.
            ByteMsgPacket frame = std::move(queued);
            const std::size_t size = frame.QueuedSize();
            frame.Serialize(route_->ignoreLogCmds);
            WriteWhole(frame.Buffer());
            untaken -= size;
            unsentBytes_ -= size;
        }
    } catch (const std::exception& error) {
        // Once running_ is false, a failed write is part of closing and isn't logged.
        if (running_ && GameDevice::IsRunning()) {
            CLogger::LogError(fmt::format("{} send exception:{}", socketType_, error.what()));
        }
    }
    // What is abandoned is sent no more.
    unsentBytes_ -= untaken;
}

void ByteMsgSender::WriteWhole(ByteView bytes) {
    if (!socket_.IsConnected()) throw Engine::Error("{} cannot send due to connection lost", socketType_);
    std::size_t sent = 0;
    try {
        while (sent < bytes.size()) sent += socket_.Write(bytes.subspan(sent));
    } catch (const Engine::SocketError& error) {
        // With nothing written, the stream still ends at a frame boundary, so the socket is left
        // open.
        if (sent == 0) throw;
        // The server would take the next frame for the rest of this one.
        socket_.Shutdown();
        throw Engine::Error("{} sended_cout not enough：{}/{} ({})", socketType_, sent, bytes.size(), error.what());
    }
}

}  // namespace Framework
