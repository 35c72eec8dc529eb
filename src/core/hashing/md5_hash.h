#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Framework {

/// MD5 digests as 32 lower-case hexadecimal digits. Any thread may call these; read errors are raised.
class MD5Hash {
public:
    static std::string Get(std::string_view bytes);
    /// Reads from the stream's position to its end.
    static std::string Get(std::istream& stream);

    /// Logs an error and gives nothing when there is no such file.
    static std::optional<std::string> GetFileMD5_lowercase(const std::string& filePath);
    /// The same in the form "D4-1D-8C-…".
    static std::optional<std::string> GetFileMD5(const std::string& filePath);

    /// Compares without regard to case.
    static bool Verify(std::string_view bytes, std::string_view hash);
    static bool Verify(std::istream& stream, std::string_view hash);

    /// Inserts one dash fewer than the text has pairs, `interval` characters apart; raises if they do not fit.
    static std::string StringToBitConverter(std::string digest, int interval = 2);
};

}  // namespace Framework
