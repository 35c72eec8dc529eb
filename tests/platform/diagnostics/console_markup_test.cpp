#include "platform/diagnostics/console_markup.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ConsoleMarkup, TagsBecomeColoursOrVanish) {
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

TEST(ConsoleMarkup, RunsKeepTheirColours) {
    const auto runs = ConsoleMarkup::Parse("a<color=#ff0000>b</color>c");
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
