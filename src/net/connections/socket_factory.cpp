/*
 * Picks the transport by number alone: types below `BATTLE`, negative ones included, get a TCP
 * client, and 10 and above a KCP client.
 */
#include "net/connections/socket_factory.h"

#include "net/kcp/kcp_client.h"
#include "net/tcp/socket_client.h"

namespace Framework {

std::shared_ptr<ISocketClient> SocketFactory::GetSocketClient(int socketType, std::shared_ptr<const MsgRoute> route) {
    if (socketType < SocketType::BATTLE) return std::make_shared<SocketClient>(socketType, std::move(route));
    return std::make_shared<KcpClient>(socketType, std::move(route));
}

}  // namespace Framework
