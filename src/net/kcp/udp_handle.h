#pragma once

#include <atomic>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/bytes/byte_order.h"

namespace Engine {
class UdpSocket;
}

namespace Framework {

class IUdpListener {
public:
    /// Called on the handle's receive thread; it must not call the handle.
    virtual void UdpReceived(ByteView bytes) = 0;
    /// Called on the handle's receive thread when an error has ended the receiving; it must not call the handle.
    virtual void UdpFailed(const std::exception& error) = 0;

protected:
    ~IUdpListener() = default;
};

/// The UDP socket of one socket type. Its links take turns as the listener, so that the handshake, the connection and
/// every reconnect come from one local port. `Connect`, `Start` and `Close` belong to the main thread.
class UdpHandle {
public:
    explicit UdpHandle(int key);
    ~UdpHandle();

    int Key() const { return key_; }

    /// Raises unless `host` is a numeric address. The socket is kept unless the address family changes.
    void Connect(const std::string& host, int port);
    /// Begins receiving, unless it has begun. Datagrams that find no listener are dropped, those that came while
    /// nothing received too. An error of the socket ends the receiving and is handed to the listener of that moment,
    /// so that a listener set before `Start` either has a thread that receives for it or hears why it has none.
    void Start();
    /// Ends the receiving, and its thread, until the next `Start`. The socket stays, and with it the local port.
    void StopReceiving();
    void Close();

    void SetListener(IUdpListener& listener);
    /// Does nothing if another listener has taken over. Once it returns, `listener` is not being called.
    void RemoveListener(const IUdpListener& listener);

    /// A datagram that cannot be sent is as good as lost on the way.
    void Send(ByteView bytes);
    /// What the network last said of a datagram to the server since the connect, such as "Connection refused";
    /// empty when it said nothing.
    std::string LastDeliveryReport();

private:
    void Receive(Engine::UdpSocket& socket);
    void EndReceiving(const std::exception& error);

    int key_;
    std::mutex socketMutex_;
    std::unique_ptr<Engine::UdpSocket> socket_;
    std::mutex listenerMutex_;
    IUdpListener* listener_ = nullptr;
    std::atomic<bool> isStarted_ = false;
    std::thread receiver_;
};

/// The client's UDP handles by key. Main thread only.
class UdpManager {
public:
    static UdpManager& Instance();

    /// Made on first use.
    std::shared_ptr<UdpHandle> GetUdpClient(int key);
    void Start(int key) { GetUdpClient(key)->Start(); }
    /// Lets the handle of a key, if it has one, keep its socket without a thread, while no link uses it.
    void StopReceiving(int key);
    /// Closes and forgets a handle.
    void Close(int key);
    void Close();
    void Shutdown() { Close(); }

private:
    std::map<int, std::shared_ptr<UdpHandle>> udpClients_;
};

}  // namespace Framework
