/*
 * Converts text one code point at a time through iconv, so that a character without a counterpart
 * costs one "?" and the rest of the text survives. "A中" becomes the three bytes 41 D6 D0.
 */
#include "platform/text/code_page_936.h"

#include <cstdint>
#include <memory>

#include <iconv.h>

#include "platform/diagnostics/error.h"
#include "platform/text/utf8.h"

namespace Engine {

namespace {

std::string Convert(iconv_t converter, std::string character) {
    // A character takes one or two bytes in this code page.
    char code[2];
    char* input = character.data();
    size_t inputLeft = character.size();
    char* output = code;
    size_t outputLeft = sizeof code;
    // The system's converter passes over some characters, such as the tags of U+E0000 on, without a word.
    if (iconv(converter, &input, &inputLeft, &output, &outputLeft) != 0 || output == code) return "?";
    return std::string(code, output);
}

}  // namespace

std::string ToCodePage936(std::string_view text) {
    const iconv_t converter = iconv_open("CP936", "UTF-8");
    if (reinterpret_cast<intptr_t>(converter) == -1) throw Error("this system cannot convert to code page 936");
    // Closes the converter on return and also when a conversion below raises.
    const std::unique_ptr<void, int (*)(iconv_t)> closer(converter, iconv_close);

    std::string encoded;
    for (const char32_t character : Utf8::ToCodePoints(text)) {
        encoded += Convert(converter, Utf8::FromCodePoints({&character, 1}));
    }
    return encoded;
}

}  // namespace Engine
