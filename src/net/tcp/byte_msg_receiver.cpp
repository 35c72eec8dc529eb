#include "net/tcp/byte_msg_receiver.h"

#include <utility>

#include <fmt/format.h>

#include "net/messages/msg_route.h"
#include "net/tcp/tcp_log.h"
#include "platform/diagnostics/debug.h"
#include "platform/sockets/socket_error.h"

namespace Framework {

namespace {

constexpr std::size_t kHeaderSize = ByteMsgPacket::RECEIVE_HEADER_SIZE;
constexpr int kMostEmptyRetries = 6;
constexpr const char* kEndInBody = "RECEIVE_HEADER_SIZE=0";

std::string RetryText(ByteView received, int retry) {
    received = received.first(std::min(received.size(), kHeaderSize));
    return fmt::format(": RECEIVE_HEADER_SIZE = {};retry {};\n content:({})\n", received.size(), retry,
                       fmt::join(received, ","));
}

void LogReceived(const ByteMsgPacket& frame) {
    CLogger::Log(fmt::format("<== Receiver Message,extId={},cmd={},status={},size={}", frame.extId, frame.cmd,
                             frame.resultCode, frame.packetSize),
                 frame.resultCode > 1 ? "#FFA500" : "#00FF00");
}

}  // namespace

ByteMsgReceiver::ByteMsgReceiver(Engine::TcpSocket& socket, int socketType, int version,
                                 std::shared_ptr<const MsgRoute> route)
    : socketType_(socketType),
      version_(version),
      route_(std::move(route)),
      inbox_(route_, socketType, "ProcessReceiveQueue error:"),
      reader_(socket),
      thread_([this] {
          Engine::Guard([&] { Run(); });
          inbox_.PostEnd();
          // Only now: whoever reads this line may count on every frame and the end being on their way.
          Engine::Guard([&] { CLogger::Log(fmt::format("reciever LostConnect,version={}", version_), kLossColor); });
      }) {}

bool ByteMsgReceiver::Update() {
    inbox_.Collect();
    int delivered = 0;
    while (inbox_.DeliverNext()) {
        if (++delivered >= route_->throughput) return false;
    }
    if (!inbox_.IsFinished()) return false;
    LogTcp(socketType_, kLossColor, " receiver DoLostConnect,version={}", version_);
    return true;
}

void ByteMsgReceiver::Disconnect() {
    running_ = false;
    inbox_.Discard();
}

void ByteMsgReceiver::Run() {
    try {
        while (running_ && ReadFrame()) continue;
    } catch (const Engine::SocketError& error) {
        LogTcp(socketType_, kOutcomeColor, " error code ={}@SocketError{}", error.Code(), error.what());
    } catch (const std::exception& error) {
        LogTcp(socketType_, kOutcomeColor, "Error{}", error.what());
    }
    PostFrames();
}

bool ByteMsgReceiver::ReadFrame() {
    ByteMsgPacket frame;
    frame.parseHead(ReadHeader());
    const std::int64_t length = frame.BodyLength();
    if (length > ByteMsgPacket::MAX_RECV_SIZE) {
        CLogger::LogWarn(fmt::format("packet size > {} ", ByteMsgPacket::MAX_RECV_SIZE));
        return false;
    }
    if (length > 0) ReadBody(frame, static_cast<std::size_t>(length));
    if (frame.IsLogged(route_->ignoreLogCmds)) LogReceived(frame);
    unpostedBytes_ += MsgInbox::WaitingSize(frame);
    frames_.push_back(std::move(frame));
    // The frames of one read count against the bound as they are cut from it: one read may bring thousands.
    if (!inbox_.Fits(unpostedBytes_)) AwaitRoom();
    return true;
}

// A header may come in any number of pieces: only reads that bring nothing count against the peer.
ByteView ByteMsgReceiver::ReadHeader() {
    if (reader_.Buffered().empty()) Fill(kHeaderSize);
    int emptyRetries = 0;
    for (int retry = 1; reader_.Buffered().size() < kHeaderSize; ++retry) {
        if (Fill(kHeaderSize) == 0) ++emptyRetries;
        if (CLogger::Switches().enableLog) CLogger::Log(RetryText(reader_.Buffered(), retry));
        if (emptyRetries == kMostEmptyRetries) throw Engine::Error(RetryText(reader_.Buffered(), retry));
    }
    return reader_.Take(kHeaderSize);
}

void ByteMsgReceiver::ReadBody(ByteMsgPacket& frame, std::size_t length) {
    if (!reader_.HasRoomFor(length)) return ReadOwnBody(frame, length);
    while (reader_.Buffered().size() < length) {
        if (Fill(length) == 0) throw Engine::Error(kEndInBody);
    }
    frame.SetBuffer(reader_.Take(length), reader_.Block());
}

// Its storage is made once the waiting frames leave room for it, so that a header alone cannot take the client past
// the bound. A body longer than the bound comes when nothing else waits.
void ByteMsgReceiver::ReadOwnBody(ByteMsgPacket& frame, std::size_t length) {
    AwaitRoom(length);
    const std::shared_ptr<std::uint8_t[]> body(new std::uint8_t[length]);
    const std::span<std::uint8_t> target(body.get(), length);
    std::size_t received = reader_.MoveBuffered(target);
    while (received < length) {
        const std::size_t count = reader_.ReadPast(target.subspan(received));
        ThrowIfClosed();
        if (count == 0) throw Engine::Error(kEndInBody);
        received += count;
    }
    frame.SetBuffer(target, body);
}

// The read may block, so what is whole already goes out first. While the scripts are behind, nothing is read, and the
// server's writes stall in TCP's own window.
std::size_t ByteMsgReceiver::Fill(std::size_t wanted) {
    AwaitRoom();
    const std::size_t count = reader_.Fill(wanted);
    ThrowIfClosed();
    return count;
}

void ByteMsgReceiver::AwaitRoom(std::size_t bytes) {
    PostFrames();
    inbox_.AwaitRoom(bytes);
    ThrowIfClosed();
}

void ByteMsgReceiver::ThrowIfClosed() const {
    if (!running_) throw Engine::Error("closed by the client");
}

void ByteMsgReceiver::PostFrames() {
    inbox_.Post(std::exchange(frames_, {}));
    unpostedBytes_ = 0;
}

}  // namespace Framework
