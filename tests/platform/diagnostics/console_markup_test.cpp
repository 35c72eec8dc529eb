/*
 * Tests the ways a line with colour tags is put out: Bare drops the tags, ForTerminal turns them
 * into escape sequences, and Parse splits the line into runs. Each table row gives one line and
 * what it must become.
 */
#include "platform/diagnostics/console_markup.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ConsoleMarkup, TagsBecomeColoursOrVanish) {
    // A nested colour is closed before the outer one is opened again: b is red, c blue, d red.
    // White needs no escape, alpha is dropped, and unmatched, unknown or unfinished tags stay as
    // text.
    const struct {
        std::string_view line, bare, terminal;
    } cases[] = {
        {"plain", "plain", "plain"},
        {"<color=#ff8000>hot</color>", "hot", "\x1b[38;2;255;128;0mhot\x1b[39m"},
        {"<color=#ffffff>print</color>", "print", "print"},
        {"a<color=red>b<color=#00f>c</color>d</color>e", "abcde",
         "a\x1b[38;2;255;0;0mb\x1b[39m\x1b[38;2;0;0;255mc\x1b[39m\x1b[38;2;255;0;0md\x1b[39me"},
        {"<color=#ff000080>half</color>", "half", "\x1b[38;2;255;0;0mhalf\x1b[39m"},
        {"<color=green>open to the end", "open to the end", "\x1b[38;2;0;128;0mopen to the end\x1b[39m"},
        {"1 < 2 </color> <color=nonsense>x</color> <color=#ff0000",
         "1 < 2 </color> <color=nonsense>x</color> <color=#ff0000",
         "1 < 2 </color> <color=nonsense>x</color> <color=#ff0000"},
        {"<color=#00ff00></color>", "", ""},
        {"中文<color=yellow>警告</color>", "中文警告", "中文\x1b[38;2;255;255;0m警告\x1b[39m"},
    };
    for (const auto& [line, bare, terminal] : cases) {
        EXPECT_EQ(ConsoleMarkup::Bare(line), bare) << line;
        EXPECT_EQ(ConsoleMarkup::ForTerminal(line), terminal) << line;
    }
}

// A terminal acts on control codes: a script's text could clear it, set its title or write over the line before.
TEST(ConsoleMarkup, ATerminalIsShownControlCodesAndActsOnNone) {
    // Tab and newline pass. U+009B, a control code of two bytes in UTF-8, is spelt out, but
    // U+00A0, just past that range, stays. A lone 0x9B is invalid UTF-8 and becomes U+FFFD.
    const struct {
        std::string_view text, shown;
    } cases[] = {
        {"tab\tand\nbreak", "tab\tand\nbreak"},
        {"\x1b[2Jcleared", "\\x1b[2Jcleared"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"over\rwritten\x7f", "over\\x0dwritten\\x7f"},
        {std::string_view("nul\0", 4), "nul\\x00"},
        {"c1 \xc2\x9b"
         "2J, \xc2\xa0 stays",
         "c1 \\u009b2J, \xc2\xa0 stays"},
        {"lone \x9b", "lone \xef\xbf\xbd"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(ConsoleMarkup::ForTerminal(text), shown) << text;
        EXPECT_EQ(ConsoleMarkup::Bare(text), text) << "a pipe or a file gets the bytes as they are";
    }
    // Only the text's own escape is spelt out; those made from the tags must still work.
    EXPECT_EQ(ConsoleMarkup::ForTerminal("<color=red>\x1b[5m</color>"), "\x1b[38;2;255;0;0m\\x1b[5m\x1b[39m");
}

TEST(ConsoleMarkup, RunsKeepTheirColours) {
    const auto runs = ConsoleMarkup::Parse("a<color=#ff0000>b</color>c");
    // Stops here on a wrong count, as the indexing below would read past a shorter result.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].color);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0}));
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_FALSE(runs[2].color);
}

}  // namespace
}  // namespace Engine
