/*
 * Splits, trims, joins and changes the case of UTF-8 text. Functions that look for ASCII
 * separators or whole substrings work on bytes, while trimming and case mapping decode one
 * character at a time through `Utf8::DecodeNext`. Case mapping beyond ASCII relies on one lazily
 * made locale table that all calls share.
 */
#include "platform/text/strings.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include "platform/text/utf8.h"

namespace Engine::Strings {

namespace {

/// The C library's Unicode tables, whatever locale the process runs in; null where it has none.
locale_t UnicodeTables() {
    static const locale_t tables = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return tables;
}

// A malformed sequence and a genuine U+FFFD both decode to `kReplacement`. Copying the source
// bytes in that case keeps either one exactly as it was.
std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    mapped.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        const char32_t character = Utf8::DecodeNext(text, offset);
        if (character == Utf8::kReplacement) {
            mapped += text.substr(start, offset - start);
        } else {
            Utf8::Append(mapped, map(character));
        }
    }
    return mapped;
}

}  // namespace

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view kScattered = U" \x85\xA0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= '\t' && character <= '\r') || (character >= 0x2000 && character <= 0x200A) ||
           kScattered.find(character) != kScattered.npos;
}

// Decoding runs forward only, so the text is walked once: `begin` keeps the first character that
// is not white space, `end` follows the last. For " ab " they become 1 and 3. In a blank text both
// stay at the size, which gives an empty view.
std::string_view Trim(std::string_view text) {
    size_t begin = text.size();
    size_t end = text.size();
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (IsWhiteSpace(Utf8::DecodeNext(text, offset))) continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return text.substr(begin, end - begin);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is a piece even when empty: "a,," gives "a", "" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Without a line end the search gives npos, and `substr` then takes the rest. "a\r\n\nb"
        // gives "a", "" and "b", as CR LF is removed as one end.
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        lines.emplace_back(line);
        text.remove_prefix(line.size());
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would be found at 0 forever, hence the test before the search. Inserted text
    // is not searched again: "aa" to "a" turns "aaa" into "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

// ASCII is mapped by arithmetic. Without the Unicode tables other characters come back unchanged.
char32_t ToLower(char32_t character) {
    if (character >= 0x80 && UnicodeTables()) return towlower_l(character, UnicodeTables());
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

char32_t ToUpper(char32_t character) {
    if (character >= 0x80 && UnicodeTables()) return towupper_l(character, UnicodeTables());
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

std::string ToLower(std::string_view text) {
    // The parameter type of `MapCharacters` selects the overload for single characters here.
    return MapCharacters(text, ToLower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, ToUpper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

}  // namespace Engine::Strings
