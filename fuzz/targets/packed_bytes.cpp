// The unpackers of outside bytes: gzip streams, one member or several, unpacked within a limit, and Base64 text.
// Nothing unpacks past its limit, and Base64 gives back what it was made from.
#include <cstdint>

#include "platform/archive/gzip.h"
#include "platform/crypto/base64.h"
#include "platform/diagnostics/error.h"
#include "support/client_runtime.h"

namespace {

constexpr std::size_t kLimit = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = Fuzzing::AsString(data, size);
    try {
        if (Engine::Gunzip(bytes, kLimit).size() > kLimit) __builtin_trap();
    } catch (const Engine::Error&) {
    }
    try {
        Engine::Base64::Decode(bytes);
    } catch (const Engine::Error&) {
    }
    if (Engine::Base64::Decode(Engine::Base64::Encode(bytes)) != bytes) __builtin_trap();
    return 0;
}
