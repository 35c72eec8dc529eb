#pragma once

#include <atomic>
#include <map>
#include <random>
#include <thread>

#include "support/loopback_socket.h"

namespace Testing {

/// A bad mobile network between one UDP client and a server. Each direction suffers the same faults, drawn from a seed.
class LossyRelay {
public:
    struct Faults {
        double drop = 0;    ///< The share of datagrams that are lost.
        double repeat = 0;  ///< The share that arrive twice.
        int delayMs = 0;    ///< Each way.
        int jitterMs = 0;   ///< Up to this much more, which reorders them.
        unsigned seed = 1;
    };

    LossyRelay(int serverPort, Faults faults);
    ~LossyRelay();

    /// Where the client connects.
    int Port() const { return socket_.Port(); }

private:
    using Clock = std::chrono::steady_clock;

    struct Parcel {
        int toPort;
        std::string bytes;
    };

    void Run();
    void Admit(const LoopbackSocket::Datagram& datagram);

    int serverPort_;
    int clientPort_ = 0;
    Faults faults_;
    std::mt19937 random_;
    LoopbackSocket socket_{SOCK_DGRAM};
    std::multimap<Clock::time_point, Parcel> underWay_;
    std::atomic<bool> stopped_ = false;
    std::thread thread_;
};

}  // namespace Testing
