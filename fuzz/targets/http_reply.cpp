// A web server's reply as the client reads it: every request, to any address, goes through a loopback proxy that
// answers each with the input's reply and closes, so that the redirects that the reply names come back to it too. The
// input's first byte chooses the reader: a reply held in memory as the scripts' requests hold it, the length asked
// for with HEAD, or a file's download, of a known length over bytes that an earlier try left, or of none.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "content/download/resumable_fetch.h"
#include "platform/runtime/reservation.h"
#include "platform/web/http_session.h"
#include "support/client_runtime.h"

namespace {

using namespace std::chrono_literals;

/// Answers every connection on a free port of 127.0.0.1 with the current reply, once the request's head has come.
class Proxy {
public:
    Proxy() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd_, 16) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            __builtin_trap();
        const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        // Read as libcurl makes each handle, so that no request leaves the machine.
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY"}) setenv(name, url.c_str(), 1);
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        std::thread([this] { Serve(); }).detach();
    }

    void SetReply(std::string reply) {
        const std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }

private:
    void Serve() {
        for (;;) {
            const int connection = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            if (AwaitRequestHead(connection)) Send(connection, Reply());
            close(connection);
        }
    }

    std::string Reply() {
        const std::lock_guard lock(mutex_);
        return reply_;
    }

    /// Reads the head, so that closing leaves nothing unread, which would reset the connection and lose the reply.
    static bool AwaitRequestHead(int connection) {
        const timeval wait{.tv_sec = 1, .tv_usec = 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) return false;
            head.append(buffer, static_cast<std::size_t>(count));
        }
        return true;
    }

    static void Send(int connection, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    int fd_;
    std::mutex mutex_;
    std::string reply_;
};

constexpr const char* kUrl = "http://fuzz.invalid/a/file";
constexpr std::int64_t kFileLength = 32;
constexpr auto kTimeout = 500ms;

void HoldInMemory(Engine::HttpSession& session, Engine::HttpMethod method) {
    std::string body;
    session.Perform({.url = kUrl, .method = method, .timeout = 2s, .stallTimeout = kTimeout, .maxBodyBytes = 1 << 20},
                    {.onHead =
                         [&](const Engine::HttpResponseHead& head) {
                             if (head.contentLength > 0)
                                 body.reserve(Engine::ReservationFor(static_cast<std::uint64_t>(head.contentLength)));
                         },
                     .onBody = [&](std::string_view piece) { body += piece; }});
}

void Download(Engine::HttpSession& session, bool lengthKnown) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("nimcorax-fuzz-http-" + std::to_string(getpid()))).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "01234567";
    const Framework::Download::PathClaim claim(path);
    const Framework::Download::ResumableFetch fetch{
        .url = kUrl,
        .path = path,
        .length = lengthKnown ? std::optional(kFileLength) : std::nullopt,
        .timeout = kTimeout,
        .maxLength = 1 << 20,
        .onProgress = [](std::int64_t) {},
    };
    Framework::Download::Fetch(fetch, session, {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    static Proxy proxy;
    if (size == 0) return 0;
    proxy.SetReply(Fuzzing::AsString(data + 1, size - 1));
    // Its own connections, closed with it: none carries a reply into the next input.
    Engine::HttpSession session;
    try {
        switch (data[0] % 4) {
            case 0: HoldInMemory(session, Engine::HttpMethod::Get); break;
            case 1: HoldInMemory(session, Engine::HttpMethod::Head); break;
            case 2: Download(session, true); break;
            default: Download(session, false); break;
        }
    } catch (const std::exception&) {
        // A failure is the reader's answer to most replies.
    }
    return 0;
}
