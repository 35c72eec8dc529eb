/*
 * Serves HTTP from threads: one accepts connections and gives each a thread of its own, which
 * reads the request head, looks up the writer for the path and lets it send the reply. mutex_
 * guards the writers, the request counts, the open sockets and stopping_. Writers run without
 * holding it, so a slow reply does not block Serve or RequestsFor. The destructor has to wake
 * threads that wait in accept, in recv or send, and in Pause.
 */
#include "support/paced_http_server.h"

#include <limits>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

namespace {

/// The path of the request's first line, without its query; empty when none arrived.
std::string ReceivePath(int socket) {
    std::string received;
    char buffer[4096];
    while (received.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0) return {};
        received.append(buffer, static_cast<std::size_t>(count));
    }
    const std::size_t start = received.find(' ') + 1;
    // For "GET /a?b=1 HTTP/1.1" the path starts at 4 and the question mark is at 6, which gives
    // "/a".
    return received.substr(start, received.find_first_of(" ?", start) - start);
}

}  // namespace

bool PacedHttpServer::Connection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL, a client
        // that has gone would end the program with SIGPIPE.
        const ssize_t count = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

bool PacedHttpServer::Connection::Pause(std::chrono::milliseconds duration) {
    std::unique_lock lock(server_.mutex_);
    // wait_for returns the predicate's value, true as soon as the server stops, and releases the
    // mutex while it waits.
    return !server_.stopped_.wait_for(lock, duration, [&] { return server_.stopping_; });
}

PacedHttpServer::PacedHttpServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, so the system picks a free one, which Url asks for later.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0 ||
        listen(listener_, SOMAXCONN) < 0) {
        throw std::runtime_error("cannot listen on a loopback port");
    }
    acceptor_ = std::thread([this] { Accept(); });
}

PacedHttpServer::~PacedHttpServer() {
    shutdown(listener_, SHUT_RDWR);
    // Once the acceptor has ended, conversations_ no longer grows and can be walked below without
    // the lock.
    acceptor_.join();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Only shut down here, which wakes a blocked recv or send; Converse closes the socket
        // itself. The joins must wait until the lock is released, since Converse takes it to
        // finish.
        for (const int socket : sockets_) shutdown(socket, SHUT_RDWR);
    }
    stopped_.notify_all();
    for (std::thread& conversation : conversations_) conversation.join();
    close(listener_);
}

std::string PacedHttpServer::Url(std::string_view path) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    return fmt::format("http://127.0.0.1:{}{}", ntohs(address.sin_port), path);
}

void PacedHttpServer::Serve(const std::string& path, Writer writer) {
    const std::lock_guard lock(mutex_);
    writers_[path] = std::move(writer);
}

int PacedHttpServer::RequestsFor(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto found = requests_.find(path);
    return found == requests_.end() ? 0 : found->second;
}

void PacedHttpServer::Accept() {
    for (int socket; (socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            close(socket);
            continue;
        }
        sockets_.insert(socket);
        conversations_.emplace_back(&PacedHttpServer::Converse, this, socket);
    }
}

void PacedHttpServer::Converse(int socket) {
    const std::string path = ReceivePath(socket);
    Writer writer;
    {
        const std::lock_guard lock(mutex_);
        ++requests_[path];
        // The writer is copied, so Serve may replace it while this reply is still running.
        if (const auto found = writers_.find(path); found != writers_.end()) writer = found->second;
    }
    Connection connection(*this, socket);
    if (writer) {
        writer(connection);
    } else {
        connection.Send("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }
    const std::lock_guard lock(mutex_);
    // Erased and closed under one lock: otherwise a new connection could get the same number and
    // lose its entry here.
    sockets_.erase(socket);
    close(socket);
}

PacedHttpServer::Writer PacedHttpServer::Whole(std::string body) {
    return Trickle(std::move(body), std::numeric_limits<std::size_t>::max(), {});
}

PacedHttpServer::Writer PacedHttpServer::Trickle(std::string body, std::size_t piece, std::chrono::milliseconds pause) {
    return [body = std::move(body), piece, pause](Connection& connection) {
        if (!connection.Send(
                fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", body.size())))
            return;
        // A body of 10 bytes in pieces of 4 goes out as 4, 4 and 2. `piece` must be above zero, or
        // the loop would not advance.
        for (std::size_t at = 0; at < body.size(); at += piece) {
            if (!connection.Pause(pause) || !connection.Send(std::string_view(body).substr(at, piece))) return;
        }
    };
}

PacedHttpServer::Writer PacedHttpServer::EndlessChunks(std::string piece) {
    // The size is in hexadecimal, 26 bytes being "1a". An empty piece would give size 0, which
    // marks the end of a chunked body.
    return [chunk = fmt::format("{:x}\r\n{}\r\n", piece.size(), piece)](Connection& connection) {
        if (!connection.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n")) return;
        while (connection.Send(chunk)) {
        }
    };
}

}  // namespace Testing
