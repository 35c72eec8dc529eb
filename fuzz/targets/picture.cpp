// The picture decoders (PNG, JPEG, TGA) as textures, sprites and downloaded images reach them.
#include <cstdint>

#include "platform/diagnostics/error.h"
#include "platform/render/bitmap.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Engine::Bitmap bitmap = Engine::Bitmap::Decode(Fuzzing::AsString(data, size));
        // Every pixel that the size promises is there.
        if (bitmap.Width() > 0 && bitmap.Height() > 0) bitmap.Get(bitmap.Width() - 1, bitmap.Height() - 1);
    } catch (const Engine::Error&) {
    }
    return 0;
}
