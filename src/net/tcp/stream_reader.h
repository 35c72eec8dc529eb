#pragma once

#include <memory>

#include "net/bytes/byte_order.h"

namespace Engine {
class TcpSocket;
}

namespace Framework {

/// Reads a socket into large blocks and hands out parts of them, so that a burst of small frames costs one system call
/// and no copy. Bytes that have been taken never change, and may be read by another thread.
class StreamReader {
public:
    explicit StreamReader(Engine::TcpSocket& socket) : socket_(socket) {}

    /// What has been read and not yet taken.
    ByteView Buffered() const { return {block_.get() + begin_, end_ - begin_}; }
    /// One blocking read, towards having `wanted` bytes buffered. Returns how many came: 0 at the end of the stream.
    std::size_t Fill(std::size_t wanted);
    /// `count` of the buffered bytes. They last as long as the current `Block` does.
    ByteView Take(std::size_t count);
    std::shared_ptr<const void> Block() const { return block_; }

private:
    Engine::TcpSocket& socket_;
    std::shared_ptr<std::uint8_t[]> block_;
    std::size_t capacity_ = 0, begin_ = 0, end_ = 0;
};

}  // namespace Framework
