#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/web/http.h"

namespace Framework {

/// What unpacking a gzip stream may make, as an `Engine::Local`: as much as a script's web request may hold.
struct DecompressLimits {
    /// More fails the call as a damaged stream does.
    std::size_t maxBytes = static_cast<std::size_t>(Engine::Local<Engine::WebLimits>().maxBodyBytes);
};

/// Gzip streams of byte buffers, for native code; the scripts have them as Base64 texts through ScriptStringUtil.
class ZlibUtil {
public:
    /// zlib needs no set-up: this does nothing, for callers that ask for one.
    static void init() {}

    static std::string Compress(std::string_view bytes);
    /// Of one member or several. A damaged or cut stream is an error, and so is one that unpacks to more than
    /// `DecompressLimits::maxBytes`.
    static std::string Decompress(std::string_view compressed);
};

}  // namespace Framework
