// A log line as the console shows it, whatever bytes a script, a server or a file put in it: `ConsoleMarkup::Bare`
// for a pipe, which keeps every byte outside the tags, and `ForTerminal`, which gives valid UTF-8 in which a terminal
// finds no control code but a line break, a tab and the colours' own escape codes.
#include "platform/diagnostics/console_markup.h"

#include <cstdint>
#include <string>

#include "platform/text/utf8.h"
#include "support/client_runtime.h"

namespace {

using namespace Engine;

bool IsColourCode(std::string_view rest) {
    if (rest.starts_with("\x1b[39m")) return true;
    if (!rest.starts_with("\x1b[38;2;")) return false;
    const std::size_t end = rest.find('m');
    return end != rest.npos && rest.substr(7, end - 7).find_first_not_of("0123456789;") == rest.npos;
}

void CheckTerminal(std::string_view line) {
    const std::string shown = ConsoleMarkup::ForTerminal(line);
    if (!Utf8::IsValid(shown)) __builtin_trap();
    for (std::size_t at = 0; at < shown.size(); ++at) {
        const auto byte = static_cast<unsigned char>(shown[at]);
        const bool isC1 = byte == 0xC2 && at + 1 < shown.size() && static_cast<unsigned char>(shown[at + 1]) < 0xA0;
        if (isC1 || byte == 0x7F) __builtin_trap();
        if (byte < ' ' && byte != '\n' && byte != '\t' && !(byte == 0x1B && IsColourCode(shown.substr(at))))
            __builtin_trap();
    }
}

// The bare text is the line less some of its '<…>' tags: never longer, and a line without a '<' comes back whole.
void CheckBare(std::string_view line) {
    const std::string bare = ConsoleMarkup::Bare(line);
    if (bare.size() > line.size()) __builtin_trap();
    if (line.find('<') == line.npos && bare != line) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line = Fuzzing::AsString(data, size);
    CheckTerminal(line);
    CheckBare(line);
    return 0;
}
