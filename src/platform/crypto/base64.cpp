#include "platform/crypto/base64.h"

#include <openssl/evp.h>

#include "platform/text/numbers.h"

namespace Engine::Base64 {

namespace {

// The library counts in int.
constexpr size_t kMaxSize = 1u << 30;

/// Runs one of the library's two converters; nothing if it fails.
std::optional<std::string> Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view input) {
    if (input.size() > kMaxSize) throw OverflowError("{} bytes are too many for Base64", input.size());
    std::string output((input.size() / 3 + 1) * 4, '\0');
    const int size = convert(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (size < 0) return std::nullopt;
    output.resize(size);
    return output;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    return Convert(EVP_EncodeBlock, bytes).value();
}

std::string Decode(std::string_view text) {
    std::string symbols(text);
    std::erase_if(symbols, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes "=" anywhere as zero bits and drops a trailing "-", so both are checked here.
    const size_t padding = symbols.ends_with("==") ? 2 : symbols.ends_with('=') ? 1 : 0;
    const bool wellFormed = symbols.size() % 4 == 0 && symbols.find_first_of("=-") >= symbols.size() - padding;
    auto bytes = wellFormed ? Convert(EVP_DecodeBlock, symbols) : std::nullopt;
    if (!bytes) throw FormatError("the text is not valid Base64");
    bytes->resize(bytes->size() - padding);
    return std::move(*bytes);
}

}  // namespace Engine::Base64
