#pragma once

#include "core/singletons/scene_singleton.h"
#include "platform/audio/voice/voice_service.h"

namespace Velk {

/// The scripts' way to the voice service: rooms, and recording with speech recognition. Int results are the
/// service's, 0 for success. Volumes are ratios from 0 to 1.
class VoiceChatManager : public Singleton<VoiceChatManager> {
public:
    using Service = Engine::VoiceService;
    using Text = const std::string&;

    static constexpr int ROOM_TYPE_FLUENCY = Service::kFluent;
    static constexpr int ROOM_TYPE_STANDARD = Service::kStandard;
    static constexpr int ROOM_TYPE_HIGHQUALITY = Service::kHighQuality;
    static constexpr int EVENT_ID_ENDPOINT_ENTER = Service::kEntered;
    static constexpr int EVENT_ID_ENDPOINT_EXIT = Service::kLeft;
    static constexpr int EVENT_ID_ENDPOINT_HAS_AUDIO = Service::kBeganSending;
    static constexpr int EVENT_ID_ENDPOINT_NO_AUDIO = Service::kEndedSending;
    static constexpr int RECORD_PROCESS_RECORDING = 1;
    static constexpr int RECORD_PROCESS_UPLOAD_FILE = 2;
    static constexpr int RECORD_PROCESS_CONVERT_TEXT = 3;
    static constexpr int ERROR_CODE_RECORD_TOO_SHORT = Service::kRecordingTooShort;
    static constexpr const char* kDefaultLanguage = "cmn-Hans-CN";

    /// The build's NIMCORAX_VOICE_APP_ID.
    std::string GetAppId() const;
    bool SDKInitVoice(Text appId, Text userId) { return service_.Init(appId, userId) == Service::kOk; }
    bool SDKUninitVoice() { return service_.Uninit() == Service::kOk; }

    /// -1 when the application id is not an integer.
    int EnterRoom(Text roomId, int teamId, int audioMode, Text appId, Text userId, int roomType, Text key);
    void ExitRoom() { service_.ExitRoom(); }
    bool IsRoomEntered() const { return service_.CurrentRoomType().has_value(); }
    /// These three give 0 without a room.
    int ChangeRoomtype(int roomType);
    int GetRoomType() const;
    int ChangeGameAudioMode(int audioMode);
    /// Scripts learn nothing of the service's answer: the result is always 0.
    int ForbidMemberVoice(Text userId, bool forbid) {
        service_.SetBlocked(userId, forbid);
        return 0;
    }

    void EnableMic(bool enabled) { service_.EnableMic(enabled); }
    void EnableSpeaker(bool enabled) { service_.EnableSpeaker(enabled); }
    int GetMicState() const { return service_.MicState(); }
    int GetSpeakerState() const { return service_.SpeakerState(); }
    int SetVoiceType(int effect) { return service_.SetVoiceEffect(effect); }
    void SetMicVolume(float ratio);
    void SetSpeakerVolume(float ratio);
    float GetMicVolume() const;
    float GetSpeakerVolume() const;

    /// Raises when the application id is not an integer.
    void ApplyPTTAuthbuffer(Text appId, Text userId, Text key);
    void SetMaxMessageLength(int milliseconds);
    /// A recording that cannot start reports to `onRecordSpeechToTextCall` inside this call.
    void StartRecord(Text language);
    void StopRecord() { service_.StopRecording(); }
    void CancelRecord() { service_.CancelRecording(); }
    int GetRecordingLevel() const { return 0; }

    Engine::ScriptFunction onEnterRoomCompleteCall;   ///< (success, error text, status)
    Engine::ScriptFunction onExitRoomCompleteCall;    ///< ()
    Engine::ScriptFunction onChangeRoomtypeCall;      ///< (success, error text)
    Engine::ScriptFunction onEndPointUpdateInfoCall;  ///< (event id, count, user ids)
    Engine::ScriptFunction onRoomDisconnectCall;      ///< (success, error text)
    Engine::ScriptFunction onRecordSpeechToTextCall;  ///< (success, code, text, file id, file path)

    void Start() override;
    void Update() override { service_.Poll(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    /// Calls `action(event, handler)` for each of the six.
    template <class Action>
    void ForEachEvent(Action action);
    void OnEnterRoomComplete(const Service::Outcome& outcome);
    void OnExitRoomComplete();
    void OnChangeRoomtype(const Service::Outcome& outcome);
    void OnEndPointsUpdateInfo(int eventId, const std::vector<std::string>& userIds);
    void OnRoomDisconnect(const Service::Outcome& outcome);
    void OnStreamingSpeechComplete(const Service::Recognition& result);

    Service& service_ = Service::Get();
};

}  // namespace Velk
