#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The version of a bundle: the MD5 digest of its file. The default is all zeros, which is no version.
class Hash128 {
public:
    static Hash128 Of(std::string_view bytes);
    /// Raises unless the text is 32 hexadecimal digits.
    static Hash128 Parse(std::string_view text);

    bool IsValid() const { return *this != Hash128(); }
    /// 32 lower-case hexadecimal digits.
    const std::string& ToString() const { return digits_; }
    bool operator==(const Hash128&) const = default;

private:
    std::string digits_ = std::string(32, '0');
};

}  // namespace Engine
