/*
 * Keeps a running OpenSSL digest context, and turns a failure of any library call into an Error.
 */
#include "platform/crypto/md5.h"

#include <openssl/evp.h>

#include "platform/diagnostics/error.h"

namespace Engine {

namespace {

void Check(bool succeeded) {
    if (!succeeded) throw Error("MD5 is not available");
}

}  // namespace

Md5::Md5() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Check(context_ && EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr));
}

void Md5::Add(std::string_view bytes) {
    Check(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()));
}

std::string Md5::Hex() const {
    // Finishing uses a context up, so it is done on a copy.
    const Md5 copy;
    unsigned char digest[16];
    // The copy replaces the fresh state that the constructor gave `copy`; this object's own state
    // stays open, so more can be added after Hex.
    Check(EVP_MD_CTX_copy_ex(copy.context_.get(), context_.get()) &&
          EVP_DigestFinal_ex(copy.context_.get(), digest, nullptr));

    std::string hex;
    // Two digits with a leading zero, 0x0a as "0a", keep the length at 32.
    for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string Md5::HexOf(std::string_view bytes) {
    Md5 digest;
    digest.Add(bytes);
    return digest.Hex();
}

}  // namespace Engine
