#pragma once

#include "support/loopback_socket.h"

namespace Testing {

/// The server's end of one TCP connection at a time, worked by the test itself.
class TcpPeer {
public:
    TcpPeer();
    ~TcpPeer() { Close(); }

    int Port() const { return listener_.Port(); }

    /// Takes the next connection in place of the current one.
    void Accept();
    /// Blocks for `count` bytes; gives fewer only at the end of the stream.
    std::string Read(std::size_t count);
    /// Blocks until all is written or the client has gone.
    void Write(std::string_view bytes);
    void Close();
    /// Closes with a reset, as a crashed server's system does.
    void Reset();

    /// From now on connects get no answer at all.
    void StopAnswering();

private:
    LoopbackSocket listener_{SOCK_STREAM};
    std::optional<LoopbackSocket> filler_;
    int connection_ = -1;
};

}  // namespace Testing
