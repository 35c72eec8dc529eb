/*
 * Makes hashes from bytes or text, both through Parse, which alone sets the digits.
 */
#include "platform/assets/hash128.h"

#include "platform/crypto/md5.h"
#include "platform/diagnostics/error.h"
#include "platform/text/strings.h"

namespace Engine {

Hash128 Hash128::Of(std::string_view bytes) {
    return Parse(Md5::HexOf(bytes));
}

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 hash;
    if (text.size() != hash.digits_.size() || text.find_first_not_of("0123456789abcdefABCDEF") != text.npos) {
        throw Error("\"{}\" is not a hash of 32 hexadecimal digits", text);
    }
    // Equality compares the strings, so without this "AB..." and "ab..." would be two versions.
    hash.digits_ = Strings::ToLower(text);
    return hash;
}

}  // namespace Engine
