/*
 * Opens an OpenAL device and makes its context current, which the OpenAL calls of sounds and
 * playbacks then act on. A sound card takes the mix by itself; without one a loopback device
 * stands in, and StepIfMade turns the time of each frame into samples, which go to the listeners
 * of mixed.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

#include "platform/audio/al.h"
#include "platform/diagnostics/debug.h"
#include "platform/runtime/host.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"

namespace Engine {

namespace {

constexpr int kFramesPerPiece = 1024;
// In seconds. A longer frame is cut to this, at most 2,880,000 frames of sound to render at once.
constexpr float kLongestStep = 60;

}  // namespace

struct Mixer::Output {
    /// Takes the device over. Null if there is none or it does not work.
    static std::unique_ptr<Output> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        // The device is owned before anything is checked, so a context that fails still gets the
        // device closed.
        auto output = std::unique_ptr<Output>(new Output{device, alcCreateContext(device, attributes)});
        return output->context && alcMakeContextCurrent(output->context) ? std::move(output) : nullptr;
    }

    static std::unique_ptr<Output> OpenLoopback() {
        constexpr ALCint kFormat[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};
        return Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    }

    ~Output() {
        // A context must not be current when it is destroyed.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

Mixer& Mixer::Get() {
    return Local<Mixer>();
}

void Mixer::StepIfMade() {
    Mixer* mixer = FindLocal<Mixer>();
    if (mixer && !mixer->hasSoundCard_) mixer->Mix(Time::UnscaledDeltaTime());
}

Mixer::Mixer() {
    if (!Host().headless) {
        output_ = Output::Open(alcOpenDevice(nullptr), nullptr);
        hasSoundCard_ = output_ != nullptr;
        if (!hasSoundCard_) Debug::LogWarning("No sound card could be opened; the game goes on in silence.");
    }
    if (!output_) output_ = Output::OpenLoopback();
    if (!output_) throw Error("the mixer cannot be started");
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

Mixer::~Mixer() = default;

void Mixer::PlaceListener(Vector3 position, Vector3 forward, Vector3 up) {
    alListenerfv(AL_POSITION, ToMixerSpace(position).data());
    float orientation[6];
    std::ranges::copy(ToMixerSpace(forward), orientation);
    std::ranges::copy(ToMixerSpace(up), orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
}

void Mixer::Mix(float seconds) {
    // The fraction of a frame is carried over: a step of 1/144 s owes 333.3 frames, of which 333
    // are rendered now and the rest waits for the next step.
    framesOwed_ += static_cast<double>(std::min(seconds, kLongestStep)) * kRate;
    float piece[2 * kFramesPerPiece];
    while (framesOwed_ >= 1) {
        // A step of 0.05 s, 2400 frames, goes out as pieces of 1024, 1024 and 352.
        const int frames = std::min(Math::TruncateToInt(framesOwed_), kFramesPerPiece);
        alcRenderSamplesSOFT(output_->device, piece, frames);
        framesOwed_ -= frames;
        mixed(std::span(piece, 2 * frames));
    }
}

}  // namespace Engine
