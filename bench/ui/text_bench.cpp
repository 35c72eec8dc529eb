#include "measure.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas/canvas.h"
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

}  // namespace
