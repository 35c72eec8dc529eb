#pragma once

#include <map>
#include <optional>

#include "core/singletons/singleton_component.h"
#include "platform/binding/callback.h"

namespace Engine {
class AudioClip;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Framework {

class Resource;

/// A new audio source for a manager's child, which scripts find there and may destroy. Where a script destroyed the
/// source alone, `holder` still has its object, which takes the new one instead of being left behind empty; otherwise
/// it becomes a new child of `parent` named `name`.
Engine::AudioSource& AddChildSource(Engine::Handle<Engine::SceneObject>& holder, Engine::Transform& parent,
                                    const std::string& name);

/// The manager of music and sound effects on the start-up object. A sound's name is its resource path after "audio/".
class AudioMgr : public SingletonComponent<AudioMgr> {
public:
    using Name = std::optional<std::string>;
    /// Is given the source that plays the effect, or null when the sound does not load.
    using ListenerEntry = Engine::HandlerSlot<Engine::AudioSource*>;

    struct Volumes {
        float DEFAULT_BG_VOLUME = 1;
        float DEFAULT_EFFECT_VOLUME = 1;
        float LOW_BG_VOLUME = 0.1f;  ///< Of the music while an external track plays.
    };

    static constexpr const char* AUDIO_PATH = "audio/";
    static Volumes& Defaults() { return Engine::Local<Volumes>(); }

    const Name& BGM() const { return bgmName_; }
    /// The current name does nothing, even if its load failed. While muted, the music is not loaded.
    void PlayBgm(Name name);
    void StopBgm() { PlayBgm(std::nullopt); }
    bool IsBgmMute() const { return isBgmMute_; }
    void SetBgmMute(bool mute);
    float BgVolume() const { return bgVolume_; }
    void SetBgVolume(float volume);

    /// While muted, nothing plays and no listener is called. Of the listeners that wait for one name, the last wins.
    void PlayEffect(const std::string& name, ListenerEntry listener = {});
    /// Cancels the newest pending load of that name, and stops the earliest started of the playing effects whose path
    /// contains its path.
    void StopEffect(const std::string& name);
    void PauseEffect();
    void ResumeEffects();
    bool IsEffectMute() const { return isEffectMute_; }
    void SetEffectMute(bool mute);
    float EffectVolume() const { return effectVolume_; }
    void SetEffectVolume(float volume);

    /// Keeps a sound's bundle loaded.
    void CacheAudio(const std::string& name);
    void UncacheAudio(const std::string& name);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// One reference to a resource, released with this.
    using Hold = std::shared_ptr<Resource>;
    using Completion = void (AudioMgr::*)(Resource&);

    struct Channel {
        /// Not paused.
        bool IsPlaying() const;

        Engine::Handle<Engine::SceneObject> holder;
        Engine::Handle<Engine::AudioSource> source;  ///< On `holder`.
        Hold resource;
        /// Orders the channels that hold an effect. One given an effect while it holds none comes after all others;
        /// one given a new effect before the last was let go keeps its place.
        std::uint64_t entered = 0;
    };

    /// The resource path of a sound, as the cache keeps it.
    static std::string PathOf(const std::string& name);
    std::shared_ptr<Resource> Request(const std::string& name, Completion completion);
    void Cancel(const Resource& resource, Completion completion);
    Engine::AudioSource& MusicSource();
    void RequestMusic();
    void OnMusicLoaded(Resource& resource);
    void OnEffectLoaded(Resource& resource);
    void OnCachedLoaded(Resource& resource);
    void Uncache(const std::string& path);

    Engine::Routine PlayWhenDecoded(Hold resource, Engine::Handle<Engine::AudioClip> clip);
    void TellListener(const std::string& path, Engine::AudioSource* source);
    Channel& GetEffectSource();
    template <class Action>
    void ForEachEffectSource(Action action);

    bool isBgmMute_ = false;
    bool isEffectMute_ = false;
    float bgVolume_ = Defaults().DEFAULT_BG_VOLUME;
    float effectVolume_ = Defaults().DEFAULT_EFFECT_VOLUME;
    std::map<std::string, Hold> cachedAudios_;  ///< By resource path.

    Engine::Handle<Engine::SceneObject> bgHolder_;
    Engine::Handle<Engine::AudioSource> bgSource_;  ///< On bgHolder_.
    Hold bgRes_;
    Name bgmName_;
    /// The current music failed to load. It stays current, and is not asked for again until another one is played.
    bool bgFailed_ = false;

    std::vector<Channel> channels_;
    std::uint64_t lastEntered_ = 0;
    std::map<std::string, ListenerEntry> listeners_;  ///< By resource path.
};

}  // namespace Framework
