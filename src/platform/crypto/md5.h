#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Engine {

/// An MD5 digest, fed piece by piece. It detects damage; it is no defence against forgery.
class Md5 {
public:
    Md5();

    void Add(std::string_view bytes);
    /// The digest of all that was added so far, as 32 lower-case hexadecimal digits.
    std::string Hex() const;

    static std::string HexOf(std::string_view bytes);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

}  // namespace Engine
