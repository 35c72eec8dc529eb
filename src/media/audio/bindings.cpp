#include "media/audio/bindings.h"

#include "media/audio/audio_event_helper.h"
#include "media/audio/audio_mgr.h"
#include "media/audio/outer_audio_mgr.h"
#include "media/audio/voice_chat_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/events/audio_event_listener.h"
#include "platform/binding/registry.h"

namespace Velk {

using namespace Engine;
using Framework::AudioMgr;
using Framework::OuterAudioMgr;

namespace {

using Text = const std::string&;

void PlayEffect(AudioMgr& self, Text name, ScriptFunction function, ScriptTable receiver) {
    self.PlayEffect(name, {.script = {function, receiver}});
}

void PlayTrack(OuterAudioMgr& self, OuterAudioMgr::Path path, ScriptFunction function, ScriptTable receiver) {
    self.Play(std::move(path), ScriptHandler{function, receiver});
}

void BindMusicAndEffects(Registry& registry) {
    registry.Class<AudioMgr, Component>("Framework.AudioMgr")
        .With(Framework::kSingletonMembers)
        .Constant("AUDIO_PATH", AudioMgr::AUDIO_PATH)
        .StaticField("DEFAULT_BG_VOLUME", &AudioMgr::Volumes::DEFAULT_BG_VOLUME)
        .StaticField("DEFAULT_EFFECT_VOLUME", &AudioMgr::Volumes::DEFAULT_EFFECT_VOLUME)
        .StaticField("LOW_BG_VOLUME", &AudioMgr::Volumes::LOW_BG_VOLUME)
        .ReadOnly("BGM", &AudioMgr::BGM)
        .Property("IsBgmMute", &AudioMgr::IsBgmMute, &AudioMgr::SetBgmMute, kScripts)
        .Property("IsEffectMute", &AudioMgr::IsEffectMute, &AudioMgr::SetEffectMute, kScripts)
        .Property("BgVolume", &AudioMgr::BgVolume, &AudioMgr::SetBgVolume, kScripts)
        .Property("EffectVolume", &AudioMgr::EffectVolume, &AudioMgr::SetEffectVolume, kScripts)
        .Method("PlayBgm", &AudioMgr::PlayBgm)
        .Method("StopBgm", &AudioMgr::StopBgm)
        /// Calls `fn(source: Engine.AudioSource?)` once the clip has loaded and plays, with the source that plays it,
        /// or nil when it could not; the receiver first where there is one.
        .Method("PlayEffect", &PlayEffect, Defaults(nullptr, nullptr))
        .Method("PlayEffect", &AudioMgr::ResumeEffects)
        .Method("PauseEffect", &AudioMgr::PauseEffect)
        .Method("StopEffect", &AudioMgr::StopEffect)
        .Method("CacheAudio", &AudioMgr::CacheAudio)
        .Method("UncacheAudio", &AudioMgr::UncacheAudio);

    registry.Class<OuterAudioMgr, Component>("Framework.OuterAudioMgr")
        .With(Framework::kSingletonMembers)
        .Property("IsMute", &OuterAudioMgr::IsMute, &OuterAudioMgr::SetMute, kScripts)
        /// Calls `fn(path: string)` once the track has played to its end, the receiver first where there is one.
        .Method("Play", &PlayTrack, Defaults(nullptr, nullptr))
        .Method("Stop", &OuterAudioMgr::Stop)
        .Method("StartLoad", &OuterAudioMgr::StartLoad);
}

/// A method of the helper that only passes its arguments on to the event system.
template <class... Args>
auto Forwarded(void (AudioEventSystem::*operation)(Args...)) {
    return [operation](AudioEventHelper&, Args... args) { (AudioEventSystem::Get().*operation)(args...); };
}

void BindEvents(Registry& registry) {
    using Helper = AudioEventHelper;
    registry.Class<Helper, Component>("Velk.AudioEventHelper")
        .Constant("RESULT_STARTED", Helper::RESULT_STARTED)
        .Constant("RESULT_STOPPED", Helper::RESULT_STOPPED)
        /// Calls `listener(key: string, result: integer)` when an event that was asked for ends, with
        /// `RESULT_STOPPED`.
        .Method("InitAudioStudio", &Helper::InitAudioStudio, Defaults(nullptr))
        /// Calls `onStarted(started: boolean, key: string?, seconds: number?)` once: whether the event plays, and
        /// if it does, the key that stops it and its length.
        .Method("PlayEvent", &Helper::PlayEvent, Defaults(nullptr, nullptr))
        .Method("StopEvent", &Helper::StopEvent)
        .Method("SetEventVolume", &Helper::SetEventVolume)
        .Method("GetEventLength", &Helper::GetEventLength)
        .Method("AddEventCallbackListener", &Helper::AddEventCallbackListener)
        .Method("AddListener", [](Helper&, SceneObject& ear) { ear.GetOrAddComponent<AudioEventListener>(); })
        .Method("SetBusVolume", Forwarded(&AudioEventSystem::SetBusVolume))
        .Method("MuteBus", Forwarded(&AudioEventSystem::SetBusMuted))
        .Method("PauseBus", Forwarded(&AudioEventSystem::SetBusPaused))
        .Method("StopBus", Forwarded(&AudioEventSystem::StopBus))
        .Method("SetOverlayActive", Forwarded(&AudioEventSystem::SetOverlayActive))
        .Method("UnloadAllBankSamples", Forwarded(&AudioEventSystem::UnloadAllBankSamples))
        .Method("UnloadUnusedBanks", Forwarded(&AudioEventSystem::UnloadUnusedBanks));
}

void BindVoice(Registry& registry) {
    using Voice = VoiceChatManager;
    registry.Class<Voice, Component>("Velk.VoiceChatManager")
        .With(kSceneSingletonMembers)
        .Constant("ROOM_TYPE_FLUENCY", Voice::ROOM_TYPE_FLUENCY)
        .Constant("ROOM_TYPE_STANDARD", Voice::ROOM_TYPE_STANDARD)
        .Constant("ROOM_TYPE_HIGHQUALITY", Voice::ROOM_TYPE_HIGHQUALITY)
        .Constant("EVENT_ID_ENDPOINT_ENTER", Voice::EVENT_ID_ENDPOINT_ENTER)
        .Constant("EVENT_ID_ENDPOINT_EXIT", Voice::EVENT_ID_ENDPOINT_EXIT)
        .Constant("EVENT_ID_ENDPOINT_HAS_AUDIO", Voice::EVENT_ID_ENDPOINT_HAS_AUDIO)
        .Constant("EVENT_ID_ENDPOINT_NO_AUDIO", Voice::EVENT_ID_ENDPOINT_NO_AUDIO)
        .Constant("RECORD_PROCESS_RECORDING", Voice::RECORD_PROCESS_RECORDING)
        .Constant("RECORD_PROCESS_UPLOAD_FILE", Voice::RECORD_PROCESS_UPLOAD_FILE)
        .Constant("RECORD_PROCESS_CONVERT_TEXT", Voice::RECORD_PROCESS_CONVERT_TEXT)
        .Constant("ERROR_CODE_RECORD_TOO_SHORT", Voice::ERROR_CODE_RECORD_TOO_SHORT)
        /// `onEnterRoomCompleteCall(ok: boolean, error: string, status: integer)`, once a room is entered or not.
        .Field("onEnterRoomCompleteCall", &Voice::onEnterRoomCompleteCall, kScripts)
        /// `onExitRoomCompleteCall()`, once the room is left.
        .Field("onExitRoomCompleteCall", &Voice::onExitRoomCompleteCall, kScripts)
        /// `onChangeRoomtypeCall(ok: boolean, error: string)`, once the room's type has changed or not.
        .Field("onChangeRoomtypeCall", &Voice::onChangeRoomtypeCall, kScripts)
        /// `onEndPointUpdateInfoCall(eventId: integer, count: integer, userIds: string[])`, when members come, go,
        /// speak or fall silent (the `EVENT_ID_` constants).
        .Field("onEndPointUpdateInfoCall", &Voice::onEndPointUpdateInfoCall, kScripts)
        /// `onRoomDisconnectCall(ok: boolean, error: string)`, when the room's connection is lost.
        .Field("onRoomDisconnectCall", &Voice::onRoomDisconnectCall, kScripts)
        /// `onRecordSpeechToTextCall(ok: boolean, code: integer, text: string, fileId: string, filePath: string)`,
        /// once a recording is turned into text, or has failed.
        .Field("onRecordSpeechToTextCall", &Voice::onRecordSpeechToTextCall, kScripts)
        .Method("GetAppId", &Voice::GetAppId)
        .Method("SDKInitVoice", &Voice::SDKInitVoice)
        .Method("SDKUninitVoice", &Voice::SDKUninitVoice)
        .Method("ApplyPTTAuthbuffer", &Voice::ApplyPTTAuthbuffer)
        .Method("EnterRoom", &Voice::EnterRoom)
        .Method("ExitRoom", &Voice::ExitRoom)
        .Method("IsRoomEntered", &Voice::IsRoomEntered)
        .Method("ChangeRoomtype", &Voice::ChangeRoomtype)
        .Method("GetRoomType", &Voice::GetRoomType)
        .Method("ChangeGameAudioMode", &Voice::ChangeGameAudioMode)
        .Method("EnableMic", &Voice::EnableMic)
        .Method("EnableSpeaker", &Voice::EnableSpeaker)
        .Method("GetMicState", &Voice::GetMicState)
        .Method("GetSpeakerState", &Voice::GetSpeakerState)
        .Method("SetVoiceType", &Voice::SetVoiceType)
        .Method("SetMicVolume", &Voice::SetMicVolume)
        .Method("SetSpeakerVolume", &Voice::SetSpeakerVolume)
        .Method("GetMicVolume", &Voice::GetMicVolume)
        .Method("GetSpeakerVolume", &Voice::GetSpeakerVolume)
        .Method("ForbidMemberVoice", &Voice::ForbidMemberVoice)
        .Method("SetMaxMessageLength", &Voice::SetMaxMessageLength)
        .Method("StopRecord", &Voice::StopRecord)
        .Method("CancelRecord", &Voice::CancelRecord)
        .Method("GetRecordingLevel", &Voice::GetRecordingLevel)
        .Method("StartRecord", &Voice::StartRecord, Defaults(Voice::kDefaultLanguage));
}

}  // namespace

void BindAudioManagers(Registry& registry) {
    BindMusicAndEffects(registry);
    BindEvents(registry);
    BindVoice(registry);
}

}  // namespace Velk
