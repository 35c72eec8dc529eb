/*
 * Runs an HTTP server on a loopback port, whose replies a test sets by path and can hold back, cut
 * short or give once. One thread accepts connections and starts another for each, which reads a
 * request, has Admit record it and choose the reply, and sends that with Answer until the
 * connection can carry no more. The test's calls and these threads share the replies, requests and
 * sockets under one mutex, and one condition variable tells of new requests, releases and the
 * shutdown.
 */
#include "support/http_server.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/text/strings.h"

namespace Testing {

namespace {

namespace Strings = Engine::Strings;

int BindLoopback() {
    const int bound = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(bound, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // No port is given, so the system picks a free one; UrlOf asks the socket which it was.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0) {
        throw std::runtime_error("cannot bind a loopback port");
    }
    return bound;
}

std::string UrlOf(int bound, std::string_view path) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(bound, reinterpret_cast<sockaddr*>(&address), &size);
    return fmt::format("http://127.0.0.1:{}{}", ntohs(address.sin_port), path);
}

bool Send(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the client into an error here, where a signal would end the test program.
        const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

bool ReceiveMore(int socket, std::string& received) {
    char buffer[16 * 1024];
    const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
    if (count > 0) received.append(buffer, static_cast<std::size_t>(count));
    return count > 0;
}

std::string PercentDecoded(std::string text) {
    // The step past each decoded character keeps it from being decoded twice: "%2541" becomes
    // "%41", not "A". An escape cut off by the end of the text stays as it is.
    for (std::size_t at = 0; (at = text.find('%', at)) != std::string::npos && at + 2 < text.size(); ++at) {
        text.replace(at, 3, 1, static_cast<char>(std::strtol(text.substr(at + 1, 2).c_str(), nullptr, 16)));
    }
    return text;
}

std::optional<ReceivedRequest> ReceiveRequest(int socket) {
    std::string received;
    std::size_t headEnd;
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
        if (!ReceiveMore(socket, received)) return std::nullopt;
    }
    const auto lines = Strings::SplitLines(received.substr(0, headEnd));
    const auto words = Strings::Split(lines.at(0), ' ');
    const std::string& target = words.at(1);
    const std::size_t question = target.find('?');

    ReceivedRequest request{.method = words[0], .path = PercentDecoded(target.substr(0, question))};
    if (question != std::string::npos) request.query = target.substr(question + 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        request.headers[Strings::ToLower(lines[i].substr(0, colon))] = Strings::Trim(lines[i].substr(colon + 1));
    }
    // The reads for the head may have brought part of the body along. Without a Content-Length the
    // length is 0 and no more is read.
    request.body = received.substr(headEnd + 4);
    const auto length = std::strtoull(request.Header("content-length").c_str(), nullptr, 10);
    while (request.body.size() < length) {
        if (!ReceiveMore(socket, request.body)) return std::nullopt;
    }
    return request;
}

// The body is a view into the Reply, which must outlive it.
struct Response {
    std::string head;
    std::string_view body;
};

Response Compose(const ReceivedRequest& request, const Reply& reply) {
    int status = reply.status;
    std::string_view body = reply.body;
    std::string headers;
    std::size_t first = 0;
    std::size_t last = body.size();
    if (status == 200 && reply.honorsRange &&
        std::sscanf(request.Header("range").c_str(), "bytes=%zu-%zu", &first, &last) >= 1) {
        status = first < body.size() ? 206 : 416;
        body = status == 206 ? body.substr(first, last - first + 1) : "";
        const std::string range = status == 206 ? fmt::format("{}-{}", first, first + body.size() - 1) : "*";
        headers += fmt::format("Content-Range: bytes {}/{}\r\n", range, reply.body.size());
    }
    headers += reply.declaresLength ? fmt::format("Content-Length: {}\r\n", body.size()) : "Connection: close\r\n";
    for (const std::string& header : reply.headers) headers += header + "\r\n";
    // Emptied after the headers are composed, so that HEAD declares the length a GET would have.
    if (request.method == "HEAD") body = {};
    return {fmt::format("HTTP/1.1 {} Test\r\n{}\r\n", status, headers), body};
}

}  // namespace

std::string ReceivedRequest::Header(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? "" : found->second;
}

HttpServer::HttpServer() : listener_(BindLoopback()), refuser_(BindLoopback()) {
    // The refuser is bound but does not listen: its port stays taken, and connections to it are
    // refused.
    listen(listener_, SOMAXCONN);
    acceptor_ = std::thread([this] { Accept(); });
}

HttpServer::~HttpServer() {
    // Shutting the listener down makes accept4 fail, which ends Accept. Once that thread is joined
    // no connection can be added, so the conversations can be walked without the lock. They must
    // be joined outside it, since each takes the mutex to finish.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const int socket : sockets_) shutdown(socket, SHUT_RDWR);
    }
    changed_.notify_all();
    for (std::thread& conversation : conversations_) conversation.join();
    close(listener_);
    close(refuser_);
}

