// The update server's manifests and the records that the client keeps beside its cache, read by the same calls as
// the updater makes; each text is offered to every reader.
#include <cstdint>

#include "content/versions/base_version_data.h"
#include "content/versions/records.h"
#include "platform/diagnostics/error.h"
#include "support/client_runtime.h"

namespace {

template <class Record>
void Read(std::string_view text) {
    try {
        Record::FromJson(text);
    } catch (const Engine::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzzing::AsString(data, size);
    Read<Framework::HotUpdate::ResponseVersionManifestData>(text);
    Read<Framework::HotUpdate::ResponseProjectManifestData>(text);
    Read<Framework::HotUpdate::LocalCacheVersionData>(text);
    Read<Framework::InGameUpdate::DownloadManifestData>(text);
    Read<Framework::Download::BreakpointTransferInfo>(text);
    try {
        Framework::HotUpdate::BaseVersionData version(text);
        version.IsOlderThan(Framework::HotUpdate::BaseVersionData("1.2.3"));
    } catch (const Engine::Error&) {
    }
    return 0;
}
