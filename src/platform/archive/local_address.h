#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class ZipReader;

/// Whether the address starts with "file://" or "jar:file://".
bool IsLocalAddress(std::string_view address);

/// The bytes at "file://PATH", "jar:file://ARCHIVE!/ENTRY" or a bare path; an Error when there are none, or more than
/// `maxBytes`. The path is taken as it stands, without percent-decoding. Any thread.
std::string ReadLocalAddress(std::string_view address,
                             std::int64_t maxBytes = std::numeric_limits<std::int64_t>::max());

/// The archive at `path`, which stays open for the client's life so that its directory is read once. It is opened
/// anew when the file has changed.
std::shared_ptr<const ZipReader> SharedArchive(const std::string& path);

}  // namespace Engine
