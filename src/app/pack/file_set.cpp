/*
 * Collects archive entries in a map sorted by name, so the order in which they are added does not
 * change the order in the zip.
 */
#include "app/pack/file_set.h"

#include "platform/archive/zip_writer.h"
#include "platform/diagnostics/error.h"
#include "platform/text/utf8.h"

namespace Nimcorax {

void FileSet::Add(const std::string& name, std::string bytes, const std::string& origin) {
    // A name that the repair would alter is refused rather than packed under a different one.
    if (Engine::Utf8::Repair(name) != name) throw Engine::Error("{}: the name is not valid UTF-8", origin);
    const auto [entry, isNew] = entries_.try_emplace(name, Entry{std::move(bytes), origin});
    // try_emplace leaves an existing entry alone, so this origin is that of the earlier file.
    if (!isNew)
        throw Engine::Error("{}: it would be packed as \"{}\", and so would {}", origin, name, entry->second.origin);
}

// Defaults belong after the entries that may replace them: a later Add under the same name would
// raise.
void FileSet::AddDefault(const std::string& name, std::string_view bytes) {
    entries_.try_emplace(name, Entry{std::string(bytes)});
}

std::string FileSet::ToZip(bool compress) const {
    std::vector<Engine::ZipInput> inputs;
    for (const auto& [name, entry] : entries_) inputs.push_back({name, entry.bytes, compress});
    return Engine::WriteZip(inputs);
}

}  // namespace Nimcorax
