// A replay file as `--input` hands it over: read whole or refused with its line, then played for a few frames, in
// which its events reach the input, the host's notices and the log that its waits listen to.
#include "platform/input/input_replay.h"

#include <cstdint>

#include "platform/diagnostics/error.h"
#include "support/client_runtime.h"

namespace {

constexpr int kFramesPlayed = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    Engine::InputReplay replay;
    try {
        replay.Load(Fuzzing::AsString(data, size), "fuzz.input");
    } catch (const Engine::Error&) {
        return 0;
    }
    for (int frame = 0; frame < kFramesPlayed; ++frame) {
        replay.Play();
        Fuzzing::SweepObjects();
    }
    return 0;
}
