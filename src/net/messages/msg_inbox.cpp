#include "net/messages/msg_inbox.h"

#include "core/logging/clogger.h"
#include "net/messages/msg_route.h"
#include "platform/diagnostics/error.h"

namespace Framework {

MsgInbox::MsgInbox(std::shared_ptr<const MsgRoute> route, int socketType, const char* errorPrefix)
    : route_(std::move(route)), socketType_(socketType), errorPrefix_(errorPrefix) {}

void MsgInbox::Post(std::vector<ByteMsgPacket> frames) {
    if (frames.empty()) return;
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(frames));
}

void MsgInbox::PostEnd() {
    const std::lock_guard lock(mutex_);
    endPosted_ = true;
}

void MsgInbox::Collect() {
    const std::lock_guard lock(mutex_);
    std::move(posted_.begin(), posted_.end(), std::back_inserter(collected_));
    posted_.clear();
    endCollected_ = endPosted_;
}

bool MsgInbox::DeliverNext() {
    if (collected_.empty()) return false;
    const ByteMsgPacket frame = std::move(collected_.front()[nextInBatch_]);
    if (++nextInBatch_ == collected_.front().size()) {
        collected_.pop_front();
        nextInBatch_ = 0;
    }
    try {
        route_->HandleSocketMsg(frame, socketType_);
    } catch (const std::exception& error) {
        CLogger::LogError(errorPrefix_ + ErrorText(error));
    }
    return true;
}

void MsgInbox::Discard() {
    collected_.clear();
    nextInBatch_ = 0;
    endCollected_ = false;
}

std::string ErrorText(const std::exception& error) {
    const std::string stack = Engine::StackOf(error);
    return stack.empty() ? error.what() : fmt::format("{}\n{}", error.what(), stack);
}

}  // namespace Framework
