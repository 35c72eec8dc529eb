#include "net/messages/msg_inbox.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/logging/clogger.h"
#include "net/messages/msg_route.h"
#include "platform/diagnostics/error.h"

namespace Framework {

MsgInbox::MsgInbox(std::shared_ptr<const MsgRoute> route, int socketType, const char* errorPrefix)
    : route_(std::move(route)), socketType_(socketType), errorPrefix_(errorPrefix) {}

// A frame may have storage of its own, as over KCP, or share a block with others, as over TCP: it counts the record of
// such storage either way.
std::size_t MsgInbox::WaitingSize(const ByteMsgPacket& frame) {
    constexpr std::size_t kStorageRecord = sizeof(Bytes) + sizeof(std::shared_ptr<const void>);
    return sizeof(ByteMsgPacket) + kStorageRecord + ByteMsgPacket::RECEIVE_HEADER_SIZE + frame.Buffer().size();
}

void MsgInbox::Post(std::vector<ByteMsgPacket> frames) {
    if (frames.empty()) return;
    std::size_t bytes = 0;
    for (const ByteMsgPacket& frame : frames) bytes += WaitingSize(frame);
    const std::lock_guard lock(mutex_);
    std::ranges::move(frames, std::back_inserter(posted_));
    waitingBytes_ += bytes;
}

bool MsgInbox::Fits(std::size_t bytes) const {
    return waitingBytes_ + bytes <= route_->maxWaitingBytes;
}

bool MsgInbox::Admits(std::size_t bytes) const {
    return waitingBytes_ == 0 || Fits(bytes);
}

bool MsgInbox::HasRoomToResume() const {
    return waitingBytes_ <= route_->maxWaitingBytes / 2;
}

bool MsgInbox::HasRoom(std::size_t bytes) {
    if (holding_) {
        holding_ = !HasRoomToResume() || !Admits(bytes);
    } else if (!Admits(bytes)) {
        holding_ = true;
        CLogger::Log(
            fmt::format("{} takes no more until the scripts catch up: the messages waiting for them hold more "
                        "than {} bytes",
                        socketType_, route_->maxWaitingBytes.load()));
    }
    return !holding_;
}

// The flag is raised before each look at the count, so that a delivery either sees it or has been seen.
void MsgInbox::AwaitRoom(std::size_t bytes) {
    if (HasRoom(bytes)) return;
    std::unique_lock lock(mutex_);
    for (;;) {
        awaitingRoom_ = true;
        if (discarded_ || HasRoom(bytes)) break;
        roomMade_.wait(lock);
    }
    awaitingRoom_ = false;
}

// One wake-up for each wait, not one for each message delivered while the thread gets going.
void MsgInbox::MadeRoom() {
    if (!awaitingRoom_ || !HasRoomToResume() || !awaitingRoom_.exchange(false)) return;
    const std::lock_guard lock(mutex_);
    roomMade_.notify_one();
}

void MsgInbox::PostEnd() {
    const std::lock_guard lock(mutex_);
    endPosted_ = true;
}

void MsgInbox::Collect() {
    const std::lock_guard lock(mutex_);
    std::ranges::move(posted_, std::back_inserter(collected_));
    posted_.clear();
    endCollected_ = endPosted_;
}

bool MsgInbox::DeliverNext() {
    if (collected_.empty()) return false;
    const ByteMsgPacket frame = std::move(collected_.front());
    collected_.pop_front();
    waitingBytes_ -= WaitingSize(frame);
    MadeRoom();
    try {
        route_->HandleSocketMsg(frame, socketType_);
    } catch (const std::exception& error) {
        CLogger::LogError(errorPrefix_ + ErrorText(error));
    }
    return true;
}

void MsgInbox::Discard() {
    collected_.clear();
    endCollected_ = false;
    const std::lock_guard lock(mutex_);
    posted_.clear();
    discarded_ = true;
    waitingBytes_ = 0;
    roomMade_.notify_one();
}

std::string ErrorText(const std::exception& error) {
    const std::string stack = Engine::StackOf(error);
    return stack.empty() ? error.what() : fmt::format("{}\n{}", error.what(), stack);
}

}  // namespace Framework
