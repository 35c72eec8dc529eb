#include "net/connections/bindings.h"

#include "net/connections/network_util.h"
#include "net/connections/socket_mgr.h"
#include "platform/binding/registry.h"

using namespace Engine;
using Framework::SocketMgr;
using Framework::SocketStatus;

void Bindings::Connections(Registry& registry) {
    registry.Enum<SocketStatus>("Framework.SocketStatus", {{"DisConnect", SocketStatus::DisConnect},
                                                           {"Connecting", SocketStatus::Connecting},
                                                           {"Connected", SocketStatus::Connected}});

    registry.Class<SocketMgr, Component>("Framework.SocketMgr")
        .With(Framework::kSingletonMembers)
        /// Calls `handler(resultCode: integer, extId: integer, cmd: integer, body: string, downTag: integer,
        /// socketType: integer)` for each message received, the receiver first where there is one.
        .Method("Init", &SocketMgr::Init, Defaults(nullptr))
        .Property("Throughput", &SocketMgr::Throughput, &SocketMgr::SetThroughput, kScripts)
        .Property("MaxWaitingBytes", &SocketMgr::MaxWaitingBytes, &SocketMgr::SetMaxWaitingBytes, kScripts)
        .Property("MaxUnsentBytes", &SocketMgr::MaxUnsentBytes, &SocketMgr::SetMaxUnsentBytes, kScripts)
        .Field("bStop", &SocketMgr::bStop, kScripts)
        .Method("BeginConnect", &SocketMgr::BeginConnect)
        .Method("DisConnect", &SocketMgr::DisConnect)
        .Method("IsConnected", &SocketMgr::IsConnected)
        .Method("GetStatus", &SocketMgr::GetStatus)
        .Method("GetSocketVersion", &SocketMgr::GetSocketVersion)
        /// Calls `fn(socketType: integer, success: boolean)` when a connect of that type succeeds or fails, the
        /// receiver first where there is one.
        .Method("SetConnectCallback", &SocketMgr::SetScriptConnectCallback, Defaults(nullptr))
        /// Calls `fn(socketType: integer)` when a connection of that type is lost or closed, the receiver first where
        /// there is one.
        .Method("SetDisConnectCallback", &SocketMgr::SetScriptDisConnectCallback, Defaults(nullptr))
        .Method("SendProtoMsg", &SocketMgr::SendProtoMsg)
        .Method("SendSysMsg", &SocketMgr::SendProtoMsg)
        .Method("SendEmptyMsg", &SocketMgr::SendEmptyMsg)
        .Method("ResetSeqNo", &SocketMgr::ResetSeqNo)
        .Method("SetSeqNoCursur", &SocketMgr::SetSeqNoCursur)
        .Method("ResetUpTag", &SocketMgr::ResetUpTag)
        .Method("IgnoreLog", &SocketMgr::IgnoreLog)
        .Method("NeedLog", &SocketMgr::NeedLog)
        .Static("GetOpCode", &SocketMgr::GetOpCode)
        .Method("NoDelay", &SocketMgr::NoDelay)
        .Method("SetWndSize", &SocketMgr::SetWndSize)
        .Method("SetTimeout", &SocketMgr::SetTimeout)
        .Method("SetMtu", &SocketMgr::SetMtu)
        .Method("SetMinRto", &SocketMgr::SetMinRto)
        .Method("GetStat", &SocketMgr::GetStat)
        .Method("GetStatValue", &SocketMgr::GetStatValue)
        .Method("Dispose", &SocketMgr::Dispose);

    /// Looks up a host name's address, for `Framework.SocketMgr.BeginConnect`, which takes numeric ones.
    registry.StaticClass("Velk.NetworkUtil").Static("ConvertHost2IP", &Velk::NetworkUtil::ConvertHost2IP);
}
