/*
 * Plays the server's side of a TCP connection step by step, on a listener opened at construction.
 * Accept must come before Read and Write, which work on the connection it stores. Waits for the
 * client raise after 60 seconds.
 */
#include "support/tcp_peer.h"

#include <stdexcept>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace Testing {

namespace {

void AwaitReadable(int fd) {
    if (!IsReadable(fd, std::chrono::seconds(60))) throw std::runtime_error("the client has gone silent");
}

}  // namespace

TcpPeer::TcpPeer() {
    ::listen(listener_.Fd(), 64);
}

void TcpPeer::Accept() {
    Close();
    AwaitReadable(listener_.Fd());
    connection_ = ::accept4(listener_.Fd(), nullptr, nullptr, SOCK_CLOEXEC);
    const int on = 1;
    ::setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::string TcpPeer::Read(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        AwaitReadable(connection_);
        const ssize_t got = ::recv(connection_, &bytes[done], count - done, 0);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

void TcpPeer::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // With MSG_NOSIGNAL a lost client shows as an error here instead of a signal that would
        // end the test program.
        if (sent < 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void TcpPeer::Close() {
    if (connection_ >= 0) ::close(std::exchange(connection_, -1));
}

void TcpPeer::Reset() {
    // Lingering for zero seconds makes the close drop unsent data and send a reset, so it must be
    // set before Close.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(connection_, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    Close();
}

// The system ignores connection requests while the queue of unaccepted connections is full.
void TcpPeer::StopAnswering() {
    ::listen(listener_.Fd(), 0);
    // A connection that is never accepted takes up the shortened queue; the wait below makes sure
    // that it has arrived there.
    filler_.emplace(SOCK_STREAM).Connect(Port());
    AwaitReadable(listener_.Fd());
}

}  // namespace Testing
