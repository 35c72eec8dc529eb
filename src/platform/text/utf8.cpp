/*
 * Converts between UTF-8, code points and UTF-16. Reading goes through `TryDecode`, which checks a
 * sequence byte by byte, and writing UTF-8 goes through `Append`, which refuses values that are
 * not characters. Bad input therefore turns into U+FFFD at one of these two points, and the loops
 * built on them need no error paths. Each decode consumes at least one byte, which is what ends
 * those loops.
 */
#include "platform/text/utf8.h"

#include <optional>

namespace Engine::Utf8 {

namespace {

bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

bool IsSurrogatePair(char32_t first, char32_t second) {
    return first >= 0xD800 && first <= 0xDBFF && second >= 0xDC00 && second <= 0xDFFF;
}

// On failure the offset stands at the first byte that does not fit, so that no good character is swallowed.
std::optional<char32_t> TryDecode(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return std::nullopt;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // Keeps the payload bits of the lead: five, four or three for one, two or three following
    // bytes. E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i, ++offset) {
        if (offset == text.size()) return std::nullopt;
        const auto byte = static_cast<unsigned char>(text[offset]);
        if (byte < lowest || byte > highest) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
        // Only the second byte has a narrowed range; later ones may be any continuation byte.
        lowest = 0x80;
        highest = 0xBF;
    }
    return character;
}

}  // namespace

char32_t DecodeNext(std::string_view text, size_t& offset) {
    return TryDecode(text, offset).value_or(kReplacement);
}

void Append(std::string& text, char32_t character) {
    if (character > 0x10FFFF || IsSurrogate(character)) character = kReplacement;
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    // The lead takes the topmost bits, then each following byte takes six: U+20AC becomes E2, 82,
    // AC.
    text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) characters += DecodeNext(text, offset);
    return characters;
}

std::string FromCodePoints(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = DecodeNext(text, offset);
        if (character <= 0xFFFF) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper ten bits give D83D. The subtraction
            // leaves the lower ten bits alone, so the second unit, DE00, can take them from the
            // character itself.
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // A surrogate without its partner is passed on as it is, and `Append` writes U+FFFD for
        // it.
        if (i + 1 < units.size() && IsSurrogatePair(character, units[i + 1])) {
            character = 0x10000 + ((character - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        Append(text, character);
    }
    return text;
}

bool IsValid(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        // Tests the optional, not the decoded character, so a properly encoded U+FFFD counts as
        // valid.
        if (!TryDecode(text, offset)) return false;
    }
    return true;
}

// Each failed decode leaves one U+FFFD: the bytes E2 82 41 become U+FFFD and "A".
std::string Repair(std::string_view text) {
    return FromCodePoints(ToCodePoints(text));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t offset = 0; offset < text.size();) units += Utf16Length(DecodeNext(text, offset));
    return units;
}

// `end` moves only after a character has fitted. For "a" followed by U+1F600 and a limit of 2, one
// unit is left for a character that needs two, so the result is "a".
std::string_view Utf16Prefix(std::string_view text, size_t units) {
    size_t end = 0;
    for (size_t next = 0; next < text.size(); end = next) {
        const size_t length = Utf16Length(DecodeNext(text, next));
        if (length > units) break;
        units -= length;
    }
    return text.substr(0, end);
}

}  // namespace Engine::Utf8
