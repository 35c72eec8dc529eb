#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Testing {

struct ReceivedRequest {
    std::string method;
    std::string path;                            ///< Percent-decoded, without the query.
    std::string query;                           ///< As sent, without the "?".
    std::map<std::string, std::string> headers;  ///< By lower-case name.
    std::string body;
    int connection = 0;  ///< Counts the server's connections from 1.

    /// Empty when there is no such header.
    std::string Header(const std::string& lowerCaseName) const;
};

struct Reply {
    std::string body;
    int status = 200;
    std::vector<std::string> headers;  ///< Each as "Name: value".
    bool honorsRange = true;
    bool declaresLength = true;            ///< Without a length, closing the connection ends the body.
    bool held = false;                     ///< Says nothing until the path is released.
    std::optional<std::size_t> holdAfter;  ///< Sends this much of the body, and the rest once the path is released.
    std::optional<std::size_t> cutAfter;   ///< Closes the connection after this much of the body.
};

/// An HTTP/1.1 server on an ephemeral loopback port. It answers GET, HEAD and POST, honours byte ranges, keeps
/// connections alive, and gives 404 for a path that it does not know. Any thread may use it.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    /// "http://127.0.0.1:PORT" + `path`.
    std::string Url(std::string_view path = {}) const;
    /// An address at which connections are refused for as long as the server lives.
    std::string RefusingUrl(std::string_view path = {}) const;

    /// From now on, answers `path` (such as "/a/b.data") with this.
    void Serve(const std::string& path, std::string body);
    void Serve(const std::string& path, Reply reply);
    /// Answers the next request for `path` with this, ahead of what is served there. Several form a queue.
    void ServeOnce(const std::string& path, Reply reply);
    /// Lets the held replies of `path` go on, those to come too, until a new reply is set for it.
    void Release(const std::string& path);

    /// In order of arrival: all of them, or those for one path.
    std::vector<ReceivedRequest> Requests(std::string_view path = {}) const;
    /// Waits until `count` requests have arrived for `path` (any path if empty); false after 20 seconds.
    bool AwaitRequests(std::string_view path, std::size_t count = 1) const;
    /// The most requests that were ever waiting for the end of their reply at one time.
    int MostAtOnce() const;

private:
    void Accept();
    void Converse(int socket, int connection);
    std::shared_ptr<const Reply> Admit(const ReceivedRequest& request);
    bool Answer(int socket, const ReceivedRequest& request, const Reply& reply);
    void AwaitRelease(const std::string& path);

    int listener_;
    int refuser_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, std::shared_ptr<const Reply>> replies_;
    std::multimap<std::string, std::shared_ptr<const Reply>> singleReplies_;
    std::set<std::string> released_;
    std::vector<ReceivedRequest> requests_;
    std::set<int> sockets_;
    int answering_ = 0;
    int mostAtOnce_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> conversations_;
    std::thread acceptor_;
};

}  // namespace Testing
