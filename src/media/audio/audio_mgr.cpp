#include "media/audio/audio_mgr.h"

#include <algorithm>

#include "content/resources/resource_cache.h"
#include "core/logging/clogger.h"
#include "platform/assets/asset_bundle.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace Framework {

using namespace Engine;

namespace {

std::shared_ptr<Resource> Retained(Resource& resource) {
    resource.Retain();
    return {&resource, [owner = SharedFrom(resource)](Resource*) { owner->Release(); }};
}

/// Whether the bundle's asset is something else than a sound, or it has none. Where its asset is missing although it
/// has one, that file did not decode, and the decoder's line has told why.
bool HoldsNoSound(Resource& resource, const Object* asset) {
    const AssetBundle* bundle = resource.Bundle();
    return asset || (bundle && bundle->AssetCount() == 0);
}

/// A failed load has its line from the cache, and a sound file that does not decode its line from the decoder; a
/// bundle that holds no sound gets one here.
AudioClip* ClipOf(Resource& resource) {
    Object* asset = resource.GetMainAsset();
    auto* clip = Cast<AudioClip>(asset);
    if (!clip && resource.IsSuccess() && HoldsNoSound(resource, asset))
        CLogger::LogError(fmt::format("Load sound [{}] failed: the bundle holds no sound", resource.ResPath));
    return clip;
}

}  // namespace

AudioSource& AddChildSource(Handle<SceneObject>& holder, Transform& parent, const std::string& name) {
    if (!holder) holder = SceneObject::New(name, &parent);
    return holder->AddComponent<AudioSource>();
}

void AudioMgr::Awake() {
    SingletonComponent::Awake();
    MusicSource();
}

// Scripts reach the music's object among this one's children, and may destroy it. A new one takes the settings; the
// music that played there has stopped with it.
AudioSource& AudioMgr::MusicSource() {
    if (bgSource_) return *bgSource_;
    bgSource_ = AddChildSource(bgHolder_, GetTransform(), "BackgroundMusic");
    bgSource_->SetMuted(isBgmMute_);
    bgSource_->SetVolume(bgVolume_);
    return *bgSource_;
}

// A paused channel counts as idle too: it is stopped and loses its clip.
void AudioMgr::Update() {
    for (Channel& channel : channels_) {
        if (!channel.resource || channel.IsPlaying()) continue;
        if (channel.source) {
            channel.source->Stop();
            channel.source->SetClip(nullptr);
        }
        channel.resource.reset();
    }
}

void AudioMgr::OnDestroy() {
    SingletonComponent::OnDestroy();
    bgRes_.reset();
    channels_.clear();
    cachedAudios_.clear();
}

std::string AudioMgr::PathOf(const std::string& name) {
    return ResourceCache::Instance().KeyOf(AUDIO_PATH + name, ResourceType::ASSET_BUNDLE);
}

Resource::Ptr AudioMgr::Request(const std::string& name, Completion completion) {
    return ResourceCache::Instance().GetResource(PathOf(name), Resource::Handler(this, completion),
                                                 ResourceType::ASSET_BUNDLE, true);
}

void AudioMgr::Cancel(const Resource& resource, Completion completion) {
    if (!resource.IsDone) ResourceCache::Instance().RemoveListener(resource.ResPath, {this, completion});
}

void AudioMgr::PlayBgm(Name name) {
    if (name == bgmName_) return;
    if (bgRes_) Cancel(*bgRes_, &AudioMgr::OnMusicLoaded);
    bgRes_.reset();
    bgmName_ = std::move(name);
    bgFailed_ = false;
    MusicSource().SetClip(nullptr);
    RequestMusic();
}

void AudioMgr::RequestMusic() {
    if (bgmName_ && !isBgmMute_ && !bgRes_ && !bgFailed_)
        bgRes_ = Retained(*Request(*bgmName_, &AudioMgr::OnMusicLoaded));
}

void AudioMgr::OnMusicLoaded(Resource& resource) {
    // The fetch of a loaded bundle's asset cannot be cancelled, so this may come for a music that has been replaced.
    if (!bgmName_ || resource.ResPath != PathOf(*bgmName_)) return;
    // A failed music is let go before the cache destroys it, and marked so that un-muting does not ask for it again.
    if (!resource.IsSuccess()) {
        bgFailed_ = true;
        bgRes_.reset();
        return;
    }
    AudioSource& source = MusicSource();
    source.Stop();
    source.SetClip(ClipOf(resource));
    source.SetLooping(true);
    source.SetVolume(bgVolume_);
    source.Play();
}

void AudioMgr::SetBgmMute(bool mute) {
    if (std::exchange(isBgmMute_, mute) == mute) return;
    MusicSource().SetMuted(mute);
    RequestMusic();
}

