// A settings text of "key=value;" pairs, as the game's constants and the resources' load mode come: what it reads,
// written out, reads back as the same table.
#include "core/settings/settings_text.h"

#include <cstdint>

#include "platform/diagnostics/error.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Framework::SettingsText settings;
    try {
        settings.Parse(Fuzzing::AsString(data, size));
    } catch (const Engine::Error&) {
        // A repeated key keeps the pairs before it, which still read back as they are.
    }
    const std::string written = settings.ToString();
    Framework::SettingsText reread;
    reread.Parse(written);
    if (reread.ToString() != written) __builtin_trap();
    return 0;
}
