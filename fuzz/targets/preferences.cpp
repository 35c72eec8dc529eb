// The store of preferences over whatever a damaged or edited file holds: it gives what it can, and that, saved, comes
// back as the same file.
#include "platform/storage/preferences.h"

#include <cstdint>
#include <string>

#include <unistd.h>

#include "platform/files/files.h"
#include "support/client_runtime.h"

namespace {

/// The file of this process's store, deleted at exit. Each save syncs: in memory, where that costs nothing, if the
/// system has such a volume.
struct StoreFile {
    const std::string path = std::string(Engine::Files::IsFolder("/dev/shm") ? "/dev/shm" : "/tmp") +
                             "/nimcorax-fuzz-preferences-" + std::to_string(getpid());
    ~StoreFile() { unlink(path.c_str()); }
};

// Saves what the store at `path` read, whole: a key that no entry uses is set and deleted, so that it saves.
std::string Resaved(const std::string& path) {
    Engine::Preferences store(path);
    const std::string unused("\0fuzz", 5);
    store.SetInt(unused, 1);
    store.DeleteKey(unused);
    store.Save();
    return Engine::Files::Read(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    static const StoreFile store;
    const std::string& path = store.path;
    Engine::Files::Write(path, Fuzzing::AsString(data, size));
    const std::string saved = Resaved(path);
    if (Resaved(path) != saved) __builtin_trap();
    return 0;
}
