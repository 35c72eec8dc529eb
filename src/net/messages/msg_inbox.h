#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "net/messages/byte_msg_packet.h"

namespace Framework {

struct MsgRoute;

/// Carries the received frames of one connection, and then the news of its end, from its thread to the main thread.
/// It counts the bytes of the frames that wait for delivery, against the route's `maxWaitingBytes`.
class MsgInbox {
public:
    /// An error of the message handler is logged after `errorPrefix`.
    MsgInbox(std::shared_ptr<const MsgRoute> route, int socketType, const char* errorPrefix);

    /// What a waiting frame counts against the bound: the frame and the record of its storage as well as its bytes,
    /// since for a short message those cost more than the bytes do.
    static std::size_t WaitingSize(const ByteMsgPacket& frame);

    // The connection's thread.
    void Post(std::vector<ByteMsgPacket> frames);
    void PostEnd();
    /// Whether more may be taken in, `bytes` more too. Once the waiting frames pass the bound, or would with `bytes`,
    /// it is false, and it stays false until deliveries have made room for half the bound, and for `bytes`, so that
    /// the connection takes in long stretches. Each such hold is logged once. `bytes` beyond the bound have room once
    /// nothing waits.
    bool HasRoom(std::size_t bytes = 0);
    /// Returns once `HasRoom(bytes)`, waiting for deliveries if need be, or once the frames have been discarded.
    void AwaitRoom(std::size_t bytes = 0);
    /// Whether frames that count `bytes` (see WaitingSize) may join those waiting within the bound.
    bool Fits(std::size_t bytes) const;

    // The main thread.
    /// Takes in what has been posted so far.
    void Collect();
    /// Hands the next collected frame to the message handler, with no lock held; false if there is none.
    bool DeliverNext();
    /// Whether the connection has ended and its last frame has been delivered.
    bool IsFinished() const { return endCollected_ && collected_.empty(); }
    /// Drops the frames, which ends a delivery in progress, and ends every wait for room.
    void Discard();

private:
    bool Admits(std::size_t bytes) const;
    bool HasRoomToResume() const;
    void MadeRoom();

    std::shared_ptr<const MsgRoute> route_;
    int socketType_;
    const char* errorPrefix_;

    std::mutex mutex_;
    std::condition_variable roomMade_;
    std::deque<ByteMsgPacket> posted_;  ///< Frame by frame, so that a short one costs no batch of its own.
    bool endPosted_ = false;
    bool discarded_ = false;
    std::atomic<std::size_t> waitingBytes_ = 0;
    std::atomic<bool> awaitingRoom_ = false;
    bool holding_ = false;  ///< The connection's thread's own.

    std::deque<ByteMsgPacket> collected_;
    bool endCollected_ = false;
};

/// An error's message, with its Lua stack if it has one.
std::string ErrorText(const std::exception& error);

}  // namespace Framework
