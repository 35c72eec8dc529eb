/*
 * Runs the opening video from preparation to the hand-over to the game. PlayOP resets the state,
 * binds the buttons and has SetUpPlayer connect the player to its file, sound and notices.
 * WatchPreparation then limits the wait until the player is prepared, and WatchEnd limits the
 * playback after that. The skip button, the ended notice, both timers and a failed set-up all lead
 * to OnFinish, where hadFinish_ lets the first one through.
 */
#include "media/video/video_player_control.h"

#include "content/paths/file_utils.h"
#include "platform/audio/audio_source.h"
#include "platform/files/files.h"
#include "platform/runtime/host.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/video/video_player.h"

namespace Velk {

using namespace Engine;

namespace {

constexpr const char* MASTER_VOLUME_KEY = "master_volume";
constexpr const char* MASTER_VOLUME_SWITCH_KEY = "master_volume_switch";
constexpr const char* kVideoFile = "gamevideo/OP_720p.mp4";

// In seconds of game time. The time-out counts from when the skip button is shown.
constexpr float SHOW_ENDBTN_IN_PREPAREING = 2;
constexpr float PREPARE_TIMEOUT = 5;
constexpr float kEndGrace = 1;
constexpr float kUnknownLength = -0.5f;

// A file under the persistent data path wins over the one in the streaming assets; only the latter
// gets the FILE_SYMBOL prefix.
std::string VideoUrl() {
    const std::string updated = Host().persistentDataPath + "/StreamingAssets/Android/" + kVideoFile;
    const Framework::PathRoots& roots = Framework::FileUtils::Roots();
    return Files::IsFile(updated) ? updated : roots.FILE_SYMBOL + roots.StreamingAssetsPath + kVideoFile;
}

float MasterVolume() {
    const Preferences& preferences = Local<Preferences>();
    // Any switch value other than 1 mutes the video, whatever volume is stored.
    return preferences.GetInt(MASTER_VOLUME_SWITCH_KEY, 1) == 1 ? preferences.GetFloat(MASTER_VOLUME_KEY, 1) : 0;
}

void Show(const Component* element, bool visible) {
    if (element) element->GetSceneObject().SetActive(visible);
}

/// However often PlayOP runs, each notice is heard once.
void ListenOnce(CallbackList<>& event, const Callback<>& listener) {
    event.Remove(listener);
    event.Add(listener);
}

}  // namespace

void VideoPlayerControl::PlayOP() {
    // Must come before SetUpPlayer: with the flag still set from an earlier run, OnFinish would
    // return at once and a failed set-up would not start the game.
    hadFinish_ = false;
    // A timer left from an earlier run would otherwise cut the new one short.
    StopWaitPrepareCo();
    StopWaitFinishCo();
    videoPlayer_ = GetComponent<VideoPlayer>();
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
    BindButtons();
    try {
        SetUpPlayer();
    } catch (const Error& error) {
        Debug::LogError(fmt::format("The opening video cannot be played: {}", error.what()));
        OnFinish();
    }
}

void VideoPlayerControl::BindButtons() {
    const auto bind = [this](std::string_view path, void (VideoPlayerControl::*onClick)()) {
        const Transform* element = GetTransform().Find(path);
        Button* button = element ? element->GetComponent<Button>() : nullptr;
        // A missing element or button leaves a null handle, which Show ignores, so the video plays
        // without it.
        if (button) ListenOnce(button->onClick, {this, onClick});
        return button;
    };
    btnShowSkip_ = bind("Canvas/BtnShowSkip", &VideoPlayerControl::OnBtnShowSkipClick);
    btnSkip_ = bind("Canvas/BtnSkip", &VideoPlayerControl::OnBtnSkipClick);
}

void VideoPlayerControl::SetUpPlayer() {
    auto* audioSource = GetComponent<AudioSource>();
    if (!videoPlayer_ || !audioSource) throw Error("its object needs a video player and an audio source");
    audioSource->SetVolume(MasterVolume());
    videoPlayer_->url = VideoUrl();
    videoPlayer_->SetAudioTarget(audioSource);
    ListenOnce(videoPlayer_->prepared, {this, &VideoPlayerControl::PrepareCompleted});
    ListenOnce(videoPlayer_->ended, {this, &VideoPlayerControl::OnFinish});
    // Started before Prepare, so that PrepareCompleted finds a routine to stop even if the notice
    // comes at once.
    waitPrepareVideo_ = StartRoutine(WatchPreparation());
    videoPlayer_->Prepare();
}

Routine VideoPlayerControl::WatchPreparation() {
    co_await Seconds{SHOW_ENDBTN_IN_PREPAREING};
    OnBtnShowSkipClick();
    // Counts on top of the first wait: preparation is given up 2 + 5 = 7 seconds after the start.
    co_await Seconds{PREPARE_TIMEOUT};
    OnFinish();
}

void VideoPlayerControl::PrepareCompleted() {
    // Without this the preparation time-out would end a video that is already playing.
    StopWaitPrepareCo();
    Show(GetTransform().Find("Go_backgroud"), true);
    videoPlayer_->Play();
    const float rate = videoPlayer_->FrameRate();
    // The length comes from the frames: 300 frames at 30 per second give 10 seconds, so WatchEnd
    // fires after 11. The division is done only for a positive rate.
    waitFinishVideo_ =
        StartRoutine(WatchEnd(rate > 0 ? static_cast<float>(videoPlayer_->FrameCount()) / rate : kUnknownLength));
}

Routine VideoPlayerControl::WatchEnd(float length) {
    // Covers an ended notice that does not come; if it does, OnFinish stops this routine.
    co_await Seconds{length + kEndGrace};
    OnFinish();
}

void VideoPlayerControl::OnBtnShowSkipClick() {
    Show(btnShowSkip_.Get(), false);
    Show(btnSkip_.Get(), true);
}

void VideoPlayerControl::OnBtnSkipClick() {
    Show(btnSkip_.Get(), false);
    OnFinish();
}

void VideoPlayerControl::OnFinish() {
    // Sets the flag before anything else, so a second caller, even one reached from the calls
    // below, neither starts the game again nor destroys the object twice.
    if (std::exchange(hadFinish_, true)) return;
    StopWaitPrepareCo();
    StopWaitFinishCo();
    if (videoPlayer_) videoPlayer_->Stop();
    if (const SceneObject* scripts = SceneObject::Find("Root/Managers/LuaManager")) scripts->SendMessage("StartupGame");
    Destroy(&GetSceneObject());
}

// The player pauses and resumes the audio source with itself.
void VideoPlayerControl::OnApplicationPause(bool paused) {
    // The player is null before PlayOP, and after the finish a resume must not start the stopped
    // video again.
    if (!videoPlayer_ || hadFinish_) return;
    paused ? videoPlayer_->Pause() : videoPlayer_->Play();
}

}  // namespace Velk
