// The archive reader, over whatever bytes a download or a package holds: every entry is listed, found by its name
// and read through in pieces, as the installer reads them, then read whole into a string reserved from its declared
// size, as bundles and sound banks read theirs.
#include <cstdint>

#include "platform/archive/zip_reader.h"
#include "platform/diagnostics/error.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Engine::ZipReader archive = Engine::ZipReader::FromMemory(Fuzzing::AsString(data, size), "fuzzed.zip");
        for (const Engine::ZipEntry& entry : archive.Entries()) {
            archive.Find(entry.name);
            std::uint64_t extracted = 0;
            try {
                archive.Extract(entry, [&](std::string_view piece) { extracted += piece.size(); });
                if (archive.Read(entry).size() != extracted) __builtin_trap();  // Both ways give the same bytes.
            } catch (const Engine::Error&) {
                continue;
            }
            if (extracted > entry.size) __builtin_trap();  // The reader gives no more than an entry declares.
        }
    } catch (const Engine::Error&) {
    }
    return 0;
}
