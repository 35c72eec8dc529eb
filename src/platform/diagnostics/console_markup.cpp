/*
 * Reads colour tags in console lines. Parse cuts a line into runs, with a stack of open colours so
 * that tags can nest. Bare joins the runs without colour, and ForTerminal turns the colours into
 * escape codes after making control characters in the text visible.
 */
#include "platform/diagnostics/console_markup.h"

#include <fmt/format.h>

#include "platform/text/utf8.h"

namespace Engine::ConsoleMarkup {

namespace {

constexpr std::string_view kOpen = "<color=", kClose = "</color>";

/// The colour of an opening tag at the start of `text`, and the tag's length.
std::optional<std::pair<Color, size_t>> OpeningTag(std::string_view text) {
    if (!text.starts_with(kOpen)) return std::nullopt;
    const size_t end = text.find('>', kOpen.size());
    if (end == text.npos) return std::nullopt;
    const auto color = Color::ParseHtml(text.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return std::nullopt;
    // In "<color=red>x" the ">" is at 10, so the tag is 11 long.
    return std::pair{*color, end + 1};
}

bool IsC1Control(std::string_view text, size_t at) {
    // U+0080 to U+009F, which a terminal may obey as controls, are the bytes C2 80 to C2 9F in
    // UTF-8.
    return text[at] == '\xc2' && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[at + 1]) <= 0x9f;
}

}  // namespace

std::string ShownToTerminal(std::string_view text) {
    const std::string valid = Utf8::Repair(text);
    std::string shown;
    shown.reserve(valid.size());
    for (size_t at = 0; at < valid.size(); ++at) {
        const auto byte = static_cast<unsigned char>(valid[at]);
        if (IsC1Control(valid, at)) {
            shown += fmt::format("\\u{:04x}", static_cast<unsigned char>(valid[++at]));
        } else if ((byte < ' ' && byte != '\n' && byte != '\t') || byte == 0x7f) {
            shown += fmt::format("\\x{:02x}", byte);
        } else {
            shown += valid[at];
        }
    }
    return shown;
}

std::vector<Run> Parse(std::string_view line) {
    std::vector<Run> runs;
    std::vector<Color> open;
    size_t start = 0;
    const auto endRun = [&](size_t end) {
        // Adjacent tags leave no empty run. The colour is the top of the stack, so this must run
        // before a push or pop.
        if (end > start) {
            runs.push_back({line.substr(start, end - start), open.empty() ? std::nullopt : std::optional(open.back())});
        }
    };
    for (size_t at = line.find('<'); at != line.npos; at = line.find('<', at + 1)) {
        const std::string_view rest = line.substr(at);
        if (const auto tag = OpeningTag(rest)) {
            endRun(at);
            open.push_back(tag->first);
            start = at + tag->second;
        } else if (rest.starts_with(kClose) && !open.empty()) {
            endRun(at);
            open.pop_back();
            start = at + kClose.size();
        }
    }
    endRun(line.size());
    return runs;
}

std::string Bare(std::string_view line) {
    std::string bare;
    for (const Run& run : Parse(line)) bare += run.text;
    return bare;
}

std::string ForTerminal(std::string_view line) {
    std::string shown;
    for (const Run& run : Parse(line)) {
        // Escaped before the colour codes are added, or their own escape character would be made
        // visible too.
        const std::string text = ShownToTerminal(run.text);
        // White, whatever its alpha, is left to the terminal's default colour.
        if (!run.color || *run.color == Color::white.WithAlpha(run.color->a)) {
            shown += text;
            continue;
        }
        const Color32 c = ToColor32(*run.color);
        shown += fmt::format("\x1b[38;2;{};{};{}m{}\x1b[39m", c.r, c.g, c.b, text);
    }
    return shown;
}

}  // namespace Engine::ConsoleMarkup
