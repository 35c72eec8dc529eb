#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/handle.h"

namespace Engine {

class AudioClip;
class AudioSource;
class Texture2D;

/// What a prepared movie holds; all zero before that.
struct MovieInfo {
    double seconds = 0;
    int width = 0;  ///< 0 without video.
    int height = 0;
    float frameRate = 0;
    int frameCount = 0;
    std::vector<int> audioTrackIds;
};

/// The playback of one file, under both video players: its pictures go to a texture and its sound to an audio source.
/// It is prepared on another thread, and runs in real time whatever the time scale. Main thread only.
class Movie {
public:
    enum class State { Closed, Preparing, Stopped, Playing, Paused, Finished };
    /// Why a movie could not be played.
    enum class Failure { None = 0, CannotOpen = 1, CannotDecode = 2 };
    /// What a step has brought about.
    enum class Change { None, Prepared, Finished };

    static constexpr float kMinSpeed = 0.25f, kMaxSpeed = 4;

    Movie();
    ~Movie();

    /// Starts preparing a path, or a "file://" or "jar:file://" address. A bad file is logged and closed again.
    void Open(std::string address);
    void Close();
    /// Once a frame.
    Change Step();

    /// While it is being prepared, these say what it does then. A finished movie plays from the start.
    void Play();
    void Pause();
    /// Goes back to the start.
    void Stop();
    /// The picture follows in the next step.
    void Seek(double time);

    State GetState() const { return state_; }
    bool IsPrepared() const { return state_ != State::Closed && state_ != State::Preparing; }
    bool IsSeeking() const { return isSeeking_; }
    /// Of the last file opened.
    Failure LastFailure() const { return failure_; }
    const MovieInfo& Info() const { return info_; }
    /// In seconds.
    double Time() const { return time_; }
    /// How many pictures were shown in the last second of playing.
    float DisplayRate() const { return displayRate_; }
    /// Null without a prepared video. It stays the same object until the movie is closed.
    Texture2D* Picture() const;

    /// The movie takes over the source's clip, and starts and stops it. Without one it is silent.
    void SetOutput(AudioSource* output);
    AudioSource* Output() const;
    int AudioTrack() const { return audioTrack_; }
    /// A track that does not exist is ignored; one asked for while the movie is being prepared plays once it is, if
    /// the file has it, and otherwise the first.
    void SetAudioTrack(int track);
    float Speed() const { return speed_; }
    void SetSpeed(float speed);

    bool looping = false;

private:
    struct Content;
    struct Preparation;

    void FinishPreparing();
    Change Advance(float seconds);
    /// The time at which the movie has played out, once that is known.
    std::optional<double> PlayedOutAt() const;
    /// Shows the picture of the time, going there first if the time was set.
    void CatchUpPicture();
    void ShowPicture();
    void CountDisplayTime(float seconds);
    void SetState(State state);
    /// Brings the output into line with the state and the time.
    void SyncSound();
    bool OwnsOutput() const;

    std::string address_;
    std::unique_ptr<Preparation> preparation_;
    std::unique_ptr<Content> content_;
    MovieInfo info_;
    Handle<Texture2D> picture_;
    std::vector<Handle<AudioClip>> tracks_;
    Handle<AudioSource> output_;

    State state_ = State::Closed;
    Failure failure_ = Failure::None;
    bool playsWhenPrepared_ = false, isSeeking_ = false;
    int audioTrack_ = 0;
    double time_ = 0;
    double soundSeconds_ = 0;  ///< Of its longest track.
    float speed_ = 1;
    float displayRate_ = 0, countedSeconds_ = 0;
    int countedPictures_ = 0;
};

}  // namespace Engine
