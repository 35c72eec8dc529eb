/*
 * Keeps what was asked for, in mode_, apart from what is heard, in playback_. A source may be
 * Playing with no playback while its clip still decodes; Update then tries each frame until the
 * sound is there or has failed. Settings are stored at once and reach a playback when it exists.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/playback.h"
#include "platform/math/scalar.h"

namespace Engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

AudioClip* AudioSource::Clip() const {
    return clip_.Get();
}

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the same clip again leaves it playing.
    if (clip_ != clip) Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    // The comparison is false for NaN, which therefore becomes 0.
    volume_ = volume > 0 ? Math::Clamp01(volume) : 0;
    ApplySettings();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplySettings();
}

void AudioSource::SetLooping(bool looping) {
    looping_ = looping;
    ApplySettings();
}

void AudioSource::SetBalance(float balance) {
    balance_ = std::isnan(balance) ? 0 : Math::Clamp(balance, -1.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetSpeed(float speed) {
    speed_ = speed;
    ApplySettings();
}

void AudioSource::Play() {
    // Playing a source that is already playing starts it over.
    if (!IsPaused()) return PlayFrom(0);
    mode_ = Mode::Playing;
    // Without a playback, the pause came before the data was loaded, and Update starts the sound.
    if (playback_) playback_->Play();
}

void AudioSource::PlayFrom(double time) {
    Stop();
    if (!clip_ || !IsActiveAndEnabled()) return;
    mode_ = Mode::Playing;
    clip_->LoadAudioData();
    StartIfLoaded(time);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    mode_ = Mode::Paused;
    if (playback_) playback_->Pause();
}

void AudioSource::Stop() {
    mode_ = Mode::Stopped;
    playback_.reset();
}

bool AudioSource::IsPlaying() const {
    return mode_ == Mode::Playing && !(playback_ && playback_->HasEnded());
}

double AudioSource::Time() const {
    return playback_ && !playback_->HasEnded() ? playback_->Time() : 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (mode_ != Mode::Playing) return;
    // Here IsPlaying is false only when the playback has ended, so this turns a finished clip into
    // a stopped one.
    if (!clip_ || !IsPlaying()) return Stop();
    if (!playback_) StartIfLoaded(0);
}

void AudioSource::StartIfLoaded(double time) {
    // LoadedSound gives null both for a failed clip and for one still loading, so failure is told
    // apart first.
    if (clip_->LoadState() == AudioLoadState::Failed) return Stop();
    const auto sound = clip_->LoadedSound();
    if (!sound) return;
    playback_ = std::make_unique<Playback>(sound);
    // Settings come before Play, so that the sound does not begin at the wrong volume.
    ApplySettings();
    playback_->SetTime(time);
    playback_->Play();
}

void AudioSource::ApplySettings() {
    if (!playback_) return;
    playback_->SetGain(muted_ ? 0 : volume_);
    playback_->SetLooping(looping_);
    playback_->SetBalance(balance_);
    playback_->SetSpeed(speed_);
}

}  // namespace Engine
