/*
 * Normalises text one UTF-16 unit at a time: first the width, then lower case or, for Chinese
 * characters, the simplified form from the table that AddT2SChinese fills. Characters without a
 * mapping stay as they are.
 */
#include "core/word_filter/char_converter.h"

#include <unordered_map>

#include "core/text/string_util.h"
#include "platform/runtime/local.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Framework {

using namespace Engine;

namespace {

struct SimplifiedForms : std::unordered_map<char16_t, char16_t> {};

char16_t ToBanJiao(char16_t character) {
    if (character == 0x3000) return u' ';
    // Full-width forms lie 0xFEE0 above ASCII: 0xFF21 becomes 0x41, "A", which Convert then lowers
    // to "a".
    return character >= 0xFF01 && character <= 0xFF5E ? character - 0xFEE0 : character;
}

}  // namespace

char16_t CharConverter::Convert(char16_t character) {
    character = ToBanJiao(character);
    if (!StringUtil::IsChinese(character)) return static_cast<char16_t>(Strings::ToLower(character));
    const auto& forms = Local<SimplifiedForms>();
    const auto simplified = forms.find(character);
    return simplified == forms.end() ? character : simplified->second;
}

void CharConverter::AddT2SChinese(std::string_view content) {
    for (const std::string& line : Strings::SplitLines(content)) {
        const auto parts = Strings::Split(line, '=');
        if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) {
            throw FormatError("the line \"{}\" is not of the form traditional=simplified", line);
        }
        // Just the first UTF-16 unit of each side is entered.
        Local<SimplifiedForms>().emplace(Utf8::ToUtf16(parts[0]).front(), Utf8::ToUtf16(parts[1]).front());
    }
}

}  // namespace Framework
