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
    // The tags are not repeated with the text: every line of a page carries all of them, so the output itself would
    // grow with the square.
    const auto page = [&](int count) {
        const std::string content =
            "<color=#ff0000><b>Story</b>" + Repeated("Some words, 一些文字, and a break.\n", count) + "</color>";
        return Bench::Seconds([&] { Velk::TextUtil::SplitContentToFitTextComponent(text, content); });
    };
    for (auto _ : state) {
        Bench::ReportAtMost(state, "parsing 10 times the text", parse(2000) / parse(200), 15);
        Bench::ReportAtMost(state, "paging 10 times the text", page(2000) / page(200), 15);
    }
}
BENCHMARK(RichTextGrowth)->Iterations(1);

}  // namespace
