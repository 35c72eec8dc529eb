#pragma once

#include <memory>

#include "net/bytes/byte_order.h"

namespace Engine {
class TcpSocket;
}

namespace Framework {

/// Reads a socket into large blocks and hands out parts of them, so that a burst of small frames costs one system call
/// and no copy. A part that the block has no room for is read past it, into storage of its own, and the block's tail
/// takes the bytes that follow: a block is never left cut short, unused but kept whole by the parts in it. Bytes that
/// have been taken never change, and may be read by another thread.
class StreamReader {
public:
    explicit StreamReader(Engine::TcpSocket& socket) : socket_(socket) {}

    /// What has been read and not yet taken.
    ByteView Buffered() const { return {block_.get() + begin_, end_ - begin_}; }
    /// Whether `count` bytes, from the first buffered one on, fit in the current block.
    bool HasRoomFor(std::size_t count) const { return capacity_ - begin_ >= count; }
    /// One blocking read, towards having `wanted` bytes buffered, which start a new block if this one has no room for
    /// them. Returns how many came: 0 at the end of the stream.
    std::size_t Fill(std::size_t wanted);
    /// Moves the buffered bytes to the start of `target`, which has room for them, and gives the block's room back
    /// to the bytes that follow. Returns how many were moved.
    std::size_t MoveBuffered(std::span<std::uint8_t> target);
    /// One blocking read past the block, into `target`. Returns how many came.
    std::size_t ReadPast(std::span<std::uint8_t> target);
    /// `count` of the buffered bytes. They last as long as the current `Block` does.
    ByteView Take(std::size_t count);
    std::shared_ptr<const void> Block() const { return block_; }

private:
    Engine::TcpSocket& socket_;
    std::shared_ptr<std::uint8_t[]> block_;
    std::size_t capacity_ = 0, begin_ = 0, end_ = 0;
};

}  // namespace Framework
