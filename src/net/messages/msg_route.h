#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "net/messages/op_code_set.h"

namespace Framework {

class ByteMsgPacket;
class IMsgHandler;

/// What the socket manager shares with its connections: where messages go, how fast, which are not logged, and how
/// much a connection may hold. Worker threads use `ignoreLogCmds` and the two bounds only.
struct MsgRoute {
    static constexpr std::size_t kMaxWaitingBytes = 16 * 1024 * 1024;
    static constexpr std::size_t kMaxUnsentBytes = 16 * 1024 * 1024;

    void HandleSocketMsg(const ByteMsgPacket& frame, int socketType) const;

    std::shared_ptr<IMsgHandler> msgFilter;
    int throughput = 0;  ///< Messages for each frame and connection.
    OpCodeSet ignoreLogCmds;
    /// A connection takes no more once its received messages that wait for the scripts hold more than this, until
    /// they hold half of it.
    std::atomic<std::size_t> maxWaitingBytes = kMaxWaitingBytes;
    /// A connection whose messages that are not yet sent, or over KCP not yet acknowledged, would hold more than this
    /// is lost.
    std::atomic<std::size_t> maxUnsentBytes = kMaxUnsentBytes;
};

}  // namespace Framework
