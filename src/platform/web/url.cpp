/*
 * Percent-encodes text byte by byte. The three public functions share Escape and differ in the
 * predicate that says which bytes stay as they are.
 */
#include "platform/web/url.h"

#include <fmt/core.h>

namespace Engine::Url {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string Escape(std::string_view text, bool (*keep)(unsigned char)) {
    std::string escaped;
    for (const char character : text) {
        // Plain char may be signed; unsigned, the two UTF-8 bytes of "é" give "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        if (keep(byte)) {
            escaped += character;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

}  // namespace

std::string EscapeValue(std::string_view text) {
    return Escape(text, IsUnreserved);
}

std::string EscapePath(std::string_view path) {
    return Escape(path, [](unsigned char c) { return c == '/' || IsUnreserved(c); });
}

std::string EscapeIllegal(std::string_view url) {
    // Keeps "%", so escapes already present survive: "a b%20c" becomes "a%20b%20c".
    return Escape(url, [](unsigned char c) { return c > ' ' && c < 0x7F; });
}

}  // namespace Engine::Url
