/*
 * Passes script calls to the shared voice service and hands the service's events back to script
 * callbacks. Requests are converted on the way in: ratios become integer volumes, plain integers
 * become room types and range modes, and id text becomes a number. Start attaches the event
 * handlers and OnDestroy detaches them, so callbacks fed by service events can fire only between
 * the two. Room state is not stored here but read from the service whenever it is needed.
 */
#include "media/audio/voice_chat_manager.h"

#include "core/logging/clogger.h"
#include "platform/math/scalar.h"
#include "platform/runtime/host.h"
#include "platform/text/numbers.h"

namespace Velk {

using namespace Engine;

namespace {

constexpr int kDefaultMessageLengthMs = 60000;
constexpr const char* kRecordingName = "voiceAudio";

// Checks before casting, so an unknown integer from a script becomes kFluent and never an
// undefined room type.
VoiceService::RoomType ConvertRoomType(int type) {
    const bool isKnown = type == VoiceService::kStandard || type == VoiceService::kHighQuality;
    return isKnown ? static_cast<VoiceService::RoomType>(type) : VoiceService::kFluent;
}

// 0 selects Everyone; any other value, such as 2 or -1, selects Team.
VoiceService::RangeMode RangeModeOf(int audioMode) {
    return audioMode != 0 ? VoiceService::RangeMode::Team : VoiceService::RangeMode::Everyone;
}

// Out-of-range ratios are clamped first: 1.5 gives kMaxVolume and -0.2 gives 0. The fraction is
// then cut off, so a volume read back can be slightly lower than the one set.
int VolumeOf(float ratio) {
    return Math::TruncateToInt(Math::Clamp01(ratio) * VoiceService::kMaxVolume);
}

float RatioOf(int volume) {
    // The cast keeps the division in floating point, so the fraction survives.
    return static_cast<float>(volume) / VoiceService::kMaxVolume;
}

}  // namespace

std::string VoiceChatManager::GetAppId() const {
    return NIMCORAX_VOICE_APP_ID;
}

int VoiceChatManager::EnterRoom(Text roomId, int teamId, int audioMode, Text appId, Text userId, int roomType,
                                Text key) {
    const auto appNumber = Numbers::TryParse<int>(appId);
    // Leaves before the service is touched, so a bad id changes neither range mode nor team.
    if (!appNumber) return -1;
    const std::string authBuffer = service_.MakeAuthBuffer(*appNumber, roomId, userId, key);
    service_.SetRangeMode(RangeModeOf(audioMode));
    service_.SetTeam(teamId);
    // Only this request's result is returned; the outcome of entering arrives later through
    // OnEnterRoomComplete.
    return service_.EnterRoom(roomId, ConvertRoomType(roomType), authBuffer);
}

int VoiceChatManager::ChangeRoomtype(int roomType) {
    return IsRoomEntered() ? service_.ChangeRoomType(ConvertRoomType(roomType)) : 0;
}

int VoiceChatManager::GetRoomType() const {
    const auto type = service_.CurrentRoomType();
    return type ? *type : 0;
}

int VoiceChatManager::ChangeGameAudioMode(int audioMode) {
    return IsRoomEntered() ? service_.SetRangeMode(RangeModeOf(audioMode)) : 0;
}

void VoiceChatManager::SetMicVolume(float ratio) {
    service_.SetMicVolume(VolumeOf(ratio));
}

void VoiceChatManager::SetSpeakerVolume(float ratio) {
    service_.SetSpeakerVolume(VolumeOf(ratio));
}

float VoiceChatManager::GetMicVolume() const {
    return RatioOf(service_.MicVolume());
}

float VoiceChatManager::GetSpeakerVolume() const {
    return RatioOf(service_.SpeakerVolume());
}

void VoiceChatManager::ApplyPTTAuthbuffer(Text appId, Text userId, Text key) {
    // Parse raises before any authorization is requested. "0" takes the place of the room id that
    // EnterRoom passes, as recording belongs to no room.
    service_.AuthorizeRecording(service_.MakeAuthBuffer(Numbers::Parse<int>(appId), "0", userId, key));
}

void VoiceChatManager::SetMaxMessageLength(int milliseconds) {
    // 0 or -5 is logged and replaced by 60000, while 1 is passed on unchanged.
    if (milliseconds < 1) {
        Debug::LogError(fmt::format("VoiceChatManager.SetMaxMessageLength()    ->    msTime < 1    ->    msTime:{0}",
                                    milliseconds));
        milliseconds = kDefaultMessageLengthMs;
    }
    service_.SetMaxRecordingLength(milliseconds);
}

void VoiceChatManager::StartRecord(Text language) {
    const std::string path = Host().persistentDataPath + fmt::format("/{0}.silk", kRecordingName);
    Debug::Log(fmt::format("VoiceChatManager StartRecord recordPath:{0} language:{1}", path, language));
    // Non-zero means the recording did not start, so the failure is reported here with empty
    // texts. After a successful start, OnStreamingSpeechComplete reports through the same
    // callback.
    if (const int result = service_.StartRecording(path, language)) onRecordSpeechToTextCall(false, result, "", "", "");
}

// The single list of event and handler pairs, shared by Start and OnDestroy so that whatever is
// added is also removed. Handler signatures differ, so the action must be generic.
template <class Action>
void VoiceChatManager::ForEachEvent(Action action) {
    action(service_.roomEntered, &VoiceChatManager::OnEnterRoomComplete);
    action(service_.roomExited, &VoiceChatManager::OnExitRoomComplete);
    action(service_.roomTypeChanged, &VoiceChatManager::OnChangeRoomtype);
    action(service_.membersChanged, &VoiceChatManager::OnEndPointsUpdateInfo);
    action(service_.roomDisconnected, &VoiceChatManager::OnRoomDisconnect);
    action(service_.recognized, &VoiceChatManager::OnStreamingSpeechComplete);
}

void VoiceChatManager::Start() {
    ForEachEvent([this](auto& event, auto handler) { event.Add({this, handler}); });
}

void VoiceChatManager::OnApplicationFocus(bool hasFocus) {
    Framework::CLogger::Log("VoiceChatManager OnApplicationFocus " + Numbers::ToText(hasFocus));
    service_.SetPaused(!hasFocus);
}

void VoiceChatManager::OnApplicationPause(bool paused) {
    Framework::CLogger::Log("VoiceChatManager OnApplicationPause " + Numbers::ToText(paused));
}

void VoiceChatManager::OnDestroy() {
    Singleton::OnDestroy();
    // Removal needs the same object and handler pair that Start added. It precedes ExitRoom, so
    // leaving the room here no longer reaches the script callbacks.
    ForEachEvent([this](auto& event, auto handler) { event.Remove({this, handler}); });
    if (IsRoomEntered()) ExitRoom();
    // Nobody is left to stop it, and the microphone must not stay open.
    CancelRecord();
}

void VoiceChatManager::OnEnterRoomComplete(const Service::Outcome& outcome) {
    onEnterRoomCompleteCall(outcome.status == Service::kOk, outcome.errorText, outcome.status);
}

void VoiceChatManager::OnExitRoomComplete() {
    onExitRoomCompleteCall();
}

void VoiceChatManager::OnChangeRoomtype(const Service::Outcome& outcome) {
    onChangeRoomtypeCall(outcome.status == Service::kOk, outcome.errorText);
}

void VoiceChatManager::OnEndPointsUpdateInfo(int eventId, const std::vector<std::string>& userIds) {
    // Scripts receive the count beside the list; it is always the list's length.
    const int count = static_cast<int>(userIds.size());
    Debug::Log(
        fmt::format("OnEndPointsUpdateInfo eventID:{0}  count:{1}  userIdListLength:{2}", eventId, count, count));
    onEndPointUpdateInfoCall(eventId, count, userIds);
}

void VoiceChatManager::OnRoomDisconnect(const Service::Outcome& outcome) {
    onRoomDisconnectCall(outcome.status == Service::kOk, outcome.errorText);
}

void VoiceChatManager::OnStreamingSpeechComplete(const Service::Recognition& result) {
    Debug::Log(fmt::format("VoiceChatManager OnStreamingSpeechComplete code:{0}  fileId:{1}  filePath:{2}  result:{3}",
                           result.code, result.fileId, result.filePath, result.text));
    onRecordSpeechToTextCall(result.code == Service::kOk, result.code, result.text, result.fileId, result.filePath);
}

}  // namespace Velk
