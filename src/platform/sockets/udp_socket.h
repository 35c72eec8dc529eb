#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/sockets/descriptor.h"
#include "platform/sockets/end_point.h"

namespace Engine {

/// A UDP socket that exchanges datagrams with one server at a time. One thread may receive while others
/// send and connect.
class UdpSocket {
public:
    explicit UdpSocket(AddressFamily family);

    AddressFamily Family() const { return family_; }

    /// May be called again, for any server of the socket's family; the local port stays. Raises SocketError.
    void Connect(const EndPoint& server);

    /// Never blocks. Returns whether the system took the datagram.
    bool Send(std::span<const std::uint8_t> datagram);

    /// Blocks until a datagram from the server arrives, which may be empty and stays valid until the next call; none
    /// after `StopReceiving`. What others sent, and what the previous server sent before a connect, is dropped. Waits
    /// on when the network reports the server unreachable; other failures raise SocketError.
    std::optional<std::span<const std::uint8_t>> Receive();
    void StopReceiving();
    /// Lets `Receive` wait again after `StopReceiving`. What came in the meantime, which nobody was there to take, is
    /// dropped.
    void ResumeReceiving();

    /// The system's error number of the latest report on a datagram to the server since the last connect, such as
    /// ECONNREFUSED when no one listens on its port; 0 when there was none.
    int LastDeliveryReport() const { return lastReport_; }

private:
    void PinLocalPort();
    void Disconnect();
    void DropWaiting();
    std::optional<std::span<const std::uint8_t>> TryReceive();

    AddressFamily family_;
    std::mutex mutex_;  ///< Held for each system call on the socket, none of which blocks.
    Descriptor socket_;
    std::optional<EndPoint> server_;
    WakeUp wakeUp_;
    std::vector<std::uint8_t> buffer_;
    std::atomic<bool> stopped_ = false;
    std::atomic<int> lastReport_ = 0;
};

}  // namespace Engine
