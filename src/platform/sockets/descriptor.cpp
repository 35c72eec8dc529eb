/*
 * Wraps descriptors so that failed calls become SocketError, and builds two blocking waits on
 * poll: one on a socket alone, one that an eventfd can end as well. A return promises little,
 * since a Unix signal ends a wait too, so callers loop: try the operation, wait, try again.
 */
#include "platform/sockets/descriptor.h"

#include <cerrno>
#include <span>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/sockets/socket_error.h"

namespace Engine {

namespace {

pollfd Watch(const Descriptor& descriptor, Readiness readiness) {
    return {.fd = descriptor.Get(), .events = static_cast<short>(readiness == Readiness::Readable ? POLLIN : POLLOUT)};
}

// An interrupted wait reports nothing as ready; every caller tries its operation again and waits anew.
void Poll(std::span<pollfd> watched, int timeoutMs) {
    if (::poll(watched.data(), watched.size(), timeoutMs) < 0 && errno != EINTR) throw SocketError("poll", errno);
}

}  // namespace

Descriptor::Descriptor(int value, const char* operation) : value_(value) {
    if (value < 0) throw SocketError(operation, errno);
}

void Descriptor::Close() {
    // The member becomes -1 first, so a second call or the destructor cannot close a number the
    // system has since reused.
    if (value_ >= 0) ::close(std::exchange(value_, -1));
}

void WaitUntil(const Descriptor& socket, Readiness readiness) {
    pollfd watched[] = {Watch(socket, readiness)};
    Poll(watched, WakeUp::kForever);
}

WakeUp::WakeUp() : event_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd") {}

void WakeUp::Signal() {
    ::eventfd_write(event_.Get(), 1);
}

bool WakeUp::Wait(const Descriptor& socket, Readiness readiness, int timeoutMs) {
    pollfd watched[] = {Watch(socket, readiness), Watch(event_, Readiness::Readable)};
    Poll(watched, timeoutMs);
    if (watched[1].revents != 0) {
        // Reading sets the counter back to 0, so three signals before a wait end one wait, not
        // three. Left unread, the event would end every later wait at once.
        eventfd_t signals = 0;
        ::eventfd_read(event_.Get(), &signals);
    }
    return watched[0].revents != 0;
}

}  // namespace Engine
