/*
 * Serves frame parsing from one shared block: Fill appends at end_, Take moves begin_ forward, and
 * the bytes between them are still to be handed out.
 */
#include "net/tcp/stream_reader.h"

#include "platform/sockets/tcp_socket.h"

namespace Framework {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

std::size_t StreamReader::Fill(std::size_t wanted) {
    if (!HasRoomFor(wanted)) {
        const ByteView rest = Buffered();
        const std::size_t capacity = std::max(wanted, kBlockSize);
        std::shared_ptr<std::uint8_t[]> block(new std::uint8_t[capacity]);
        CopyInto({block.get(), capacity}, 0, rest);
        // The old block is released, not overwritten, so views taken from it last for whoever
        // shares it. With 100 bytes left and 70000 wanted, the new block holds 70000 and starts
        // with those 100.
        block_ = std::move(block);
        capacity_ = capacity;
        begin_ = 0;
        end_ = rest.size();
    }
    const std::size_t count = socket_.Read({block_.get() + end_, capacity_ - end_});
    end_ += count;
    return count;
}

std::size_t StreamReader::MoveBuffered(std::span<std::uint8_t> target) {
    const std::size_t count = end_ - begin_;
    CopyInto(target, 0, Buffered());
    // Only end_ moves back, so later reads reuse this room without touching the taken bytes before
    // begin_.
    end_ = begin_;
    return count;
}

std::size_t StreamReader::ReadPast(std::span<std::uint8_t> target) {
    return socket_.Read(target);
}

ByteView StreamReader::Take(std::size_t count) {
    const ByteView bytes = Buffered().first(count);
    begin_ += count;
    return bytes;
}

}  // namespace Framework
