// Text in code page 936 as the pinyin initials are read from it, over whatever UTF-8 a script hands over: each
// character, malformed or unmapped ones included, becomes one character of the code page ("?" when it has none), and
// the initials are only letters and digits.
#include "platform/text/code_page_936.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/text/pinyin_converter.h"
#include "platform/diagnostics/error.h"
#include "platform/text/utf8.h"
#include "support/client_runtime.h"

namespace {

// The characters of a text in the code page: single bytes up to 0x80, or a lead byte and a trail byte; none if the
// text is not one.
std::optional<std::size_t> CountCharacters(std::string_view encoded) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < encoded.size(); ++i, ++count) {
        const auto lead = static_cast<unsigned char>(encoded[i]);
        if (lead <= 0x80) continue;
        if (lead == 0xFF || ++i == encoded.size()) return std::nullopt;
        const auto trail = static_cast<unsigned char>(encoded[i]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return std::nullopt;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzzing::AsString(data, size);
    const std::u32string characters = Engine::Utf8::ToCodePoints(text);
    std::string encoded;
    try {
        encoded = Engine::ToCodePage936(text);
    } catch (const Engine::Error&) {
        return 0;  // The system has no converter.
    }
    if (CountCharacters(encoded) != characters.size()) __builtin_trap();
    for (std::size_t i = 0, at = 0; i < characters.size(); ++i) {
        if (characters[i] < 0x80 && encoded[at] != static_cast<char>(characters[i])) __builtin_trap();
        at += static_cast<unsigned char>(encoded[at]) > 0x80 ? 2 : 1;
    }
    const std::string initials = Framework::PinyinConverter::HZToPYSimple(text);
    if (initials.size() > characters.size()) __builtin_trap();
    for (const char initial : initials) {
        if (!(initial >= 'A' && initial <= 'Z') && !(initial >= '0' && initial <= '9')) __builtin_trap();
    }
    return 0;
}