void AudioMgr::SetBgVolume(float volume) {
    if (std::exchange(bgVolume_, volume) != volume) MusicSource().SetVolume(volume);
}

void AudioMgr::PlayEffect(const std::string& name, ListenerEntry listener) {
    if (isEffectMute_) return;
    if (listener) listeners_[PathOf(name)] = std::move(listener);
    Request(name, &AudioMgr::OnEffectLoaded);
}

void AudioMgr::OnEffectLoaded(Resource& resource) {
    AudioClip* clip = ClipOf(resource);
    if (!clip) return TellListener(resource.ResPath, nullptr);
    StartRoutine(PlayWhenDecoded(Retained(resource), clip));
}

Routine AudioMgr::PlayWhenDecoded(Hold resource, Handle<AudioClip> clip) {
    clip->LoadAudioData();
    while (clip && clip->LoadState() == AudioLoadState::Loading) co_await NextFrame{};

    AudioSource* source = nullptr;
    if (clip && clip->LoadState() == AudioLoadState::Loaded) {
        Channel& channel = GetEffectSource();
        if (!channel.resource) channel.entered = ++lastEntered_;
        channel.resource = resource;
        source = channel.source.Get();
        source->SetVolume(effectVolume_);
        source->SetClip(clip.Get());
        source->Play();
    }
    TellListener(resource->ResPath, source);
}

void AudioMgr::TellListener(const std::string& path, AudioSource* source) {
    if (const auto entry = listeners_.extract(path)) entry.mapped()(source);
}

bool AudioMgr::Channel::IsPlaying() const {
    return source && source->IsPlaying();
}

AudioMgr::Channel& AudioMgr::GetEffectSource() {
    const auto idle = std::find_if(channels_.rbegin(), channels_.rend(), [](const Channel& channel) {
        return (channel.source || channel.holder) && !channel.IsPlaying();
    });
    if (idle != channels_.rend() && idle->source) return *idle;

    const std::string name = fmt::format("Effect{}", channels_.size());
    Channel& channel = idle != channels_.rend() ? *idle : channels_.emplace_back();
    channel.source = AddChildSource(channel.holder, GetTransform(), name);
    channel.source->SetMuted(isEffectMute_);
    return channel;
}

void AudioMgr::StopEffect(const std::string& name) {
    const std::string path = PathOf(name);
    ResourceCache::Instance().RemoveListener(path, {this, &AudioMgr::OnEffectLoaded});
    listeners_.erase(path);

    // Of the playing ones whose path holds this one, the first in the order of their entries.
    Channel* first = nullptr;
    for (Channel& channel : channels_) {
        const bool matches =
            channel.resource && channel.IsPlaying() && channel.resource->ResPath.find(path) != std::string::npos;
        if (matches && (first == nullptr || channel.entered < first->entered)) first = &channel;
    }
    if (first != nullptr) first->source->Stop();
}

// Listeners hand the sources to scripts, which may have destroyed some.
template <class Action>
void AudioMgr::ForEachEffectSource(Action action) {
    for (const Channel& channel : channels_) {
        if (channel.source) action(*channel.source);
    }
}

void AudioMgr::PauseEffect() {
    ForEachEffectSource([](AudioSource& source) { source.Pause(); });
}

// Play would start any other source over, even one that was stopped in this frame and still has its clip.
void AudioMgr::ResumeEffects() {
    ForEachEffectSource([](AudioSource& source) {
        if (source.IsPaused()) source.Play();
    });
}

void AudioMgr::SetEffectMute(bool mute) {
    if (std::exchange(isEffectMute_, mute) == mute) return;
    ForEachEffectSource([&](AudioSource& source) { source.SetMuted(mute); });
}

void AudioMgr::SetEffectVolume(float volume) {
    if (std::exchange(effectVolume_, volume) == volume) return;
    ForEachEffectSource([&](AudioSource& source) { source.SetVolume(volume); });
}

void AudioMgr::CacheAudio(const std::string& name) {
    if (cachedAudios_.contains(PathOf(name))) return;
    const auto resource = Request(name, &AudioMgr::OnCachedLoaded);
    if (!resource->IsDone || resource->IsSuccess()) cachedAudios_[resource->ResPath] = Retained(*resource);
}

void AudioMgr::OnCachedLoaded(Resource& resource) {
    if (!resource.IsSuccess()) Uncache(resource.ResPath);
}

void AudioMgr::UncacheAudio(const std::string& name) {
    Uncache(PathOf(name));
}

void AudioMgr::Uncache(const std::string& path) {
    if (const auto entry = cachedAudios_.extract(path)) Cancel(*entry.mapped(), &AudioMgr::OnCachedLoaded);
}

}  // namespace Framework
