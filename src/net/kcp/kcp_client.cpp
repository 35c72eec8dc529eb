#include "net/kcp/kcp_client.h"

#include "net/kcp/kcp_connector.h"
#include "net/kcp/kcp_handler.h"
#include "net/kcp/kcp_logger.h"
#include "platform/diagnostics/debug.h"
#include "platform/runtime/local.h"
#include "platform/sockets/utc_clock.h"

namespace Framework {

KcpClient::KcpClient(int socketType, std::shared_ptr<const MsgRoute> route)
    : ISocketClient(socketType, std::move(route)) {}

KcpClient::~KcpClient() = default;

// A handshake whose outcome has not been reported yet, a failure too, refuses a new one, which would take the place
// of its callback.
bool KcpClient::BeginConnect(const std::string& host, int port) {
    const int state = kcpConnector_ ? kcpConnector_->GetState() : KcpConnectState::IDLE;
    const bool connected = state == KcpConnectState::CONNECTED || IsConnected();
    if (connected || kcpConnector_) {
        KcpLogger::Log("KcpClient.BeginConnect", connected ? "KcpConnector isConnected" : "KcpConnector isConnecting",
                       KcpLogger::Level::Info);
        return false;
    }
    kcpConnector_ = std::make_unique<KcpConnector>(socketType_, host, port, FinishedConversations());
    status_ = SocketStatus::Connecting;
    return true;
}

void KcpClient::DisConnect() {
    status_ = SocketStatus::DisConnect;
    if (const auto handler = TakeHandler()) handler->DisConnect();
    StopReceivingIfIdle();
}

void KcpClient::Close() {
    kcpConnector_.reset();
    DisConnect();
    UdpManager::Instance().Close(socketType_);
}

bool KcpClient::IsConnected() const {
    return kcpHandler_ && kcpHandler_->IsRunning();
}

void KcpClient::SendMsg(ByteMsgPacket frame) {
    if (IsConnected()) kcpHandler_->SendMsg(std::move(frame));
}

// Both stages are detached before their callback, which may then start the next attempt, or raise. An error of the
// connect callback is logged here, so that the previous connection's last messages are delivered all the same, also
// while a failure's callback tries again and raises in every frame.
void KcpClient::Update() {
    if (kcpConnector_) Engine::Guard([this] { UpdateConnector(); });
    if (kcpHandler_) UpdateHandler();
}

void KcpClient::UpdateConnector() {
    const int state = kcpConnector_->GetState();
    // A handler that is still there has messages of the previous connection to deliver.
    const bool ready = state == KcpConnectState::CONNECTED && !kcpHandler_;
    if (!ready && state >= 0) return;

    const auto connector = std::move(kcpConnector_);
    const bool success = ready && TryCreateHandler(*connector);
    status_ = success ? SocketStatus::Connected : SocketStatus::DisConnect;
    if (!success) {
        const std::string reason = state < 0 ? connector->GetReason() : "the conversation could not be opened";
        KcpLogger::LogFormat("KcpClient.UpdateConnector", KcpLogger::Level::Info, "connect failed | socketType:{} | {}",
                             socketType_, reason);
        // A server that granted a conversation sends on it for a while, also when the handshake failed after that.
        if (connector->GetConv() != kHandshakeConv) NoteFinished(connector->GetConv());
        StopReceivingIfIdle();
    }
    connectCallback(socketType_, success);
}

bool KcpClient::TryCreateHandler(const KcpConnector& connector) {
    KcpLogger::LogFormat("KcpClient.TryCreateHandler", KcpLogger::Level::Info,
                         "host:{} | port:{} | conv:{} | socketType:{}", connector.GetHost(), connector.GetPort(),
                         connector.GetConv(), socketType_);
    auto handler = std::make_shared<KcpHandler>(socketType_, connector.GetConv(), route_, FinishedConversations());
    if (!handler->Connect(connector.GetHost(), connector.GetPort())) return false;
    kcpHandler_ = std::move(handler);
    return true;
}

void KcpClient::UpdateHandler() {
    // A share of its own, because the message handler may end the connection.
    const auto handler = kcpHandler_;
    handler->Update();
    if (!handler->IsFinished()) return;
    TakeHandler();
    StopReceivingIfIdle();
    // Its last messages may have begun the next connection.
    status_ = kcpConnector_ ? SocketStatus::Connecting : SocketStatus::DisConnect;
    disconnectCallback(socketType_);
}

std::shared_ptr<KcpHandler> KcpClient::TakeHandler() {
    if (kcpHandler_) NoteFinished(kcpHandler_->GetConv());
    return std::move(kcpHandler_);
}

void KcpClient::StopReceivingIfIdle() {
    if (!kcpConnector_ && !kcpHandler_) UdpManager::Instance().StopReceiving(socketType_);
}

void KcpClient::NoteFinished(std::int32_t conv) {
    std::erase_if(finished_, [&](const FinishedConversation& finished) { return finished.conv == conv; });
    if (finished_.size() == kMostFinished) finished_.erase(finished_.begin());
    finished_.push_back({conv, Engine::Local<Engine::UtcClock>().Now()});
}

std::vector<std::int32_t> KcpClient::FinishedConversations() {
    const std::int64_t now = Engine::Local<Engine::UtcClock>().Now();
    std::erase_if(finished_,
                  [&](const FinishedConversation& finished) { return now - finished.endedAt > kLateDatagramsMs; });
    std::vector<std::int32_t> convs;
    for (const FinishedConversation& finished : finished_) convs.push_back(finished.conv);
    if (kcpHandler_) convs.push_back(kcpHandler_->GetConv());
    return convs;
}

void KcpClient::NoDelay(int nodelay, int interval, int resend, int nc) {
    if (kcpHandler_) kcpHandler_->Link().NoDelay(nodelay, interval, resend, nc);
}

void KcpClient::SetWndSize(int sndwnd, int rcvwnd) {
    if (kcpHandler_) kcpHandler_->Link().WndSize(sndwnd, rcvwnd);
}

void KcpClient::SetMtu(int mtu) {
    if (kcpHandler_) kcpHandler_->Link().SetMtu(mtu);
}

void KcpClient::SetTimeout(int milliseconds) {
    if (kcpHandler_) kcpHandler_->Link().Timeout(milliseconds);
}

void KcpClient::SetMinRto(int milliseconds) {
    if (kcpHandler_) kcpHandler_->Link().SetMinRto(milliseconds);
}

std::string KcpClient::GetStat() const {
    return kcpHandler_ ? kcpHandler_->Link().GetStat() : std::string();
}

double KcpClient::GetStatValue(int statType, int mathType) const {
    return kcpHandler_ ? kcpHandler_->Link().GetStatValue(statType, mathType) : 0;
}

}  // namespace Framework
