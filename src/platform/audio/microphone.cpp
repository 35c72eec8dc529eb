/*
 * Delivers 16-bit mono samples at kRate from a capture device or, when headless, from the mixer's
 * own output averaged down. Either way they gather between calls of Take, which empties what has
 * gathered.
 */
#include "platform/audio/microphone.h"

#include "platform/audio/al.h"
#include "platform/audio/mixer.h"
#include "platform/runtime/host.h"

namespace Engine {

namespace {

class DeviceMicrophone final : public Microphone {
public:
    explicit DeviceMicrophone(ALCdevice* device) : device_(device) { alcCaptureStart(device_); }
    ~DeviceMicrophone() override { alcCaptureCloseDevice(device_); }

    std::vector<std::int16_t> Take() override {
        ALCint count = 0;
        alcGetIntegerv(device_, ALC_CAPTURE_SAMPLES, 1, &count);
        std::vector<std::int16_t> heard(count);
        if (count > 0) alcCaptureSamples(device_, heard.data(), count);
        return heard;
    }

private:
    ALCdevice* device_;
};

class MixMicrophone final : public Microphone {
public:
    MixMicrophone() { mixer_->mixed.Add({this, &MixMicrophone::Hear}); }
    ~MixMicrophone() override { mixer_->mixed.Remove({this, &MixMicrophone::Hear}); }

    std::vector<std::int16_t> Take() override { return std::exchange(heard_, {}); }

private:
    // 2 * 48000 / 16000 = 6: three stereo frames, left and right together, average into one mono
    // sample.
    static constexpr int kValuesPerSample = 2 * Mixer::kRate / kRate;

    void Hear(std::span<const float> mix) {
        for (const float value : mix) {
            // The sum outlives the call, so a group may straddle two pieces: 2048 values make 341
            // groups of six and leave 2 over.
            sum_ += value;
            if (++summed_ < kValuesPerSample) continue;
            heard_.push_back(Math::TruncateToInt<std::int16_t>(sum_ / kValuesPerSample * INT16_MAX));
            sum_ = 0;
            summed_ = 0;
        }
    }

    // Shared, so that the mixer is still there when the destructor takes Hear off its list.
    std::shared_ptr<Mixer> mixer_ = Mixer::Get().shared_from_this();
    std::vector<std::int16_t> heard_;
    float sum_ = 0;
    int summed_ = 0;
};

}  // namespace

std::unique_ptr<Microphone> Microphone::Open() {
    if (Host().headless) return std::make_unique<MixMicrophone>();
    constexpr int kBufferSeconds = 2;
    ALCdevice* device = alcCaptureOpenDevice(nullptr, kRate, AL_FORMAT_MONO16, kBufferSeconds * kRate);
    return device ? std::make_unique<DeviceMicrophone>(device) : nullptr;
}

}  // namespace Engine
