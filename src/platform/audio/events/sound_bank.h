#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codecs/media_file.h"

namespace Engine {

class Sound;

/// A ".bank" file, as docs/sound-and-video.md describes it.
struct SoundBank {
    static constexpr std::string_view kMasterBus = "bus:/";

    struct Event {
        /// Decoded on first use.
        std::shared_ptr<const Sound> LoadSound();

        MediaFile file;
        std::string bus;
        float volume, fadeOutSeconds, minDistance, maxDistance;
        bool loops, is3D;
        std::shared_ptr<const Sound> sound;
    };

    /// Raises, naming the event at fault, for anything that is not a bank.
    static SoundBank Read(std::string bytes);

    std::map<std::string, Event> events;
    /// Those that it declares and those that its events name.
    std::vector<std::string> buses;
};

}  // namespace Engine
