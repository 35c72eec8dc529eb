#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "support/loopback_socket.h"

namespace Testing {

/// One segment, field by field.
struct WireSegment {
    static constexpr std::uint32_t kClose = 75, kPush = 81, kAck = 82, kProbe = 83, kWindow = 84;

    std::uint32_t conv = 0, cmd = kPush, frg = 0, wnd = 512, ts = 0, sn = 0, una = 0;
    std::string data;
    std::optional<std::uint32_t> len;  ///< For a header that lies about its data.

    std::string Encode() const;
    static std::vector<WireSegment> Decode(std::string_view datagram);
};

/// A battle server for one client at a time, on a thread of its own. Its reliability is the simplest that works:
/// acknowledge everything at once, and repeat what is unacknowledged at a fixed interval.
class KcpPeer {
public:
    static constexpr std::uint32_t kConv = 0x01020309;

    struct Options {
        bool echo = false;  ///< Answers every client frame with its own extension id, command and payload.
        std::string grant = '\x47' + BigEndian(kConv, 4);  ///< The answer to 70.
        /// Keeps its window shut on the granted conversation: takes no message there, and says so to every push.
        bool closedWindow = false;
    };

    KcpPeer() : KcpPeer(Options{}) {}
    explicit KcpPeer(Options options);
    ~KcpPeer();

    int Port() const { return socket_.Port(); }

    /// One reliable message on the granted conversation.
    void Send(std::string_view message);
    /// One datagram, as it is.
    void SendRaw(std::string_view datagram);
    /// Ends the connection with a 75, and forgets it.
    void Close();
    bool IsAllAcknowledged() const;

    /// The messages received on a conversation, and the datagrams that began with a close.
    std::vector<std::string> Messages(std::uint32_t conv = kConv) const;
    std::vector<std::string> Closes() const;
    int ClientPort() const { return clientPort_; }

private:
    struct Outgoing {
        WireSegment segment;
        std::chrono::steady_clock::time_point due;
    };

    struct Conversation {
        std::map<std::uint32_t, Outgoing> unacknowledged;
        std::map<std::uint32_t, WireSegment> early;
        std::uint32_t nextToSend = 0, nextToReceive = 0;
        std::string partial;
        std::vector<std::string> messages;
    };

    void Run();
    void Take(const WireSegment& segment);
    void Answer(std::uint32_t conv, const std::string& message);
    void Queue(std::uint32_t conv, std::string_view message);
    void SendWhatIsDue();

    Options options_;
    LoopbackSocket socket_{SOCK_DGRAM};
    std::atomic<int> clientPort_ = 0;
    mutable std::mutex mutex_;
    std::map<std::uint32_t, Conversation> conversations_;
    std::vector<std::string> closes_;
    std::atomic<bool> stopped_ = false;
    std::thread thread_;
};

}  // namespace Testing
