/*
 * Owns a UDP socket and the thread that receives on it, passes each datagram to the current
 * listener, and keeps such handles by key. Connect must come before Start; the thread then runs
 * until the socket's Receive yields nothing or throws. One lock guards the listener, so that once
 * RemoveListener returns no call into it is still running. The other keeps senders off the socket
 * pointer while it is replaced or destroyed.
 */
#include "net/kcp/udp_handle.h"

#include <system_error>

#include "net/kcp/kcp_logger.h"
#include "platform/diagnostics/debug.h"
#include "platform/runtime/local.h"
#include "platform/sockets/udp_socket.h"

namespace Framework {

UdpHandle::UdpHandle(int key) : key_(key) {}

UdpHandle::~UdpHandle() {
    Close();
}

void UdpHandle::Connect(const std::string& host, int port) {
    const auto server = Engine::EndPoint::Parse(host, port);
    if (!server) throw Engine::Error("'{}' is not a numeric address", host);

    if (!socket_ || socket_->Family() != server->Family()) {
        if (server->Family() == Engine::AddressFamily::IPv6) {
            KcpLogger::LogFormat("UdpHandle.Connect", KcpLogger::Level::Info, "AddressFamily.InterNetworkV6 => {}",
                                 server->AddressText());
        }
        // Joins the receiver first, since its thread holds a reference to the old socket. Close
        // takes the socket's lock itself, so it comes before the lock here.
        Close();
        const std::lock_guard lock(socketMutex_);
        socket_ = std::make_unique<Engine::UdpSocket>(server->Family());
    }
    socket_->Connect(*server);
}

void UdpHandle::Start() {
    if (!socket_) throw Engine::Error("UDP handle {} is not connected", key_);
    if (isStarted_) return;
    // A receiver that ended by itself is still joinable, and assigning over a joinable std::thread
    // terminates the process.
    if (receiver_.joinable()) receiver_.join();
    socket_->ResumeReceiving();
    // Set before the thread exists: a thread that ended at once would otherwise clear the flag
    // first and leave it true with nothing receiving.
    isStarted_ = true;
    receiver_ = std::thread([this, &socket = *socket_] {
        try {
            Receive(socket);
            isStarted_ = false;
        } catch (const std::exception& error) {
            Engine::Debug::LogException(error);
            EndReceiving(error);
        }
    });
}

void UdpHandle::Receive(Engine::UdpSocket& socket) {
    while (const auto datagram = socket.Receive()) {
        const std::lock_guard lock(listenerMutex_);
        if (listener_) listener_->UdpReceived(*datagram);
    }
}

// Under the listener's lock, which `SetListener` takes too: a link that took over while the thread was ending found it
// started, and is the one that hears of the error.
void UdpHandle::EndReceiving(const std::exception& error) {
    const std::lock_guard lock(listenerMutex_);
    isStarted_ = false;
    if (listener_) Engine::Guard([&] { listener_->UdpFailed(error); });
}

void UdpHandle::StopReceiving() {
    if (socket_) socket_->StopReceiving();
    if (receiver_.joinable()) receiver_.join();
}

void UdpHandle::Close() {
    StopReceiving();
    const std::lock_guard lock(socketMutex_);
    socket_.reset();
}

void UdpHandle::SetListener(IUdpListener& listener) {
    const std::lock_guard lock(listenerMutex_);
    listener_ = &listener;
}

void UdpHandle::RemoveListener(const IUdpListener& listener) {
    const std::lock_guard lock(listenerMutex_);
    if (listener_ == &listener) listener_ = nullptr;
}

std::string UdpHandle::LastDeliveryReport() {
    const std::lock_guard lock(socketMutex_);
    const int report = socket_ ? socket_->LastDeliveryReport() : 0;
    return report == 0 ? "" : std::generic_category().message(report);
}

void UdpHandle::Send(ByteView bytes) {
    const std::lock_guard lock(socketMutex_);
    if (socket_) socket_->Send(bytes);
}

UdpManager& UdpManager::Instance() {
    return Engine::Local<UdpManager>();
}

std::shared_ptr<UdpHandle> UdpManager::GetUdpClient(int key) {
    std::shared_ptr<UdpHandle>& handle = udpClients_[key];
    if (!handle) handle = std::make_shared<UdpHandle>(key);
    return handle;
}

void UdpManager::StopReceiving(int key) {
    if (const auto found = udpClients_.find(key); found != udpClients_.end()) found->second->StopReceiving();
}

void UdpManager::Close(int key) {
    // The entry leaves the map first, so the next GetUdpClient for this key makes a new handle.
    // Links that still share the old one keep it alive, but its Send then finds no socket and does
    // nothing.
    if (const auto entry = udpClients_.extract(key)) entry.mapped()->Close();
}

void UdpManager::Close() {
    while (!udpClients_.empty()) Close(udpClients_.begin()->first);
}

}  // namespace Framework
