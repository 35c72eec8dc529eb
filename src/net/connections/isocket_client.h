#pragma once

#include <memory>
#include <string>

#include "platform/binding/callback.h"

namespace Framework {

class ByteMsgPacket;
struct MsgRoute;

/// Where a connection stands.
enum class SocketStatus { DisConnect = 0, Connecting = 1, Connected = 2 };

/// The connection of one socket type, over TCP or KCP. It is torn down and reconnected, never replaced, and never
/// reconnects by itself. Main thread only. A callback may call anything here, and may dispose of the manager, so
/// whoever calls into a client holds a share of it for the time of the call.
class ISocketClient {
public:
    virtual ~ISocketClient() = default;

    /// Returns whether an attempt was started; its outcome goes to `connectCallback`.
    virtual bool BeginConnect(const std::string& ip, int port) = 0;
    virtual void DisConnect() = 0;
    /// Ends everything for good: every thread is joined, and no callback is called now or later.
    virtual void Close() = 0;
    virtual bool IsConnected() const = 0;
    /// The frame is dropped unless the client is connected.
    virtual void SendMsg(ByteMsgPacket frame) = 0;
    /// Once a frame: delivers received messages and reports the end of the connection.
    virtual void Update() = 0;

    // Tuning and figures of the current connection. A client ignores what its transport does not have.
    virtual void NoDelay(int nodelay, int interval, int resend, int nc) = 0;
    virtual void SetTimeout(int milliseconds) = 0;
    virtual void SetWndSize(int /*sndwnd*/, int /*rcvwnd*/) {}
    virtual void SetMtu(int /*mtu*/) {}
    virtual void SetMinRto(int /*milliseconds*/) {}
    virtual std::string GetStat() const { return {}; }
    virtual double GetStatValue(int /*statType*/, int /*mathType*/) const { return 0; }

    /// Counts the finished connect attempts, over TCP only.
    virtual int Version() const { return 0; }
    SocketStatus Status() const { return status_; }
    int GetClientType() const { return socketType_; }

    Engine::HandlerSlot<int, bool> connectCallback;  ///< The socket type, and whether the attempt succeeded.
    Engine::HandlerSlot<int> disconnectCallback;

protected:
    ISocketClient(int socketType, std::shared_ptr<const MsgRoute> route)
        : socketType_(socketType), route_(std::move(route)) {}

    const int socketType_;
    const std::shared_ptr<const MsgRoute> route_;
    SocketStatus status_ = SocketStatus::DisConnect;
};

}  // namespace Framework
