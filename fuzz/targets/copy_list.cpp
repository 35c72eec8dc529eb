// The list of files that the client copies out of an expansion file, as the package gives it: read line by line as
// the start-up reads it. What it keeps are the trimmed, non-empty lines that are content paths, every one of them and
// in their order, so that no name it keeps leads out of the cache.
#include <cstdint>

#include "content/expansion/persistent_obb_file_config.h"
#include "content/paths/content_path.h"
#include "platform/text/strings.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    const std::string text = Fuzzing::AsString(data, size);
    const std::vector<std::string> kept = Framework::PersistentObbFileConfig::ReadList(text);
    std::size_t next = 0;
    for (const std::string& line : Engine::Strings::Split(text, '\n')) {
        const std::string_view path = Engine::Strings::Trim(line);
        if (path.empty() || !Framework::IsContentPath(path)) continue;
        if (next == kept.size() || kept[next++] != path) __builtin_trap();
    }
    if (next != kept.size()) __builtin_trap();
    return 0;
}
