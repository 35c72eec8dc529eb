#include "net/messages/msg_route.h"

#include "net/messages/byte_msg_packet.h"
#include "net/messages/imsg_handler.h"

namespace Framework {

void MsgRoute::HandleSocketMsg(const ByteMsgPacket& frame, int socketType) const {
    // A copy, because the handler may replace itself.
    if (const auto handler = msgFilter) {
        handler->Handle(frame.resultCode, frame.extId, frame.cmd, frame.Buffer(), frame.downTag, socketType);
    }
}

}  // namespace Framework
