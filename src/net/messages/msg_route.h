#pragma once

#include <memory>

#include "net/messages/op_code_set.h"

namespace Framework {

class ByteMsgPacket;
class IMsgHandler;

/// What the socket manager shares with its connections: where messages go, how fast, and which are not logged.
/// Worker threads use `ignoreLogCmds` only.
struct MsgRoute {
    void HandleSocketMsg(const ByteMsgPacket& frame, int socketType) const;

    std::shared_ptr<IMsgHandler> msgFilter;
    int throughput = 0;  ///< Messages for each frame and connection.
    OpCodeSet ignoreLogCmds;
};

}  // namespace Framework
