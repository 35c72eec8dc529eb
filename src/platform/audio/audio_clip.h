#pragma once

#include <memory>
#include <string>

#include "platform/object/object.h"

namespace Engine {

class SampleBudget;
class Sound;
struct Samples;

enum class AudioLoadState { NotLoaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

/// A sound file as an asset. Its audio data is decoded on demand, whole, on another thread.
class AudioClip : public Object {
public:
    /// What the decoded clips share, those of videos included: `SoundLimits::maxClipBytes` of when it is first used.
    /// A clip for which it has no room fails to load.
    static std::shared_ptr<SampleBudget> Budget();

    /// Raises unless the bytes are a file with sound. `origin`, the file's path, is what a failure to decode names;
    /// without one it names the clip.
    explicit AudioClip(std::string file, std::string origin = {});
    /// Loaded from the start.
    explicit AudioClip(const Samples& samples);
    ~AudioClip() override;

    /// In seconds.
    float Length() const { return length_; }

    /// Starts the decoding, unless it has been started.
    void LoadAudioData();
    /// A failure is logged when this first reports it.
    AudioLoadState LoadState();
    /// Null until the data is loaded.
    std::shared_ptr<const Sound> LoadedSound();

private:
    struct Encoded;

    std::unique_ptr<Encoded> encoded_;  ///< Until the decoding has ended.
    std::shared_ptr<const Sound> sound_;
    std::string origin_;
    float length_ = 0;
};

}  // namespace Engine
