#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "net/messages/byte_msg_packet.h"

namespace Framework {

struct MsgRoute;

/// Carries the received frames of one connection, and then the news of its end, from its thread to the main thread.
class MsgInbox {
public:
    /// An error of the message handler is logged after `errorPrefix`.
    MsgInbox(std::shared_ptr<const MsgRoute> route, int socketType, const char* errorPrefix);

    // The connection's thread.
    void Post(std::vector<ByteMsgPacket> frames);
    void PostEnd();

    // The main thread.
    /// Takes in what has been posted so far.
    void Collect();
    /// Hands the next collected frame to the message handler, with no lock held; false if there is none.
    bool DeliverNext();
    /// Whether the connection has ended and its last frame has been delivered.
    bool IsFinished() const { return endCollected_ && collected_.empty(); }
    /// Drops the collected frames, which ends a delivery in progress.
    void Discard();

private:
    using Batches = std::deque<std::vector<ByteMsgPacket>>;

    std::shared_ptr<const MsgRoute> route_;
    int socketType_;
    const char* errorPrefix_;

    std::mutex mutex_;
    Batches posted_;
    bool endPosted_ = false;

    Batches collected_;
    std::size_t nextInBatch_ = 0;
    bool endCollected_ = false;
};

/// An error's message, with its Lua stack if it has one.
std::string ErrorText(const std::exception& error);

}  // namespace Framework
