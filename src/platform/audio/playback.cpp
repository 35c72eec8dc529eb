/*
 * Uploads decoded samples into an OpenAL buffer once, and plays it through a source for each
 * playback. A playback shares ownership of its sound, and the sound that of the mixer, so the
 * buffer and the context outlive the sources that need them.
 */
#include "platform/audio/playback.h"

#include <algorithm>

#include "platform/audio/al.h"
#include "platform/audio/mixer.h"
#include "platform/codecs/samples.h"
#include "platform/diagnostics/debug.h"

namespace Engine {

Sound::Sound(const Samples& samples)
    : mixer_(Mixer::Get().shared_from_this()), charge_(samples.charge), seconds_(samples.Seconds()) {
    // Clears an error that an earlier call left, which would otherwise be blamed on this upload.
    alGetError();
    alGenBuffers(1, &buffer_);
    alBufferData(buffer_, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(std::span(samples.values).size_bytes()), samples.rate);
    if (const ALenum error = alGetError()) {
        // The destructor does not run when the constructor throws.
        alDeleteBuffers(1, &buffer_);
        throw Error("the mixer refuses the sound: {}", alGetString(error));
    }
}

Sound::~Sound() {
    alDeleteBuffers(1, &buffer_);
}

// The library ignores every call for source 0, which is what a playback beyond its limit is left with.
Playback::Playback(std::shared_ptr<const Sound> sound) : sound_(std::move(sound)) {
    alGenSources(1, &source_);
    if (!source_) Debug::LogWarning("Too many sounds are playing at once; one is left out.");
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(sound_->buffer_));
    // A source's own limit starts at 1, which would cut every gain above that.
    alSourcef(source_, AL_MAX_GAIN, kMaxGain);
    SetBalance(0);
}

Playback::~Playback() {
    alDeleteSources(1, &source_);
}

int Playback::State() const {
    ALint state = AL_STOPPED;
    // Stopping a source that has never played leaves it in its initial state, so the flag is what
    // makes a seek beyond the end count as ended.
    if (!isPastEnd_) alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

void Playback::Play() {
    // Playing a source that already plays would start it over, so repeated calls do nothing, and
    // neither does a call after the end.
    if (const int state = State(); state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source_);
}

void Playback::Pause() {
    alSourcePause(source_);
}

bool Playback::HasEnded() const {
    return State() == AL_STOPPED;
}

double Playback::Time() const {
    ALfloat time = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &time);
    // A stopped source reports an offset of 0, so the length is given instead.
    return HasEnded() ? sound_->Seconds() : time;
}

void Playback::SetTime(double time) {
    if (time >= sound_->Seconds()) {
        isPastEnd_ = true;
        alSourceStop(source_);
    } else {
        alSourcef(source_, AL_SEC_OFFSET, time > 0 ? static_cast<float>(time) : 0);
    }
}

void Playback::SetGain(float gain) {
    // The comparison is written so that NaN, like a negative gain, becomes 0.
    alSourcef(source_, AL_GAIN, gain > 0 ? std::min(gain, kMaxGain) : 0);
}

void Playback::SetLooping(bool looping) {
    alSourcei(source_, AL_LOOPING, looping);
}

void Playback::SetSpeed(float speed) {
    constexpr float kSlowest = 1.0f / 16, kFastest = 16;
    alSourcef(source_, AL_PITCH, speed > kSlowest ? std::min(speed, kFastest) : kSlowest);
}

// In the middle the two channels go straight to the speakers. Otherwise the far one swings over to the near side.
void Playback::SetBalance(float balance) {
    constexpr float kSpeakerAngle = 30 * Math::kDeg2Rad;
    const float right = balance > 0 ? balance : 0, left = balance < 0 ? -balance : 0;
    // Positive angles are to the left. A balance of 0.5 puts the left channel at 0 degrees and
    // leaves the right one at -30; a balance of 1 puts both at -30.
    const ALfloat angles[] = {Math::Lerp(kSpeakerAngle, -kSpeakerAngle, right),
                              Math::Lerp(-kSpeakerAngle, kSpeakerAngle, left)};
    alSourcefv(source_, AL_STEREO_ANGLES, angles);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, left == right);
}

void Playback::Place(Vector3 position, float minDistance, float maxDistance) {
    // Direct channels bypass positioning, and the constructor's SetBalance(0) has turned them on.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, false);
    alSourcefv(source_, AL_POSITION, ToMixerSpace(position).data());
    alSourcef(source_, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(source_, AL_MAX_DISTANCE, maxDistance);
}

}  // namespace Engine
