/*
 * Routes calls by socket type to clients that are made on first use. All clients share one
 * `MsgRoute`, so a new handler, bound or log filter needs no walk over the connections. `Init` has
 * to come before a connect or a send, and `Update` then drives the clients once a frame. `Dispose`
 * and `OnDestroy` both end in `CloseAll`, after which `FindClient` raises an error and no client
 * can be made.
 */
#include "net/connections/socket_mgr.h"

#include <algorithm>
#include <exception>

#include "net/connections/lua_msg_handler.h"
#include "net/connections/socket_factory.h"
#include "net/messages/byte_msg_packet.h"
#include "net/messages/msg_route.h"
#include "platform/diagnostics/debug.h"

namespace Framework {

SocketMgr::SocketMgr() : route_(std::make_shared<MsgRoute>()) {}

void SocketMgr::Init(int throughput, const Engine::ScriptFunction& handler, const Engine::ScriptTable& receiver) {
    route_->msgFilter = std::make_shared<LuaMsgHandler>(Engine::ScriptHandler{handler, receiver});
    route_->throughput = throughput;
    initialized_ = true;
}

int SocketMgr::Throughput() const {
    return route_->throughput;
}

void SocketMgr::SetThroughput(int throughput) {
    route_->throughput = throughput;
}

namespace {

// Checks before the cast, because a negative int would turn into a huge `size_t`: -1 would become
// the largest value and lift the bound.
std::size_t RequirePositive(int bytes) {
    if (bytes < 1) throw Engine::Error("a bound of {} bytes is not positive", bytes);
    return static_cast<std::size_t>(bytes);
}

}  // namespace

int SocketMgr::MaxWaitingBytes() const {
    return static_cast<int>(route_->maxWaitingBytes);
}

void SocketMgr::SetMaxWaitingBytes(int bytes) {
    route_->maxWaitingBytes = RequirePositive(bytes);
}

int SocketMgr::MaxUnsentBytes() const {
    return static_cast<int>(route_->maxUnsentBytes);
}

void SocketMgr::SetMaxUnsentBytes(int bytes) {
    route_->maxUnsentBytes = RequirePositive(bytes);
}

void SocketMgr::RequireInit() const {
    if (!initialized_) throw Engine::Error("SocketMgr.Init must be called before connecting or sending");
}

// Returns a share and not a reference, so the client outlives a callback that empties
// `socketClients_` during the call.
SocketMgr::Client SocketMgr::FindClient(int socketType) const {
    if (disposed_) throw Engine::Error("SocketMgr has been disposed");
    const auto found = std::ranges::find(socketClients_, socketType, &ISocketClient::GetClientType);
    return found == socketClients_.end() ? nullptr : *found;
}

SocketMgr::Client SocketMgr::TryCreateSocketClient(int socketType) {
    if (Client client = FindClient(socketType)) return client;
    // `try_emplace` keeps a cursor that `SetSeqNoCursur` or `ResetUpTag` stored before the client
    // existed; plain assignment would put it back to 0.
    seqNoCursors_.try_emplace(socketType, 0);
    upTagCursors_.try_emplace(socketType, 0);
    return socketClients_.emplace_back(SocketFactory::GetSocketClient(socketType, route_));
}

bool SocketMgr::BeginConnect(const std::string& ip, int port, int socketType) {
    RequireInit();
    // The returned share lives until the end of the full expression, and so for the whole of the
    // call.
    return TryCreateSocketClient(socketType)->BeginConnect(ip, port);
}

void SocketMgr::DisConnect(int socketType) {
    if (const Client client = FindClient(socketType)) client->DisConnect();
}

bool SocketMgr::IsConnected(int socketType) const {
    // Has to come before `FindClient`, which raises an error once the manager is disposed.
    if (disposed_) return true;
    const Client client = FindClient(socketType);
    return client && client->IsConnected();
}

SocketStatus SocketMgr::GetStatus(int socketType) const {
    const Client client = FindClient(socketType);
    return client ? client->Status() : SocketStatus::DisConnect;
}

int SocketMgr::GetSocketVersion(int socketType) const {
    const Client client = FindClient(socketType);
    return client ? client->Version() : 0;
}

// Makes the client if need be and does not ask for `Init`, so callbacks can be set before the
// first connect.
void SocketMgr::SetConnectCallback(int socketType, Engine::Callback<int, bool> callback) {
    TryCreateSocketClient(socketType)->connectCallback.native = std::move(callback);
}

void SocketMgr::SetDisConnectCallback(int socketType, Engine::Callback<int> callback) {
    TryCreateSocketClient(socketType)->disconnectCallback.native = std::move(callback);
}

void SocketMgr::SetScriptConnectCallback(int socketType, const Engine::ScriptFunction& function,
                                         const Engine::ScriptTable& receiver) {
    TryCreateSocketClient(socketType)->connectCallback.script = {function, receiver};
}

void SocketMgr::SetScriptDisConnectCallback(int socketType, const Engine::ScriptFunction& function,
                                            const Engine::ScriptTable& receiver) {
    TryCreateSocketClient(socketType)->disconnectCallback.script = {function, receiver};
}

void SocketMgr::SendProtoMsg(std::int16_t extId, std::uint8_t cmd, std::string_view bytes, int socketType) {
    RequireInit();
    const Client client = FindClient(socketType);
    const auto seqNo = seqNoCursors_.find(socketType);
    const auto upTag = upTagCursors_.find(socketType);
    // Both cursors must exist. Setting one of them through its own member is not enough, while
    // setting both allows a send without a client, which uses up the numbers and sends nothing.
    if (seqNo == seqNoCursors_.end() || upTag == upTagCursors_.end()) {
        throw Engine::Error("socket type {} has never been used, so it has no sequence number and up-tag", socketType);
    }

    ByteMsgPacket frame;
    frame.extId = extId;
    frame.cmd = cmd;
    frame.seqNo = seqNo->second;
    frame.upTag = upTag->second;
    frame.SetSendData(BytesOf(bytes));
    // The sum is done unsigned so that it wraps: 2147483647 is followed by -2147483648, where a
    // signed addition would overflow. Both cursors advance before `SendMsg`, so a send made from
    // within it would get fresh numbers.
    seqNo->second = static_cast<std::int32_t>(static_cast<std::uint32_t>(frame.seqNo) + 1);
    // Runs from 0 to 126: after 126 comes 127 % 127 = 0.
    upTag->second = static_cast<std::uint8_t>((frame.upTag + 1) % UpTag_Max);
    if (client) client->SendMsg(std::move(frame));
}

void SocketMgr::IgnoreLog(std::uint8_t extId, std::uint8_t cmd) {
    route_->ignoreLogCmds.Add(GetOpCode(extId, cmd));
}

bool SocketMgr::NeedLog(std::int16_t extId, std::uint8_t cmd) const {
    return !route_->ignoreLogCmds.Contains(GetOpCode(extId, cmd));
}

std::int32_t SocketMgr::GetOpCode(std::int32_t extId, std::uint8_t cmd) {
    return OpCodeOf(extId, cmd);
}

void SocketMgr::NoDelay(int nodelay, int interval, int resend, int nc, int socketType) {
    if (const Client client = FindClient(socketType)) client->NoDelay(nodelay, interval, resend, nc);
}

void SocketMgr::SetWndSize(int sndwnd, int rcvwnd, int socketType) {
    if (const Client client = FindClient(socketType)) client->SetWndSize(sndwnd, rcvwnd);
}

void SocketMgr::SetTimeout(int timeout, int socketType) {
    if (const Client client = FindClient(socketType)) client->SetTimeout(timeout);
}

void SocketMgr::SetMtu(int mtu, int socketType) {
    if (const Client client = FindClient(socketType)) client->SetMtu(mtu);
}

void SocketMgr::SetMinRto(int minRto, int socketType) {
    if (const Client client = FindClient(socketType)) client->SetMinRto(minRto);
}

std::string SocketMgr::GetStat(int socketType) const {
    const Client client = FindClient(socketType);
    return client ? client->GetStat() : std::string();
}

double SocketMgr::GetStatValue(int socketType, int statType, int mathType) const {
    const Client client = FindClient(socketType);
    return client ? client->GetStatValue(statType, mathType) : 0;
}

void SocketMgr::Update() {
    if (bStop) return;
    // Callbacks may add clients, which wait for the next frame, or dispose of them all. An error that a client's
    // callbacks raise is logged and holds up none of the others, which a callback that raises in every frame would.
    const std::size_t count = socketClients_.size();
    // Goes by index because a callback that adds a client may reallocate the vector and invalidate
    // iterators. `disposed_` is tested before each access, since `CloseAll` empties the vector and
    // `count` would then be too high.
    for (std::size_t i = 0; i < count && !disposed_; ++i) {
        // The lambda holds its own share, which keeps the client alive if its callbacks dispose of
        // the manager.
        Engine::Guard([client = socketClients_[i]] { client->Update(); });
    }
}

void SocketMgr::Dispose() {
    std::exception_ptr firstError;
    // Walks a copy, because disconnect callbacks may add clients or call `Dispose` again. The
    // manager is not yet marked as disposed here, so those callbacks can still use it.
    for (const Client& client : std::vector(socketClients_)) {
        try {
            client->DisConnect();
        } catch (const std::exception&) {
            // Keeps the first error and goes on, so that the remaining clients are disconnected
            // too.
            if (!firstError) firstError = std::current_exception();
        }
    }
    // Closes before the error is raised again; otherwise a failing callback would leave threads
    // running.
    CloseAll();
    if (firstError) std::rethrow_exception(firstError);
}

void SocketMgr::OnDestroy() {
    // Skips the `DisConnect` pass of `Dispose`, so no disconnect callback runs on this path.
    CloseAll();
    SingletonComponent::OnDestroy();
}

// This also ends handshakes, and whatever the disconnect callbacks have begun.
void SocketMgr::CloseAll() {
    // Set before the clients close, so that a call arriving meanwhile raises an error and cannot
    // add a client that nobody would close.
    disposed_ = true;
    bStop = true;
    // Releases the script handler now, since others may hold the route for longer than this object
    // does.
    route_->msgFilter.reset();
    // The member is emptied before the first `Close`, so a second `CloseAll` finds nothing to do.
    // `Guard` keeps one client's error from leaving the others open.
    for (const Client& client : std::exchange(socketClients_, {})) Engine::Guard([&] { client->Close(); });
}

}  // namespace Framework
