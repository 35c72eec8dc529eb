#pragma once

#include <string>
#include <string_view>

/// All text in the client is UTF-8. Nothing here fails: a malformed sequence or a lone surrogate reads as U+FFFD.
/// Where scripts see a length or an index of a text, it counts UTF-16 units.
namespace Engine::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// The character at byte `offset`, which must be inside the text and is moved past the character.
char32_t DecodeNext(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

bool IsValid(std::string_view text);
/// The text with each malformed sequence replaced.
std::string Repair(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

constexpr size_t Utf16Length(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}
size_t Utf16Length(std::string_view text);
/// The longest start of the text that has at most `units` UTF-16 units; never half a character.
std::string_view Utf16Prefix(std::string_view text, size_t units);

}  // namespace Engine::Utf8
