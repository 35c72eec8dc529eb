#include "net/tcp/socket_client.h"

#include "core/scheduling/main_thread_runner.h"
#include "net/tcp/byte_msg_receiver.h"
#include "net/tcp/byte_msg_sender.h"
#include "net/tcp/tcp_log.h"
#include "platform/sockets/socket_error.h"
#include "platform/sockets/tcp_socket.h"
#include "platform/text/numbers.h"

namespace Framework {

using Engine::Numbers::ToText;

namespace {

constexpr float kMonitorWait = 10;

const char* NameOf(SocketStatus status) {
    constexpr const char* kNames[] = {"DisConnect", "Connecting", "Connected"};
    return kNames[static_cast<int>(status)];
}

}  // namespace

SocketClient::SocketClient(int socketType, std::shared_ptr<const MsgRoute> route)
    : ISocketClient(socketType, std::move(route)) {}

SocketClient::~SocketClient() {
    CloseSocket();
}

template <class... Args>
void SocketClient::Log(fmt::format_string<Args...> format, Args&&... args) const {
    LogTcp(socketType_, {}, format, std::forward<Args>(args)...);
}

bool SocketClient::BeginConnect(const std::string& ip, int port) {
    if (const char* reason = ReasonToRefuse()) {
        if (CLogger::Switches().enableLog) CLogger::LogWarn(std::to_string(socketType_) + reason);
        return false;
    }
    const auto server = Engine::EndPoint::Parse(ip, port);
    if (!server) {
        Log(" IP or port Error {}:{}", ip, port);
        return false;
    }

    Destroy();
    CLogger::Log(server->Family() == Engine::AddressFamily::IPv6 ? "==============link network is ipv6============"
                                                                 : "==============link network is ipv4============");
    socket_ = std::make_shared<Engine::TcpSocket>(server->Family());
    SetStatus(SocketStatus::Connecting);
    Log(" Connect,ip={},port={},verson={}", ip, port, version_);
    StartAttempt(*server);
    return true;
}

const char* SocketClient::ReasonToRefuse() const {
    if (status_ == SocketStatus::Connecting) return " Socket is connecting.";
    if (status_ == SocketStatus::Connected) return " Socket is already connected.";
    return attempt_ ? " Socket is waiting system callback." : nullptr;
}

void SocketClient::StartAttempt(const Engine::EndPoint& server) {
    // Made now if need be, since the completion's thread cannot make it. There is none during the quit.
    MainThreadRunner* runner = MainThreadRunner::Instance();
    const std::weak_ptr<SocketClient> client = weak_from_this();
    socket_->BeginConnect(server, [client] {
        MainThreadRunner::RunOnMainThread("SocketClient.OnAttemptCompleted", [client] {
            if (const auto self = client.lock()) self->OnAttemptCompleted();
        });
    });
    attempt_ = ConnectingContext{socket_, version_};
    if (!runner || socket_->HasConnectCompleted()) return;

    runner->WaitAndExecute(kMonitorWait, [client, version = version_] {
        if (const auto self = client.lock()) self->OnWatchdog(version);
    });
}

void SocketClient::OnAttemptCompleted() {
    if (!attempt_) return;
    const auto [socket, version] = *std::exchange(attempt_, std::nullopt);
    Log(" AsyncConnectCallBack call by system,connectingVersion={}", version);
    Log(" AsyncConnectCallBack End:Status={},socket.Connected={}", NameOf(status_), ToText(socket->IsConnected()));
    if (version != version_) {
        Log(" Version has changed before this AsyncConnectCallBack,connecting={},now={}", version, version_);
        EndConnect(*socket);
        return;
    }

    ++version_;
    std::string reason;
    try {
        return SettleAttempt();
    } catch (const Engine::SocketError& error) {
        Log(" Connecting error!\nerror code={}@{}", error.Code(), error.what());
        reason = error.what();
    } catch (const std::exception& error) {
        Log(" Connecting error!\n{}", ErrorText(error));
        reason = ErrorText(error);
    }
    try {
        FailAttempt(reason);
    } catch (const std::exception& error) {
        Log(" Exception happened after Connecting error!\n{}", ErrorText(error));
    }
}

std::string SocketClient::EndConnect(const Engine::TcpSocket& socket) const {
    Log(" Do EndConnect");
    std::string reason;
    try {
        socket.EndConnect();
    } catch (const Engine::SocketError& error) {
        Log(" EndConnect error!\n{}", error.what());
        reason = error.what();
    }
    Log(" Do EndConnect Done");
    return reason;
}

// Raises if the attempt has been torn down meanwhile, and if the callback of a success does.
void SocketClient::SettleAttempt() {
    Engine::TcpSocket& socket = RequireSocket();
    Log(" Same version,socket.Connected={}", ToText(socket.IsConnected()));
    const std::string reason = EndConnect(socket);
    if (!socket.IsConnected()) return FailAttempt(reason.empty() ? "not connected" : reason);

    msgSender_ = std::make_unique<ByteMsgSender>(socket, socketType_, route_);
    msgReceiver_ = std::make_shared<ByteMsgReceiver>(socket, socketType_, version_, route_);
    SetStatus(SocketStatus::Connected);
    InvokConnectCallBack(true);
}

// A success whose callback raised is torn down here, and its disconnect callback may raise too: that error is logged
// as the connect callbacks' are, and the failure is reported all the same.
void SocketClient::FailAttempt(std::string_view reason) {
    try {
        Destroy();
    } catch (const std::exception& error) {
        CLogger::LogException(error);
    }
    InvokConnectCallBack(false, reason);
}

// Closing the socket brings the completion in promptly; the new version makes it a stale one.
void SocketClient::OnWatchdog(int version) {
    if (version != version_ || !attempt_ || attempt_->socket->HasConnectCompleted()) return;
    Log(" targetSocket beginconnect time out, close it,version={}", version);
    ++version_;
    try {
        FailAttempt("timed out");
    } catch (const std::exception& error) {
        Log(" socket close error {}", error.what());
    }
}

void SocketClient::InvokConnectCallBack(bool success, std::string_view reason) {
    LogTcp(socketType_, kOutcomeColor, " ConnectSucc {}{}{}", ToText(success), reason.empty() ? "" : ": ", reason);
    try {
        connectCallback(socketType_, success);
    } catch (const std::exception& error) {
        // The callers' own lines are ordinary ones, which a release build does not write.
        CLogger::LogException(error);
        // A success whose callback raised is torn down and reported as failed; a failure is reported once, so that a
        // reconnect begun in its callback goes on.
        if (success) throw;
    }
}

void SocketClient::Close() {
    connectCallback = {};
    disconnectCallback = {};
    attempt_.reset();
    Destroy();
}

void SocketClient::Destroy() {
    CloseSocket();
    SetStatus(SocketStatus::DisConnect);
}

// The descriptor is freed last: a reconnect would get its number while a worker could still use it.
void SocketClient::CloseSocket() {
    if (!socket_) return;
    if (msgReceiver_) msgReceiver_->Disconnect();
    if (msgSender_) msgSender_->Disconnect();
    socket_->Shutdown();
    if (const auto receiver = std::move(msgReceiver_)) receiver->Join();
    if (const auto sender = std::move(msgSender_)) sender->Join();
    std::exchange(socket_, nullptr)->Close();
}

void SocketClient::SetStatus(SocketStatus status) {
    const SocketStatus previous = std::exchange(status_, status);
    if (previous == status) return;
    Log(" status:{}", NameOf(status));
    if (previous == SocketStatus::Connected) disconnectCallback(socketType_);
}

// A sender that has stopped for too many unsent frames has shut the socket down, and the loss is on its way.
void SocketClient::SendMsg(ByteMsgPacket frame) {
    const auto [extId, cmd] = std::pair(frame.extId, frame.cmd);
    if (IsConnected() && msgSender_->SendMsg(std::move(frame))) return;
    CLogger::LogWarn(
        fmt::format("{} DisConnect!!!  Dispose IMsgPacket====> ExtId={}, CmdId={}", socketType_, extId, cmd));
}

void SocketClient::Update() {
    // A share of its own, because the message handler may end the connection.
    const auto receiver = msgReceiver_;
    if (receiver && receiver->Update()) Destroy();
}

void SocketClient::NoDelay(int, int, int, int) {
    RequireSocket().SetNoDelay(true);
}

void SocketClient::SetTimeout(int milliseconds) {
    RequireSocket().SetReceiveTimeout(milliseconds);
}

Engine::TcpSocket& SocketClient::RequireSocket() const {
    if (!socket_)
        throw Engine::Error("socket type {} has no socket: it is neither connecting nor connected", socketType_);
    return *socket_;
}

}  // namespace Framework
