#include "platform/video/movie.h"

#include <algorithm>

#include "platform/archive/local_address.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/codecs/decoding_job.h"
#include "platform/codecs/media_file.h"
#include "platform/diagnostics/debug.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/time.h"

namespace Engine {

struct Movie::Content {
    Content(const std::string& address, const std::shared_ptr<SampleBudget>& budget, std::stop_token stop)
        : file(ReadLocalAddress(address)) {
        if (file.Video()) pictures.emplace(file);
        for (size_t track = 0; track < file.AudioTracks().size(); ++track)
            sounds.push_back(file.DecodeSound(track, 2, stop, budget));
    }

    MovieInfo Describe() const {
        const auto video = file.Video().value_or(MediaFile::VideoTrack());
        MovieInfo info{file.Seconds(), video.width, video.height, video.frameRate, video.frameCount};
        for (const MediaFile::AudioTrack& track : file.AudioTracks()) info.audioTrackIds.push_back(track.id);
        return info;
    }

    MediaFile file;
    std::optional<PictureReader> pictures;
    std::vector<Samples> sounds;  ///< Until the mixer has them.
};

struct Movie::Preparation : DecodingJob<std::unique_ptr<Content>> {
    using DecodingJob::DecodingJob;
};

Movie::Movie() = default;
Movie::~Movie() = default;

void Movie::Open(std::string address) {
    Close();
    failure_ = Failure::None;
    address_ = std::move(address);
    preparation_ =
        std::make_unique<Preparation>([address = address_, budget = AudioClip::Budget()](std::stop_token stop) {
            return std::make_unique<Content>(address, budget, stop);
        });
    state_ = State::Preparing;
}

void Movie::Close() {
    if (OwnsOutput()) output_->SetClip(nullptr);
    for (const Handle<AudioClip>& track : std::exchange(tracks_, {})) Destroy(track.Get());
    Destroy(std::exchange(picture_, nullptr).Get());
    preparation_.reset();
    content_.reset();
    info_ = {};
    state_ = State::Closed;
    playsWhenPrepared_ = isSeeking_ = false;
    audioTrack_ = countedPictures_ = 0;
    time_ = soundSeconds_ = 0;
    displayRate_ = countedSeconds_ = 0;
}

Movie::Change Movie::Step() {
    try {
        if (IsPrepared()) return Advance(Time::UnscaledDeltaTime());
        if (!preparation_ || !preparation_->IsDone()) return Change::None;
        FinishPreparing();
        return Change::Prepared;
    } catch (const std::exception& error) {
        failure_ = IsPrepared() ? Failure::CannotDecode : Failure::CannotOpen;
        Close();
        Debug::LogError(fmt::format("The video '{}' cannot be played: {}", address_, error.what()));
        return Change::None;
    }
}

void Movie::FinishPreparing() {
    content_ = std::exchange(preparation_, nullptr)->Take();
    info_ = content_->Describe();
    for (const Samples& sound : std::exchange(content_->sounds, {})) {
        // A file without an index can only estimate its length, and may hold more sound than it claims.
        info_.seconds = std::max(info_.seconds, sound.Seconds());
        soundSeconds_ = std::max(soundSeconds_, sound.Seconds());
        tracks_.emplace_back(Create<AudioClip>(sound));
    }
    if (audioTrack_ >= std::ssize(tracks_)) audioTrack_ = 0;
    time_ = std::min(time_, info_.seconds);
    CatchUpPicture();
    SetState(playsWhenPrepared_ ? State::Playing : State::Stopped);
}

Movie::Change Movie::Advance(float seconds) {
    if (isSeeking_) CatchUpPicture();
    if (state_ != State::Playing) return Change::None;

    // The sound sets the pace while it lasts, so that a stall does not part the two.
    time_ = OwnsOutput() && output_->IsPlaying() ? output_->Time() : time_ + seconds * speed_;
    // A speaker that was switched off, or stopped, while the movie plays takes its track up again where the movie is.
    if (OwnsOutput() && output_->IsStopped() && time_ < tracks_[audioTrack_]->Length()) SyncSound();
    ShowPicture();
    CountDisplayTime(seconds);

    const std::optional<double> end = PlayedOutAt();
    if (!end || time_ < *end) return Change::None;
    if (looping) {
        Seek(0);
        return Change::None;
    }
    info_.seconds = time_ = *end;
    SetState(State::Finished);
    return Change::Finished;
}

// A file may claim more than it holds, so the end is where its sound and its pictures end.
std::optional<double> Movie::PlayedOutAt() const {
    const std::optional<PictureReader>& pictures = content_->pictures;
    if (!pictures) return soundSeconds_;
    if (!pictures->IsExhausted()) return std::nullopt;
    return std::max(soundSeconds_, pictures->EndTime());
}

void Movie::CatchUpPicture() {
    if (std::exchange(isSeeking_, false) && content_->pictures) content_->pictures->Seek(time_);
    ShowPicture();
}

void Movie::ShowPicture() {
    auto pixels = content_->pictures ? content_->pictures->AdvanceTo(time_) : std::nullopt;
    if (!pixels) return;
    ++countedPictures_;
    if (picture_) return picture_->Replace(std::move(*pixels));
    picture_ = Create<Texture2D>(std::move(*pixels));
    picture_->wrapMode = WrapMode::Clamp;
}

void Movie::CountDisplayTime(float seconds) {
    countedSeconds_ += seconds;
    if (countedSeconds_ < 1) return;
    displayRate_ = static_cast<float>(std::exchange(countedPictures_, 0)) / std::exchange(countedSeconds_, 0);
}

void Movie::Play() {
    playsWhenPrepared_ = true;
    if (state_ == State::Finished) Seek(0);
    if (IsPrepared() && state_ != State::Playing) SetState(State::Playing);
}

void Movie::Pause() {
    playsWhenPrepared_ = false;
    if (state_ == State::Playing) SetState(State::Paused);
}

void Movie::Stop() {
    playsWhenPrepared_ = false;
    if (IsPrepared()) state_ = State::Stopped;
    Seek(0);
}

// While the movie is being prepared its length is not known, so the time is kept within it once it is.
void Movie::Seek(double time) {
    if (state_ == State::Closed) return;
    time_ = time > 0 ? time : 0;
    isSeeking_ = true;
    if (!IsPrepared()) return;
    time_ = std::min(time_, info_.seconds);
    SetState(state_ == State::Finished ? State::Paused : state_);
}

Texture2D* Movie::Picture() const {
    return picture_.Get();
}

void Movie::SetOutput(AudioSource* output) {
    if (OwnsOutput()) output_->SetClip(nullptr);
    output_ = output;
    SyncSound();
}

AudioSource* Movie::Output() const {
    return output_.Get();
}

// While the movie is being prepared its tracks are not known, so the track is kept until they are.
void Movie::SetAudioTrack(int track) {
    if (track < 0 || state_ == State::Closed || (IsPrepared() && track >= std::ssize(tracks_))) return;
    audioTrack_ = track;
    SyncSound();
}

void Movie::SetSpeed(float speed) {
    speed_ = speed > kMinSpeed ? std::min(speed, kMaxSpeed) : kMinSpeed;
    SyncSound();
}

void Movie::SetState(State state) {
    state_ = state;
    SyncSound();
}

void Movie::SyncSound() {
    if (!output_ || tracks_.empty()) return;
    output_->SetClip(tracks_[audioTrack_].Get());
    output_->SetLooping(false);
    output_->SetSpeed(speed_);
    state_ == State::Playing ? output_->PlayFrom(time_) : output_->Stop();
}

// A track that a script has destroyed leaves the movie silent, and owns no source that has no clip either.
bool Movie::OwnsOutput() const {
    return output_ && !tracks_.empty() && tracks_[audioTrack_] && tracks_[audioTrack_] == output_->Clip();
}

}  // namespace Engine
