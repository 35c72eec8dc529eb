#pragma once

#include <memory>
#include <span>

#include "platform/binding/callback.h"
#include "platform/math/vector.h"

namespace Engine {

/// The client's one mixer, under sources, events, video sound and voice. It is made on first use. Main thread only.
///
/// With a sound card it mixes in real time. Headless, or where no card opens, it mixes as much as each frame lasts,
/// so that sounds still take their time and end.
class Mixer : public std::enable_shared_from_this<Mixer> {
public:
    static constexpr int kRate = 48000;

    static Mixer& Get();
    /// The frame loop's step; it does not make the mixer.
    static void StepIfMade();

    Mixer();
    ~Mixer();

    bool HasSoundCard() const { return hasSoundCard_; }
    /// From where positioned sounds are heard; at first the origin, facing along z.
    void PlaceListener(Vector3 position, Vector3 forward, Vector3 up);

    /// Raised with each piece of the mix, left and right interleaved, unless a sound card takes it.
    CallbackList<std::span<const float>> mixed;

private:
    struct Output;

    void Mix(float seconds);

    std::unique_ptr<Output> output_;
    bool hasSoundCard_ = false;
    double framesOwed_ = 0;
};

}  // namespace Engine
