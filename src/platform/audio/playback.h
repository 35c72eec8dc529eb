#pragma once

#include <memory>

#include "platform/math/vector.h"

namespace Engine {

class Mixer;
class SampleCharge;
struct Samples;

/// Samples in the mixer's keeping, for any number of playbacks. It holds their share of a budget. Main thread only.
class Sound {
public:
    explicit Sound(const Samples& samples);
    ~Sound();
    Sound(const Sound&) = delete;

    double Seconds() const { return seconds_; }

private:
    friend class Playback;

    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<const SampleCharge> charge_;
    unsigned buffer_ = 0;
    double seconds_;
};

/// One run of a sound through the mixer; it falls silent when it is dropped. The mixer has 256 of these, and one
/// beyond that never plays. Main thread only.
class Playback {
public:
    static constexpr float kMaxGain = 4;

    explicit Playback(std::shared_ptr<const Sound> sound);
    ~Playback();
    Playback(const Playback&) = delete;

    /// Starts it, or goes on after a pause.
    void Play();
    /// Also before it has started.
    void Pause();
    /// It has played to its end.
    bool HasEnded() const;

    double Time() const;
    /// In seconds. Beyond the end it ends the playback.
    void SetTime(double time);

    /// 1 leaves the samples as they are.
    void SetGain(float gain);
    void SetLooping(bool looping);
    /// Changes the pitch with the speed.
    void SetSpeed(float speed);
    /// For two channels: from -1, all on the left, to 1.
    void SetBalance(float balance);
    /// For one channel: at full volume up to `minDistance` from the listener, then fading evenly up to `maxDistance`.
    void Place(Vector3 position, float minDistance, float maxDistance);

private:
    int State() const;

    std::shared_ptr<const Sound> sound_;
    unsigned source_ = 0;
    bool isPastEnd_ = false;
};

}  // namespace Engine
