#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codecs/media_file.h"

namespace Engine {

class SampleBudget;
class Sound;

/// A ".bank" file, as docs/sound-and-video.md describes it.
struct SoundBank {
    static constexpr std::string_view kMasterBus = "bus:/";
    /// What the entries that a bank reads may declare, all together, before any is inflated.
    static constexpr std::uint64_t kMaxBytes = 256 * 1024 * 1024;
    /// Its index, which is parsed whole: its values take up to 30 times its bytes.
    static constexpr std::uint64_t kMaxIndexBytes = 8 * 1024 * 1024;
    /// Levels below the master bus.
    static constexpr std::size_t kMaxBusDepth = 16;
    static constexpr std::size_t kMaxBusPathLength = 256;

    /// A sound file of the bank, which every event that names it shares, with its decoded samples. Its headers are
    /// read on first use, so that a bank of many sounds costs only what is played of it.
    struct Source {
        Source(std::string name, std::string bytes, std::shared_ptr<SampleBudget> budget)
            : name(std::move(name)), bytes(std::move(bytes)), budget(std::move(budget)) {}
        /// Raises AudioEventUndecodable, naming the file, when it holds no sound, which a later call repeats without
        /// reading it again.
        const MediaFile& File();
        /// Decoded on first use, once for each channel count. Raises when it does not decode, which a later call
        /// repeats without decoding it again, or when the bank's budget has no room for it even once the samples that
        /// nothing plays are dropped.
        std::shared_ptr<const Sound> Decode(int channels);
        /// That of the decoded samples once there are some; until then what the file claims, which a file without an
        /// index can only estimate.
        double Seconds();
        void DropSamples() { mono.reset(), stereo.reset(); }
        /// Those that no instance holds.
        void DropIdleSamples();

        std::string name;   ///< Of its entry in the bank.
        std::string bytes;  ///< Until the headers have been read, or have failed to be.
        std::optional<MediaFile> file;
        std::optional<std::string> fileFailure;  ///< Why the headers do not read.
        std::shared_ptr<SampleBudget> budget;    ///< The bank's, which all of its sources share.
        std::shared_ptr<const Sound> mono, stereo;
        /// Why the samples of that channel count do not decode.
        std::optional<std::string> monoFailure, stereoFailure;

    private:
        Samples DecodeSamples(int channels);
    };

    struct Event {
        /// Raises AudioEventUndecodable when the sound does not decode.
        std::shared_ptr<const Sound> LoadSound() { return source->Decode(is3D ? 1 : 2); }

        std::shared_ptr<Source> source;
        std::string bus;
        float volume, fadeOutSeconds, minDistance, maxDistance;
        bool loops, is3D;
    };

    /// Raises, naming the event at fault, for anything that is not a bank or goes beyond the bounds above. Its
    /// decoded samples are bounded by `SoundLimits::maxBankBytes` of now.
    static SoundBank Read(std::string bytes);

    std::map<std::string, Event> events;
    /// Those that it declares and those that its events name.
    std::vector<std::string> buses;
};

}  // namespace Engine
