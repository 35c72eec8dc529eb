/*
 * Forwards datagrams between a client and a server on one thread, which draws the fate of each on
 * arrival and parks the survivors in a map ordered by departure time.
 */
#include "support/lossy_relay.h"

namespace Testing {

using std::chrono::milliseconds;

LossyRelay::LossyRelay(int serverPort, Faults faults)
    : serverPort_(serverPort), faults_(faults), random_(faults.seed), thread_([this] { Run(); }) {}

LossyRelay::~LossyRelay() {
    stopped_ = true;
    thread_.join();
}

void LossyRelay::Run() {
    while (!stopped_) {
        // Waits more briefly while parcels are under way, so that they leave close to their time.
        if (const auto datagram = socket_.Receive(milliseconds(underWay_.empty() ? 10 : 1))) Admit(*datagram);
        while (!underWay_.empty() && underWay_.begin()->first <= Clock::now()) {
            const Parcel parcel = std::move(underWay_.extract(underWay_.begin()).mapped());
            socket_.SendTo(parcel.toPort, parcel.bytes);
        }
    }
}

void LossyRelay::Admit(const LoopbackSocket::Datagram& datagram) {
    const bool fromServer = datagram.fromPort == serverPort_;
    // Whoever is not the server is taken for the client, and the latest such port gets the
    // replies.
    if (!fromServer) clientPort_ = datagram.fromPort;

    const auto happens = [&](double share) { return std::bernoulli_distribution(share)(random_); };
    if (happens(faults_.drop)) return;
    for (int copies = happens(faults_.repeat) ? 2 : 1; copies > 0; --copies) {
        // Drawn for each copy: a delay of 20 with a jitter of 10 gives 20 to 30 ms, so a later
        // datagram can overtake.
        const milliseconds delay(faults_.delayMs + std::uniform_int_distribution(0, faults_.jitterMs)(random_));
        underWay_.emplace(Clock::now() + delay, Parcel{fromServer ? clientPort_ : serverPort_, datagram.bytes});
    }
}

}  // namespace Testing
