#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <thread>

#include "platform/sockets/descriptor.h"
#include "platform/sockets/end_point.h"

namespace Engine {

/// A TCP client socket for one connect. One thread may read while another writes; failures raise SocketError.
class TcpSocket {
public:
    explicit TcpSocket(AddressFamily family);
    ~TcpSocket() { Close(); }

    /// Calls `completion` exactly once, whatever the outcome: inside this call if that is known at once, otherwise
    /// on a thread of the socket, which must therefore not be closed or destroyed by `completion`.
    void BeginConnect(const EndPoint& server, std::function<void()> completion);
    bool HasConnectCompleted() const { return connectCompleted_; }
    /// After the completion: raises the reason why the connect failed, if it did.
    void EndConnect() const;
    /// Whether the connect succeeded, and nothing has failed or been shut down since.
    bool IsConnected() const { return connected_ && !shutDown_; }

    /// Blocks until there are bytes and returns their count; 0 at the end of the stream.
    std::size_t Read(std::span<std::uint8_t> buffer);
    /// Blocks until some of the bytes have been taken and returns their count.
    std::size_t Write(std::span<const std::uint8_t> bytes);

    void SetNoDelay(bool noDelay);
    /// A read fails after waiting this long, also one that is waiting already. 0 or less: no limit.
    void SetReceiveTimeout(int milliseconds);

    /// Ends a connect, a read and a write in progress. Any thread may call it; the descriptor stays open.
    void Shutdown();
    /// Shuts down, waits for the completion of the connect and frees the descriptor, whose number may be reused at
    /// once: the threads that read and write must have ended.
    void Close();

private:
    int AwaitConnect();
    void CompleteConnect(int error, const std::function<void()>& completion);
    void AwaitBytes();
    void FailUnlessTransient(const char* operation);

    Descriptor socket_;
    WakeUp wakeUp_;
    std::thread connector_;
    std::atomic<int> connectError_ = 0;
    std::atomic<int> receiveTimeoutMs_ = 0;
    std::atomic<bool> connectCompleted_ = false;
    std::atomic<bool> connected_ = false;
    std::atomic<bool> shutDown_ = false;
};

}  // namespace Engine