std::string HttpServer::Url(std::string_view path) const {
    return UrlOf(listener_, path);
}

std::string HttpServer::RefusingUrl(std::string_view path) const {
    return UrlOf(refuser_, path);
}

void HttpServer::Serve(const std::string& path, std::string body) {
    Serve(path, Reply{.body = std::move(body)});
}

void HttpServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex_);
    // A request already admitted keeps the reply it was given, through its shared pointer.
    // Forgetting an earlier release makes a held reply wait anew.
    replies_[path] = std::make_shared<Reply>(std::move(reply));
    released_.erase(path);
}

void HttpServer::ServeOnce(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex_);
    singleReplies_.emplace(path, std::make_shared<Reply>(std::move(reply)));
    released_.erase(path);
}

void HttpServer::Release(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // A release lasts until the path is served anew, so it may come before the request does.
    released_.insert(path);
    changed_.notify_all();
}

std::vector<ReceivedRequest> HttpServer::Requests(std::string_view path) const {
    const std::lock_guard lock(mutex_);
    std::vector<ReceivedRequest> matching;
    for (const ReceivedRequest& request : requests_) {
        if (path.empty() || request.path == path) matching.push_back(request);
    }
    return matching;
}

bool HttpServer::AwaitRequests(std::string_view path, std::size_t count) const {
    const auto matches = [&](const ReceivedRequest& request) { return path.empty() || request.path == path; };
    std::unique_lock lock(mutex_);
    // Requests that came before the call count too. The result is false if 20 seconds pass without
    // enough of them.
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] {
        return static_cast<std::size_t>(std::ranges::count_if(requests_, matches)) >= count;
    });
}

int HttpServer::MostAtOnce() const {
    const std::lock_guard lock(mutex_);
    return mostAtOnce_;
}

void HttpServer::Accept() {
    for (int socket; (socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Held over both insertions, so that the socket and its conversation are registered
        // together. Threads are not removed when they finish, so connection numbers run from 1 and
        // are not used twice.
        const std::lock_guard lock(mutex_);
        sockets_.insert(socket);
        conversations_.emplace_back(&HttpServer::Converse, this, socket, static_cast<int>(conversations_.size()) + 1);
    }
}

void HttpServer::Converse(int socket, int connection) {
    while (auto request = ReceiveRequest(socket)) {
        request->connection = connection;
        // The pointer from Admit lives to the end of this expression, so the reply stays valid
        // while it is sent even if the test replaces it.
        if (!Answer(socket, *request, *Admit(*request))) break;
    }
    const std::lock_guard lock(mutex_);
    // Erased and closed under one lock; otherwise the destructor could shut down a descriptor that
    // is already closed and perhaps in use again.
    sockets_.erase(socket);
    close(socket);
}

std::shared_ptr<const Reply> HttpServer::Admit(const ReceivedRequest& request) {
    const std::lock_guard lock(mutex_);
    // Recorded before the reply goes out, so AwaitRequests can see a request whose reply is still
    // held.
    requests_.push_back(request);
    mostAtOnce_ = std::max(mostAtOnce_, ++answering_);
    changed_.notify_all();
    if (singleReplies_.contains(request.path)) {
        // A single reply goes before the lasting one for its path, and is taken out so that it is
        // not given again.
        return singleReplies_.extract(singleReplies_.lower_bound(request.path)).mapped();
    }
    if (replies_.contains(request.path)) return replies_[request.path];
    return std::make_shared<Reply>(Reply{.body = "no such path", .status = 404});
}

// Returns whether the connection can carry another request.
bool HttpServer::Answer(int socket, const ReceivedRequest& request, const Reply& reply) {
    auto [head, body] = Compose(request, reply);
    // The head is already composed and still declares the full length, so the client sees a body
    // that breaks off early.
    if (reply.cutAfter) body = body.substr(0, *reply.cutAfter);
    if (reply.held) AwaitRelease(request.path);
    if (reply.holdAfter && *reply.holdAfter < body.size()) {
        // The exchange leaves the head empty, so the last Send does not repeat it. With a body of
        // 10 bytes and holdAfter 4, the head and 4 bytes go now and 6 after the release.
        Send(socket, std::exchange(head, {}).append(body.substr(0, *reply.holdAfter)));
        body.remove_prefix(*reply.holdAfter);
        AwaitRelease(request.path);
    }
    {
        // Before the last bytes leave, since they may prompt the client's next request.
        const std::lock_guard lock(mutex_);
        --answering_;
    }
    // A body that was cut or has no declared length needs the connection to close, since nothing
    // else tells the client that it has ended.
    return Send(socket, head) && Send(socket, body) && reply.declaresLength && !reply.cutAfter;
}

void HttpServer::AwaitRelease(const std::string& path) {
    std::unique_lock lock(mutex_);
    // The wait gives up the mutex, so other conversations go on. Without stopping_, a reply that
    // is not released would keep the destructor waiting in join.
    changed_.wait(lock, [&] { return stopping_ || released_.contains(path); });
}

}  // namespace Testing
