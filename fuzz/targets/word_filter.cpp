// A word list, as a bundle gives it to the word filter, and a line of text as another player writes it: the bytes up to
// the first zero are the list, and those up to the next zero the line, which is checked and masked. What follows a
// second zero is a table of traditional and simplified characters, also from a bundle, loaded before the check; the
// table is shared by all filters, so it grows over the run. A masked line keeps the line's UTF-16 length, one mark for
// each unit of a match.
#include <algorithm>
#include <cstdint>

#include "core/word_filter/char_converter.h"
#include "core/word_filter/dirty_word_filter.h"
#include "platform/diagnostics/error.h"
#include "platform/text/utf8.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = Fuzzing::AsString(data, size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string_view list = std::string_view(input).substr(0, split);
    const std::string_view rest = std::string_view(input).substr(std::min(split + 1, input.size()));
    const std::string_view line = rest.substr(0, rest.find('\0'));
    if (line.size() < rest.size()) {
        try {
            Framework::CharConverter::AddT2SChinese(rest.substr(line.size() + 1));
        } catch (const Engine::Error&) {
        }
    }
    Framework::DirtyWordFilter filter;
    filter.AddContent(list);
    filter.CheckWithoutFilter(line);
    const auto [matched, masked] = filter.Filter(line);
    if (matched != masked.has_value()) __builtin_trap();
    if (masked && Engine::Utf8::ToUtf16(*masked).size() != Engine::Utf8::ToUtf16(line).size()) __builtin_trap();
    return 0;
}
