// The UTF-8 reader over whatever bytes a file, a server or a script hands it: decoded to characters and to UTF-16,
// repaired, measured and cut in UTF-16 units, trimmed and mapped in case. Every reading gives only characters, the
// readings agree with each other, and a text that they call valid comes back unchanged.
#include <cstdint>
#include <string>

#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "support/client_runtime.h"

namespace {

using namespace Engine;

bool IsCharacter(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

void CheckDecoding(std::string_view text) {
    const std::string repaired = Utf8::Repair(text);
    if (!Utf8::IsValid(repaired) || (repaired == text) != Utf8::IsValid(text)) __builtin_trap();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!IsCharacter(Utf8::DecodeNext(text, offset)) || offset <= start || offset > text.size()) __builtin_trap();
    }
    const std::u16string units = Utf8::ToUtf16(text);
    if (Utf8::FromUtf16(units) != repaired || Utf8::Utf16Length(text) != units.size()) __builtin_trap();
    if (Utf8::FromCodePoints(Utf8::ToCodePoints(text)) != repaired) __builtin_trap();
}

// The bytes taken two at a time as UTF-16 units, lone surrogates and all, as a script may hand them over.
void CheckUnits(std::string_view bytes) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units +=
            static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) << 8 | static_cast<unsigned char>(bytes[i + 1]));
    const std::string text = Utf8::FromUtf16(units);
    if (!Utf8::IsValid(text) || Utf8::Utf16Length(text) != units.size()) __builtin_trap();
}

void CheckCutting(std::string_view text, std::size_t units) {
    const std::string_view prefix = Utf8::Utf16Prefix(text, units);
    if (!text.starts_with(prefix) || Utf8::Utf16Length(prefix) > units) __builtin_trap();
    // Never half a character: what follows the cut is where a character starts.
    std::size_t offset = 0;
    while (offset < prefix.size()) Utf8::DecodeNext(text, offset);
    if (offset != prefix.size()) __builtin_trap();
}

// Malformed bytes stay as they are, so a mapped text is valid exactly when the text was, and trimming takes only an
// inner piece.
void CheckStrings(std::string_view text) {
    for (const std::string& mapped : {Strings::ToUpper(text), Strings::ToLower(text)}) {
        if (Utf8::IsValid(mapped) != Utf8::IsValid(text)) __builtin_trap();
    }
    const std::string_view trimmed = Strings::Trim(text);
    if (trimmed.size() > text.size() || text.find(trimmed) == std::string_view::npos) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzzing::AsString(data, size);
    CheckDecoding(text);
    CheckUnits(text);
    CheckCutting(text, size == 0 ? 0 : data[0] % 16);
    CheckStrings(text);
    return 0;
}
