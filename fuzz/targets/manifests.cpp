// The update server's manifests and the records that the client keeps beside its cache, read by the same calls as
// the updater makes; each text is offered to every reader. A text that reads as the list of installed files is also
// applied as the in-game updater loads it, its clashing paths settled; the list that it then saves reads back the same.
#include <cstdint>

#include "content/update/local_download_manifest_data.h"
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

Framework::InGameUpdate::LocalDownloadManifestData Applied(std::string_view text) {
    Framework::InGameUpdate::LocalDownloadManifestData installed;
    installed.AddDownloadItems(Framework::InGameUpdate::DownloadManifestData::FromInstalledJson(text).assets);
    return installed;
}

void ApplyInstalledList(std::string_view text) {
    std::string saved;
    try {
        const auto installed = Applied(text);
        saved = installed.ToJson();
    } catch (const Engine::Error&) {
        return;
    }
    if (Applied(saved).ToJson() != saved) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzzing::AsString(data, size);
    Read<Framework::HotUpdate::ResponseVersionManifestData>(text);
    Read<Framework::HotUpdate::ResponseProjectManifestData>(text);
    Read<Framework::HotUpdate::LocalCacheVersionData>(text);
    Read<Framework::InGameUpdate::DownloadManifestData>(text);
    Read<Framework::Download::BreakpointTransferInfo>(text);
    ApplyInstalledList(text);
    try {
        Framework::HotUpdate::BaseVersionData version(text);
        version.IsOlderThan(Framework::HotUpdate::BaseVersionData("1.2.3"));
    } catch (const Engine::Error&) {
    }
    return 0;
}
