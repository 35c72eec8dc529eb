/*
 * Registers the audio classes under their "Engine." names and teaches the asset system to turn
 * sound files into clips. BindAudio is the entry point and calls the helpers for clips and for the
 * loopback voice service.
 */
#include "platform/audio/bindings.h"

#include "platform/assets/asset_decoders.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/events/audio_event_listener.h"
#include "platform/audio/voice/loopback_voice_service.h"
#include "platform/binding/registry.h"

namespace Engine {

namespace {

void BindClips(Registry& registry) {
    using enum AudioLoadState;
    /// How far a clip's samples have loaded.
    registry.Enum<AudioLoadState>(
        "Engine.AudioLoadState",
        {{"NotLoaded", NotLoaded}, {"Loading", Loading}, {"Loaded", Loaded}, {"Failed", Failed}});
    // Reading loadState is more than a look at a field: it takes over a finished decoding and logs
    // a failure. A script that polls it thereby completes the load.
    registry.Class<AudioClip, Object>("Engine.AudioClip")
        .ReadOnly("length", &AudioClip::Length)
        .ReadOnly("loadState", &AudioClip::LoadState)
        .Method("LoadAudioData", &AudioClip::LoadAudioData);

    // The clip takes the file's bytes still encoded, and decoding waits for LoadAudioData. A file
    // without sound raises in the constructor, so no clip comes of it. The path is passed on for
    // the message of a later decoding failure.
    AssetDecoders::Get().Add<AudioClip>(
        {".wav", ".ogg", ".mp3", ".flac", ".m4a", ".aac"},
        [](AssetInput& input) -> Object& { return Create<AudioClip>(input.TakeBytes(), input.Path()); });
}

// Each function looks up the current service when it is called, not when it is bound, so it
// reaches whichever service is current by then.
void BindLoopbackVoice(Registry& registry) {
    using Service = LoopbackVoiceService;
    using Text = const std::string&;
    /// The voice service that the client has in place of a vendor's: tests and tools make its members come, go and
    /// speak, and `Velk.VoiceChatManager` hears them as it would hear a real room.
    registry.StaticClass("Engine.LoopbackVoice")
        .Static(
            "AddMember", [](Text room, Text user, int team) { Service::Current().AddMember(room, user, team); },
            Defaults(0))
        .Static("RemoveMember", [](Text user) { Service::Current().RemoveMember(user); })
        .Static("Speak", [](Text user, AudioClip* clip) { Service::Current().Speak(user, clip); })
        .Static("Disconnect", [] { Service::Current().Disconnect(); });
}

}  // namespace

void BindAudio(Registry& registry) {
    BindClips(registry);
    // Balance, speed and PlayFrom are not bound here, and time can be read but not set.
    registry.Class<AudioSource, Component>("Engine.AudioSource")
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip, kScriptsAndContent)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume, kScriptsAndContent)
        .Property("mute", &AudioSource::IsMuted, &AudioSource::SetMuted, kScriptsAndContent)
        .Property("loop", &AudioSource::IsLooping, &AudioSource::SetLooping, kScriptsAndContent)
        .Field("playOnAwake", &AudioSource::playOnAwake, kScriptsAndContent)
        .ReadOnly("isPlaying", &AudioSource::IsPlaying)
        .ReadOnly("time", &AudioSource::Time)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("Stop", &AudioSource::Stop);
    // The listener has no members to bind, as it does its work in LateUpdate.
    registry.Class<AudioEventListener, Component>("Engine.AudioEventListener");
    BindLoopbackVoice(registry);
}

}  // namespace Engine
