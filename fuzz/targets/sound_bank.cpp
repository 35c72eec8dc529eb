// A sound bank as the event system opens it: its index and bounds, and then the sound of every event, decoded as
// playing it would.
#include "platform/audio/events/sound_bank.h"

#include <cstdint>
#include <exception>

#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Engine::SoundBank bank = Engine::SoundBank::Read(Fuzzing::AsString(data, size));
        for (auto& [path, event] : bank.events) {
            try {
                event.LoadSound();
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
