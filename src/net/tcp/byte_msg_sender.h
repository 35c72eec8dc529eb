#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "net/messages/byte_msg_packet.h"

namespace Engine {
class TcpSocket;
}

namespace Framework {

struct MsgRoute;

/// Encodes and writes the frames of one TCP connection, in order, on a thread of its own.
///
/// A failed send drops the frames that were taken up with it and leaves the connection to the receiver. If it tore a
/// frame, or if the unsent frames would pass the route's `maxUnsentBytes`, the socket is shut down: the receiver then
/// reports the loss, after the messages that came before it.
class ByteMsgSender {
public:
    /// Starts the thread. The socket must stay open until `Join`.
    ByteMsgSender(Engine::TcpSocket& socket, int socketType, std::shared_ptr<const MsgRoute> route);

    /// Any thread; never waits for the network. False, and the frame is dropped, once the sender has stopped, and for
    /// the frame that passes the bound, with which it stops.
    bool SendMsg(ByteMsgPacket frame);

    /// Drops the queued frames and asks the thread to end; one stuck in a send does once the socket is shut down.
    void Disconnect();
    void Join() { thread_.join(); }

private:
    void Run();
    std::deque<ByteMsgPacket> AwaitBatch();
    void SendBatch(std::deque<ByteMsgPacket> batch);
    void WriteWhole(ByteView bytes);
    void Overflow();

    Engine::TcpSocket& socket_;
    int socketType_;
    std::shared_ptr<const MsgRoute> route_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<ByteMsgPacket> sendQueue_;       ///< Not a vector, which would hold twice the room while it grows.
    std::atomic<std::size_t> unsentBytes_ = 0;  ///< Of the frames that are queued, or taken up and not yet written.
    std::atomic<bool> running_ = true;
    std::thread thread_;
};

}  // namespace Framework
