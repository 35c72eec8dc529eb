#pragma once

namespace Nimcorax {

/// While it exists, SIGINT and SIGTERM only ask for a normal quit. If the client has not ended a second later (a
/// script may be stuck in a loop), another signal ends the process in the usual way.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Received() const;
};

}  // namespace Nimcorax
