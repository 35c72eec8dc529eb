#pragma once

#include <map>
#include <vector>

#include "core/singletons/singleton_component.h"
#include "net/connections/isocket_client.h"

namespace Framework {

/// What the scripts see of networking: one connection for each socket type, made on first use, and one handler for
/// all their messages. Main thread only. A socket type is a number: 0 for the login server and 1 for the logic
/// server by custom; those below 10 run over TCP, the others, such as 10 for battle, over KCP.
///
/// For a type without a connection the members do nothing, or answer false, 0, `DisConnect` or an empty text.
/// After `Dispose` those that need the connections raise an error.
class SocketMgr : public SingletonComponent<SocketMgr> {
public:
    SocketMgr();

    /// Must come before the first connect or send. A later call replaces the handler and keeps the connections.
    void Init(int throughput, const Engine::ScriptFunction& handler, const Engine::ScriptTable& receiver);
    /// How many messages a connection delivers in a frame. 0 or less means one over TCP and all over KCP;
    /// a KCP connection keeps the figure with which it was established.
    int Throughput() const;
    void SetThroughput(int throughput);
    /// The bounds of every connection, in bytes, at least 1: a connection reads no more while the messages that wait
    /// for the handler hold more than the first, and is lost when its messages that are not yet sent would hold more
    /// than the second.
    int MaxWaitingBytes() const;
    void SetMaxWaitingBytes(int bytes);
    int MaxUnsentBytes() const;
    void SetMaxUnsentBytes(int bytes);

    bool BeginConnect(const std::string& ip, int port, int socketType);
    void DisConnect(int socketType);
    /// True for every type after `Dispose`, which keeps scripts from reconnecting at quit.
    bool IsConnected(int socketType) const;
    SocketStatus GetStatus(int socketType) const;
    int GetSocketVersion(int socketType) const;

    // A connection has one native and one script callback of each kind; the native one is called first.
    void SetConnectCallback(int socketType, Engine::Callback<int, bool> callback);
    void SetDisConnectCallback(int socketType, Engine::Callback<int> callback);
    void SetScriptConnectCallback(int socketType, const Engine::ScriptFunction& function,
                                  const Engine::ScriptTable& receiver);
    void SetScriptDisConnectCallback(int socketType, const Engine::ScriptFunction& function,
                                     const Engine::ScriptTable& receiver);

    /// Copies the payload. A frame uses up a sequence number and an up-tag even if it is then dropped.
    void SendProtoMsg(std::int16_t extId, std::uint8_t cmd, std::string_view bytes, int socketType);
    void SendEmptyMsg(std::int16_t extId, std::uint8_t cmd, int socketType) {
        SendProtoMsg(extId, cmd, {}, socketType);
    }
    void ResetSeqNo(int socketType) { SetSeqNoCursur(0, socketType); }
    void SetSeqNoCursur(std::int32_t value, int socketType) { seqNoCursors_[socketType] = value; }
    void ResetUpTag(int socketType) { upTagCursors_[socketType] = 0; }

    /// Keeps the frames of one op code out of the log.
    void IgnoreLog(std::uint8_t extId, std::uint8_t cmd);
    bool NeedLog(std::int16_t extId, std::uint8_t cmd) const;
    static std::int32_t GetOpCode(std::int32_t extId, std::uint8_t cmd);

    void NoDelay(int nodelay, int interval, int resend, int nc, int socketType);
    void SetWndSize(int sndwnd, int rcvwnd, int socketType);
    void SetTimeout(int timeout, int socketType);
    void SetMtu(int mtu, int socketType);
    void SetMinRto(int minRto, int socketType);
    std::string GetStat(int socketType) const;
    double GetStatValue(int socketType, int statType, int mathType) const;

    /// Disconnects everything and joins every thread, for good. If disconnect callbacks raise, the first of their
    /// errors is raised afterwards.
    void Dispose();

    void Update() override;
    void OnDestroy() override;

    bool bStop = false;  ///< While true, messages and KCP outcomes wait.

private:
    static constexpr int UpTag_Max = 127;

    using Client = std::shared_ptr<ISocketClient>;

    void RequireInit() const;
    Client FindClient(int socketType) const;
    Client TryCreateSocketClient(int socketType);
    void CloseAll();

    std::shared_ptr<MsgRoute> route_;
    std::vector<Client> socketClients_;  ///< In the order of first use.
    std::map<int, std::int32_t> seqNoCursors_;
    std::map<int, std::uint8_t> upTagCursors_;
    bool initialized_ = false;
    bool disposed_ = false;
};

}  // namespace Framework
