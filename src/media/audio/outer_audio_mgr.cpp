#include "media/audio/outer_audio_mgr.h"

#include "content/paths/file_utils.h"
#include "core/logging/clogger.h"
#include "media/audio/audio_mgr.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/web/web_request.h"

namespace Framework {

using namespace Engine;

namespace {

void SetMusicVolume(float volume) {
    if (AudioMgr* music = AudioMgr::Instance()) music->SetBgVolume(volume);
}

void LogFailure(std::string_view path, std::string_view reason) {
    CLogger::LogError(fmt::format("Cannot load audio:{},error={}", path, reason));
}

/// Null, with an error line, unless the request has brought a sound file.
AudioClip* ClipFrom(WebRequest& request, const std::string& path) {
    try {
        if (!request.ErrorText().empty()) throw Error(std::string(request.ErrorText()));
        auto& clip = Create<AudioClip>(request.TakeBytes());
        clip.SetName(path);
        return &clip;
    } catch (const Error& error) {
        LogFailure(path, error.what());
        return nullptr;
    }
}

}  // namespace

void OuterAudioMgr::Awake() {
    SingletonComponent::Awake();
    Source();
}

// Scripts reach the track's object among this one's children, and may destroy it. A new one is made when it is next
// needed, and takes the mute.
AudioSource& OuterAudioMgr::Source() {
    if (source_) return *source_;
    source_ = AddChildSource(holder_, GetTransform(), "OuterMusic");
    source_->SetMuted(isMute_);
    return *source_;
}

// A track whose source or clip a script has destroyed has ended with it.
void OuterAudioMgr::Update() {
    if (!hasTrack_ || (source_ && source_->IsPlaying())) return;
    const Path path = fullName_;
    const auto onFinish = onFinish_;
    Stop();
    onFinish(path);
}

void OuterAudioMgr::Play(Path fullPath, ScriptHandler onFinish) {
    if (SwitchTo(std::move(fullPath))) onFinish_.script = std::move(onFinish);
}

void OuterAudioMgr::Play(Path fullPath, Callback<const Path&> onFinish) {
    if (SwitchTo(std::move(fullPath))) onFinish_.native = std::move(onFinish);
}

bool OuterAudioMgr::SwitchTo(Path fullPath) {
    if (fullPath == fullName_) return false;
    DropTrack();
    fullName_ = std::move(fullPath);
    StartLoad();
    return true;
}

void OuterAudioMgr::Stop() {
    DropTrack();
    fullName_.reset();
    onFinish_ = {};
    SetMusicVolume(AudioMgr::Defaults().DEFAULT_BG_VOLUME);
}

void OuterAudioMgr::SetMute(bool mute) {
    if (std::exchange(isMute_, mute) != mute) Source().SetMuted(mute);
}

void OuterAudioMgr::StartLoad() {
    StartRoutine(Load(fullName_));
}

Routine OuterAudioMgr::Load(Path fullPath) {
    const std::string path = fullPath.value_or("");
    const auto request = WebRequest::Send(FileUtils::Roots().OUTER_FILE_SYMBOL + path);
    co_await request;
    const Handle<AudioClip> clip = ClipFrom(*request, path);
    if (!clip) co_return;

    clip->LoadAudioData();
    while (fullPath == fullName_ && clip->LoadState() == AudioLoadState::Loading) co_await NextFrame{};
    // A sound that does not decode has had its line, with the reason, from the clip.
    if (fullPath == fullName_ && clip->LoadState() == AudioLoadState::Loaded) co_return StartTrack(*clip);
    Destroy(clip.Get());
}

void OuterAudioMgr::StartTrack(AudioClip& clip) {
    DropTrack();
    clip_ = clip;
    hasTrack_ = true;
    AudioSource& source = Source();
    source.SetClip(&clip);
    source.SetLooping(false);
    source.SetVolume(1);
    source.Play();
    SetMusicVolume(AudioMgr::Defaults().LOW_BG_VOLUME);
}

void OuterAudioMgr::DropTrack() {
    hasTrack_ = false;
    if (source_) source_->SetClip(nullptr);
    Destroy(std::exchange(clip_, nullptr).Get());
}

}  // namespace Framework
