#pragma once

namespace Engine {

/// Owns one file descriptor and closes it once.
class Descriptor {
public:
    /// Takes over the result of the system call `operation`; raises SocketError if that call failed.
    Descriptor(int value, const char* operation);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int Get() const { return value_; }
    void Close();

private:
    int value_;
};

enum class Readiness { Readable, Writable };

/// Blocks until `socket` is ready, has failed or has been shut down.
void WaitUntil(const Descriptor& socket, Readiness readiness);

/// Lets any thread interrupt the one thread that waits for a socket.
class WakeUp {
public:
    static constexpr int kForever = -1;

    WakeUp();

    /// Ends the wait in progress, or else the next one.
    void Signal();
    /// Returns whether `socket` is ready (or has failed); false after a signal or when the time is up.
    bool Wait(const Descriptor& socket, Readiness readiness, int timeoutMs = kForever);
    void Close() { event_.Close(); }

private:
    Descriptor event_;
};

}  // namespace Engine
