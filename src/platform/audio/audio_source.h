#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Engine {

class AudioClip;
class Playback;

/// Plays one clip at a time, the same wherever its object is. Switching it off stops it.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClip* Clip() const;
    /// Another clip stops the source.
    void SetClip(AudioClip* clip);

    /// From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);
    bool IsLooping() const { return looping_; }
    void SetLooping(bool looping);
    /// From -1, all on the left, to 1.
    float Balance() const { return balance_; }
    void SetBalance(float balance);
    void SetSpeed(float speed);

    /// Goes on after a pause, and otherwise starts from the beginning. A clip whose data is not loaded counts as
    /// playing at once, and is heard when it is.
    void Play();
    /// Starts a loaded clip `time` seconds in.
    void PlayFrom(double time);
    void Pause();
    void Stop();

    /// True while muted; false while paused and once the clip has ended.
    bool IsPlaying() const;
    bool IsPaused() const { return mode_ == Mode::Paused; }
    /// Not started, stopped or switched off, or played to its end and updated since.
    bool IsStopped() const { return mode_ == Mode::Stopped; }
    /// Seconds into the clip.
    double Time() const;

    bool playOnAwake = false;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    enum class Mode { Stopped, Playing, Paused };

    void StartIfLoaded(double time);
    void ApplySettings();

    Handle<AudioClip> clip_;
    std::unique_ptr<Playback> playback_;
    Mode mode_ = Mode::Stopped;
    float volume_ = 1, balance_ = 0, speed_ = 1;
    bool muted_ = false, looping_ = false;
};

}  // namespace Engine
