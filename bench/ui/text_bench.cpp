#include "measure.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/ui_pass.h"
#include "platform/ui/graphics/text.h"
#include "support/ui_builder.h"
#include "ui/bindings.h"
#include "ui/text/emoji_text.h"
#include "ui/text/text_util.h"

namespace {

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

void RichTextGrowth(benchmark::State& state) {
    const Engine::Runtime runtime({}, Bindings::Ui);
    auto& text = Testing::AddElement<UIGraphicText>(Testing::MakeCanvas(), "Chat", {0, 0, 400, 200});
    const auto parse = [&](int count) {
        text.SetText(Repeated(
            "See <a href=x>this 链接</a> and <color=#ff0000>that</color> <quad name=a size=20 width=1 des=0 />. ",
            count));
        return Bench::Seconds([&] { text.SetVerticesDirty(), text.PreferredSize(1); });
    };
    const auto page = [&](const std::string& content) {
        return Bench::Seconds([&] { Velk::TextUtil::SplitContentToFitTextComponent(text, content); });
    };
    const auto story = [&](int count) {
        return page("<color=#ff0000><b>Story</b>" + Repeated("Some words, 一些文字, and a break.\n", count) +
                    "</color>");
    };
    // Every line reopens only the tags open at its start, so closed pairs cost nothing on the lines after them.
    const auto tagged = [&](int count) {
        return page("<color=#ff0000>" + Repeated("<b>Some</b> <a href=x>words</a>, <i>一些</i>文字.\n", count) +
                    "</color>");
    };
    for (auto _ : state) {
        Bench::ReportAtMost(state, "parsing 10 times the text", parse(2000) / parse(200), 15);
        Bench::ReportAtMost(state, "paging 10 times the text", story(2000) / story(200), 15);
        Bench::ReportAtMost(state, "paging 10 times the tags", tagged(4000) / tagged(400), 15);
    }
}
BENCHMARK(RichTextGrowth)->Iterations(1);

// A letter under a long run of combining marks, against as many plain letters in the same box: the first layout, the
// frames while the text stands unchanged, and how the first layout grows with ten times the length. Plain letters past
// the box are cut off, so for the growth both overflow it; on this machine the large layouts get fresh pages from the
// system, which the small ones do not need, so each grows by more than ten times in the same way.
void CombiningMarks(benchmark::State& state) {
    constexpr float kFrameTime = 1.0f / 60;
    constexpr int kCharacters = 100'000;
    Engine::Runtime runtime({}, Bindings::Ui);
    auto& text = Testing::AddElement<Engine::Text>(Testing::MakeCanvas(), "Text", {0, 0, 400, 200});
    const auto layout = [&](const std::string& content) {
        text.SetText(content);
        return Bench::Seconds([&] { text.SetVerticesDirty(), Engine::UiPass::Get().Run(); });
    };
    const auto frames = [&](const std::string& content) {
        text.SetText(content);
        runtime.RunFrame(kFrameTime);
        return Bench::Seconds([&] { runtime.RunFrame(kFrameTime); }, 20);
    };
    const auto growth = [&](const std::string& first, std::string_view piece) {
        text.SetHorizontalOverflow(Engine::HorizontalOverflow::Overflow);
        text.SetVerticalOverflow(Engine::VerticalOverflow::Overflow);
        const double ratio =
            layout(first + Repeated(piece, 10 * kCharacters - 1)) / layout(first + Repeated(piece, kCharacters - 1));
        text.SetHorizontalOverflow(Engine::HorizontalOverflow::Wrap);
        text.SetVerticalOverflow(Engine::VerticalOverflow::Truncate);
        return ratio;
    };
    const std::string mark = "\u0301";
    const std::string marks = "a" + Repeated(mark, kCharacters - 1), letters = Repeated("a", kCharacters);
    for (auto _ : state) {
        Bench::ReportAtMost(state, "first layout, marks / letters", layout(marks) / layout(letters), 4);
        Bench::ReportAtMost(state, "unchanged frame, marks / letters", frames(marks) / frames(letters), 1.5);
        Bench::ReportAtMost(state, "growth of the first layout, marks / letters", growth("a", mark) / growth("a", "a"),
                            1.5);
    }
}
BENCHMARK(CombiningMarks)->Iterations(1);

}  // namespace
