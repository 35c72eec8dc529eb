/*
 * Makes sine tones and measures how strongly one frequency sounds in a signal, so that a test can
 * recognise its tone in the mixer's output.
 */
#include "support/sounds.h"

#include <complex>
#include <numbers>

#include "platform/audio/mixer.h"

namespace Testing {

namespace {

double PhaseAt(size_t index, float hertz, int rate) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(index) / rate;
}

}  // namespace

Engine::Samples Tone(float hertz, float seconds, int rate) {
    Engine::Samples tone{.rate = rate};
    for (long i = 0; i < std::lround(seconds * rate); ++i)
        tone.values.push_back(
            static_cast<std::int16_t>(std::sin(PhaseAt(i, hertz, rate)) * kToneAmplitude * INT16_MAX));
    return tone;
}

float LevelOf(float hertz, std::span<const float> signal, int rate) {
    std::complex<double> sum;
    // Turning each value by the frequency's phase lets a matching sine add up while others cancel.
    // A sine of amplitude A over n values sums to about A * n / 2, hence the factor of 2 below.
    for (size_t i = 0; i < signal.size(); ++i) sum += double{signal[i]} * std::polar(1.0, PhaseAt(i, hertz, rate));
    return signal.empty() ? 0 : static_cast<float>(2 * std::abs(sum) / signal.size() / kToneAmplitude);
}

float LevelOf(float hertz, const Engine::Samples& mono) {
    const std::vector<float> signal(mono.values.begin(), mono.values.end());
    return LevelOf(hertz, signal, mono.rate) / INT16_MAX;
}

MixCapture::MixCapture() {
    // The listener holds its own share of the buffer, so it can still append after this object is
    // gone.
    Engine::Mixer::Get().mixed.Add(
        [mix = mix_](std::span<const float> piece) { mix->insert(mix->end(), piece.begin(), piece.end()); });
}

float MixCapture::Level(float hertz, Side side) const {
    // The mix interleaves left and right, so a rate of 48000 would give 4800 values, or 2400 a
    // side.
    const size_t count = std::min<size_t>(mix_->size(), 2 * Engine::Mixer::kRate / 20);
    std::vector<float> signal;
    for (size_t i = mix_->size() - count + side; i < mix_->size(); i += 2) signal.push_back((*mix_)[i]);
    return LevelOf(hertz, signal, Engine::Mixer::kRate);
}

}  // namespace Testing
