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
        .Method("SetConnectCallback", &SocketMgr::SetScriptConnectCallback, Defaults(nullptr))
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

    registry.StaticClass("Velk.NetworkUtil").Static("ConvertHost2IP", &Velk::NetworkUtil::ConvertHost2IP);
}
