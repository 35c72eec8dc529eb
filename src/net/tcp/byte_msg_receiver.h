#pragma once

#include <atomic>
#include <thread>

#include "net/messages/msg_inbox.h"
#include "net/tcp/stream_reader.h"

namespace Framework {

/// Reads the frames of one TCP connection on a thread of its own, and delivers them on the main thread.
class ByteMsgReceiver {
public:
    /// Starts the thread. The socket must stay open until `Join`.
    ByteMsgReceiver(Engine::TcpSocket& socket, int socketType, int version, std::shared_ptr<const MsgRoute> route);

    /// Delivers up to the route's throughput of waiting messages, and at least one. Returns true, after the last
    /// of them, when the connection has been lost. Keep the receiver alive during the call.
    bool Update();

    /// Drops what has not been delivered and asks the thread to end, which it does once the socket is shut down.
    void Disconnect();
    void Join() { thread_.join(); }

private:
    void Run();
    bool ReadFrame();
    ByteView ReadHeader();
    void ReadBody(ByteMsgPacket& frame, std::size_t length);
    void ReadOwnBody(ByteMsgPacket& frame, std::size_t length);
    std::size_t Fill(std::size_t wanted);
    /// Posts the frames parsed so far and waits until the inbox has room, for `bytes` more too; raises once the client
    /// has closed.
    void AwaitRoom(std::size_t bytes = 0);
    void ThrowIfClosed() const;
    void PostFrames();

    int socketType_;
    int version_;
    std::shared_ptr<const MsgRoute> route_;
    MsgInbox inbox_;
    StreamReader reader_;
    std::vector<ByteMsgPacket> frames_;  ///< Parsed and not yet posted,
    std::size_t unpostedBytes_ = 0;      ///< and what they count against the bound.
    std::atomic<bool> running_ = true;
    std::thread thread_;
};

}  // namespace Framework
