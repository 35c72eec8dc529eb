// A shader file as a bundle's or the client's own shader asset is read: taken apart with its includes expanded and its
// macros counted, then put together for each stage as the driver is given it.
#include "platform/render/shader_source.h"

#include <cstdint>

#include "platform/diagnostics/error.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Engine::ShaderSource source = Engine::ShaderSource::Parse(Fuzzing::AsString(data, size));
        if (source.VertexCode().empty() || source.FragmentCode().empty()) __builtin_trap();
    } catch (const Engine::Error&) {
    }
    return 0;
}
