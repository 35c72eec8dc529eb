#pragma once

#include <string>
#include <string_view>

namespace Velk {

/// Conversions between texts and byte buffers, for the scripts.
class ScriptStringUtil {
public:
    /// Texts are UTF-8 already, so these only replace malformed sequences by U+FFFD.
    static std::string ByteToStr(std::string_view bytes);
    static std::string StrToByte(std::string_view text);
    /// Each byte above 0x7F becomes "?".
    static std::string ASCIIToStr(std::string_view bytes);
    /// Each UTF-16 unit above U+007F becomes "?".
    static std::string StrToASCII(std::string_view text);

    /// The Base64 text of the bytes' gzip stream, and back. A damaged or cut stream is an error, and so is one that
    /// unpacks to more than the client's limit, 64 MiB unless the client sets another.
    static std::string CompressString(std::string_view content);
    static std::string DecompressString(std::string_view text);
};

}  // namespace Velk
