/*
 * Gives a non-blocking socket blocking reads and writes: each tries the system call first and
 * waits only when it would block. A connect that does not finish at once is awaited on a thread of
 * its own. Shutdown and a new receive limit store their value first and then signal the wake-up,
 * so that the waiting thread, which tests those values in its loop, sees the change.
 */
#include "platform/sockets/tcp_socket.h"

#include <cerrno>
#include <chrono>

#include <netinet/in.h>
#include <netinet/tcp.h>

#include "platform/diagnostics/debug.h"
#include "platform/sockets/socket_error.h"

namespace Engine {

TcpSocket::TcpSocket(AddressFamily family)
    : socket_(::socket(static_cast<int>(family), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), "socket") {}

void TcpSocket::BeginConnect(const EndPoint& server, std::function<void()> completion) {
    const int error = ::connect(socket_.Get(), server.Native(), server.NativeSize()) == 0 ? 0 : errno;
    // After EINTR the system goes on connecting in the background, just as after EINPROGRESS. Any
    // other result is final.
    if (error != EINPROGRESS && error != EINTR) return CompleteConnect(error, completion);
    connector_ = std::thread(
        [this, completion = std::move(completion)] { Guard([&] { CompleteConnect(AwaitConnect(), completion); }); });
}

int TcpSocket::AwaitConnect() {
    try {
        while (!shutDown_ && !wakeUp_.Wait(socket_, Readiness::Writable)) continue;
    } catch (const SocketError& error) {
        // Returned rather than raised, so that the completion still runs and EndConnect can report
        // the error.
        return error.Code();
    }
    if (shutDown_) return ECANCELED;
    int error = 0;
    socklen_t size = sizeof error;
    // A failed connect makes the socket ready too; only this option tells the outcomes apart, with
    // 0 for success.
    return ::getsockopt(socket_.Get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

void TcpSocket::CompleteConnect(int error, const std::function<void()>& completion) {
    connectError_ = error;
    connected_ = error == 0;
    // Set after the result, so a thread that sees the connect as completed also finds the right
    // error and state.
    connectCompleted_ = true;
    completion();
}

void TcpSocket::EndConnect() const {
    if (connectError_ != 0) throw SocketError("connect", connectError_);
}

std::size_t TcpSocket::Read(std::span<std::uint8_t> buffer) {
    for (;;) {
        const ssize_t count = ::recv(socket_.Get(), buffer.data(), buffer.size(), 0);
        if (count >= 0) return static_cast<std::size_t>(count);
        FailUnlessTransient("receive");
        if (shutDown_) return 0;
        AwaitBytes();
    }
}

// The system's own receive time-out would not reach a read that is blocked already.
void TcpSocket::AwaitBytes() {
    using namespace std::chrono;
    const int limit = receiveTimeoutMs_;
    const auto deadline = steady_clock::now() + milliseconds(limit);
    // A changed limit ends this wait. Read then tries again and, if there is still nothing, waits
    // for the full new limit.
    while (!shutDown_ && limit == receiveTimeoutMs_) {
        // Rounded up: with 0.4 ms left, rounding down would give 0 and fail the read too early.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        if (limit > 0 && left <= 0) throw SocketError("receive", ETIMEDOUT);
        if (wakeUp_.Wait(socket_, Readiness::Readable, limit > 0 ? static_cast<int>(left) : WakeUp::kForever)) return;
    }
}

std::size_t TcpSocket::Write(std::span<const std::uint8_t> bytes) {
    for (;;) {
        // Without this flag, writing to a closed connection would raise SIGPIPE, which ends the
        // process by default.
        const ssize_t count = ::send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0) return static_cast<std::size_t>(count);
        FailUnlessTransient("send");
        // The wake-up is left to the reader, whose signals a second waiter would consume. Shutdown
        // ends this wait through the socket itself.
        WaitUntil(socket_, Readiness::Writable);
    }
}

void TcpSocket::FailUnlessTransient(const char* operation) {
    const int error = errno;
    if (error == EAGAIN || error == EINTR) return;
    // These errors mean the connection is gone. A receive limit that runs out is raised in
    // AwaitBytes and leaves the state alone.
    if (error == EPIPE || error == ECONNRESET || error == ETIMEDOUT) connected_ = false;
    throw SocketError(operation, error);
}

void TcpSocket::SetNoDelay(bool noDelay) {
    const int value = noDelay;
    if (::setsockopt(socket_.Get(), IPPROTO_TCP, TCP_NODELAY, &value, sizeof value) != 0) {
        throw SocketError("set no-delay", errno);
    }
}

void TcpSocket::SetReceiveTimeout(int milliseconds) {
    receiveTimeoutMs_ = milliseconds;
    wakeUp_.Signal();
}

void TcpSocket::Shutdown() {
    if (shutDown_.exchange(true)) return;
    ::shutdown(socket_.Get(), SHUT_RDWR);
    wakeUp_.Signal();
}

void TcpSocket::Close() {
    Shutdown();
    // The connect thread uses both descriptors, so it must end before they are closed.
    if (connector_.joinable()) connector_.join();
    socket_.Close();
    wakeUp_.Close();
}

}  // namespace Engine
