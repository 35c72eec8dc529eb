// A sound bank as the event system opens it: its index and bounds, and then the sound of every event, decoded as
// playing it would.
//
// An input whose first byte is odd is a bank's index instead, which the target packs into a bank beside a short
// sound, "tone.wav", since the fuzzer cannot keep an archive's checksums right. An even first byte is followed by the
// bank's bytes as they stand.
#include "platform/audio/events/sound_bank.h"

#include <cstdint>

#include "platform/archive/zip_writer.h"
#include "platform/diagnostics/error.h"
#include "support/client_runtime.h"

namespace {

/// 16 samples of silence: mono, 16 bits, 8 kHz.
std::string Tone() {
    const auto number = [](std::uint32_t value, int width) {
        std::string bytes;
        for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
        return bytes;
    };
    return "RIFF" + number(36 + 32, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) + number(8000, 4) +
           number(16000, 4) + number(2, 2) + number(16, 2) + "data" + number(32, 4) + std::string(32, '\0');
}

std::string BankOf(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || data[0] % 2 == 0) return Fuzzing::AsString(data + (size > 0), size - (size > 0));
    static const std::string tone = Tone();
    return Engine::WriteZip({{"bank.json", Fuzzing::AsString(data + 1, size - 1), false}, {"tone.wav", tone, false}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Engine::SoundBank bank = Engine::SoundBank::Read(BankOf(data, size));
        for (auto& [path, event] : bank.events) {
            try {
                event.LoadSound();
            } catch (const Engine::Error&) {
            }
        }
    } catch (const Engine::Error&) {
    }
    return 0;
}
