#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Testing {

/// An HTTP server on a loopback port whose replies the test writes at its own pace: a body that trickles, or one that
/// never ends. Each request has a connection of its own, closed after the reply.
class PacedHttpServer {
public:
    /// The server's end of one reply.
    class Connection {
    public:
        /// False once the client has gone or the server is stopping.
        bool Send(std::string_view bytes);
        /// False, at once, when the server is stopping.
        bool Pause(std::chrono::milliseconds duration);

    private:
        friend class PacedHttpServer;
        Connection(PacedHttpServer& server, int socket) : server_(server), socket_(socket) {}

        PacedHttpServer& server_;
        int socket_;
    };
    /// Writes the whole reply, head included.
    using Writer = std::function<void(Connection& connection)>;

    PacedHttpServer();
    ~PacedHttpServer();

    /// "http://127.0.0.1:PORT" + `path`.
    std::string Url(std::string_view path = {}) const;
    /// From now on, answers `path` (without its query) so. Other paths get 404.
    void Serve(const std::string& path, Writer writer);
    /// The requests that have arrived for `path`.
    int RequestsFor(const std::string& path) const;

    /// `body` whole, with its length, whatever range is asked for.
    static Writer Whole(std::string body);
    /// `body` with its length, `piece` bytes at a time, a pause before each piece.
    static Writer Trickle(std::string body, std::size_t piece, std::chrono::milliseconds pause);
    /// Chunks of `piece` without end, as fast as the client takes them.
    static Writer EndlessChunks(std::string piece);

private:
    void Accept();
    void Converse(int socket);

    int listener_;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, Writer> writers_;
    std::map<std::string, int> requests_;
    std::set<int> sockets_;
    std::vector<std::thread> conversations_;
    std::thread acceptor_;
};

}  // namespace Testing
