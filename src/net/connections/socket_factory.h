#pragma once

#include <memory>

namespace Framework {

class ISocketClient;
struct MsgRoute;

/// The usual socket types. Any other number will do: those below `BATTLE` run over TCP, the others over KCP.
struct SocketType {
    static constexpr int LOGIN = 0, LOGIC = 1, BATTLE = 10;
};

class SocketFactory {
public:
    static std::shared_ptr<ISocketClient> GetSocketClient(int socketType, std::shared_ptr<const MsgRoute> route);
};

}  // namespace Framework
