#pragma once

#include <optional>

#include "net/connections/isocket_client.h"

namespace Engine {
class EndPoint;
class TcpSocket;
}  // namespace Engine

namespace Framework {

class ByteMsgReceiver;
class ByteMsgSender;

/// A connection over TCP. An attempt to connect ends in exactly one connect callback, after 10 s of game time at the
/// latest; an established connection ends in one disconnect callback, whichever side ends it.
class SocketClient final : public ISocketClient, public std::enable_shared_from_this<SocketClient> {
public:
    SocketClient(int socketType, std::shared_ptr<const MsgRoute> route);
    ~SocketClient() override;

    /// False unless `ip` is numeric; raises for a port outside 0 to 65535.
    bool BeginConnect(const std::string& ip, int port) override;
    void DisConnect() override { Destroy(); }
    void Close() override;
    bool IsConnected() const override { return status_ == SocketStatus::Connected; }
    void SendMsg(ByteMsgPacket frame) override;
    void Update() override;

    /// Turns coalescing of small writes off, whatever the arguments. These two raise if there is no socket.
    void NoDelay(int nodelay, int interval, int resend, int nc) override;
    /// The connection ends when nothing has arrived for this long; 0 for no limit.
    void SetTimeout(int milliseconds) override;
    int Version() const override { return version_; }

private:
    /// An attempt whose completion has not reached the main thread. It is stale once `version` is not the client's.
    struct ConnectingContext {
        std::shared_ptr<Engine::TcpSocket> socket;
        int version;
    };

    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const;

    const char* ReasonToRefuse() const;
    void StartAttempt(const Engine::EndPoint& server);
    void OnAttemptCompleted();
    /// The reason that the system gave for a failed connect; empty for none.
    std::string EndConnect(const Engine::TcpSocket& socket) const;
    void SettleAttempt();
    /// `reason` is what the system said, or what gave up: "Connection refused", "timed out".
    void FailAttempt(std::string_view reason);
    void OnWatchdog(int version);
    void InvokConnectCallBack(bool success, std::string_view reason = {});

    void Destroy();
    void CloseSocket();
    void SetStatus(SocketStatus status);
    Engine::TcpSocket& RequireSocket() const;

    int version_ = 0;
    std::optional<ConnectingContext> attempt_;
    std::shared_ptr<Engine::TcpSocket> socket_;
    std::unique_ptr<ByteMsgSender> msgSender_;
    std::shared_ptr<ByteMsgReceiver> msgReceiver_;
};

}  // namespace Framework
