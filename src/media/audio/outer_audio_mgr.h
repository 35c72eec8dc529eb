#pragma once

#include <optional>

#include "core/singletons/singleton_component.h"
#include "platform/binding/callback.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Framework {

/// Plays one audio file from outside the bundles, and lowers AudioMgr's music while it does.
class OuterAudioMgr : public SingletonComponent<OuterAudioMgr> {
public:
    using Path = std::optional<std::string>;

    /// The listener is given the path when the track has ended. The current path does nothing, even if its load
    /// failed. Each form leaves a listener of the other form in place.
    void Play(Path fullPath, Engine::ScriptHandler onFinish);
    void Play(Path fullPath, Engine::Callback<const Path&> onFinish);
    /// Calls no listener. The music gets the default volume, whatever it had before.
    void Stop();
    void StartLoad();

    bool IsMute() const { return isMute_; }
    void SetMute(bool mute);

    void Awake() override;
    void Update() override;

private:
    Engine::AudioSource& Source();
    /// False when the path is the current one.
    bool SwitchTo(Path fullPath);
    Engine::Routine Load(Path fullPath);
    void StartTrack(Engine::AudioClip& clip);
    void DropTrack();

    bool isMute_ = false;
    Engine::Handle<Engine::SceneObject> holder_;
    Engine::Handle<Engine::AudioSource> source_;  ///< On holder_.
    Engine::Handle<Engine::AudioClip> clip_;
    bool hasTrack_ = false;  ///< Since it started, until it is dropped, even where its clip is destroyed.
    Path fullName_;
    Engine::HandlerSlot<const Path&> onFinish_;
};

}  // namespace Framework
