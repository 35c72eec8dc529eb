#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/codecs/samples.h"

namespace Testing {

constexpr float kToneAmplitude = 0.25f;

/// A sine on one channel.
Engine::Samples Tone(float hertz, float seconds, int rate = 48000);

/// How loud one frequency is in a signal, where a Tone counts as 1.
float LevelOf(float hertz, std::span<const float> signal, int rate);
float LevelOf(float hertz, const Engine::Samples& mono);

/// Records what the running client's mixer puts out.
class MixCapture {
public:
    enum Side { kLeft, kRight };

    MixCapture();

    /// LevelOf the last twentieth of a second, which tells apart frequencies that are multiples of 20 Hz.
    float Level(float hertz, Side side = kLeft) const;

private:
    std::shared_ptr<std::vector<float>> mix_ = std::make_shared<std::vector<float>>();
};

}  // namespace Testing
