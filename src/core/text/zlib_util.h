#pragma once

#include <string>
#include <string_view>

namespace Framework {

/// Gzip streams of byte buffers, for native code; the scripts have them as Base64 texts through ScriptStringUtil.
class ZlibUtil {
public:
    /// zlib needs no set-up: this does nothing, for callers that ask for one.
    static void init() {}

    static std::string Compress(std::string_view bytes);
    /// Of one member or several. A damaged or cut stream is an error.
    static std::string Decompress(std::string_view compressed);
};

}  // namespace Framework
