// Rich-text markup as labels lay it out: the tags are read and the text is laid out with the client's own font, in a
// box whose size, wrapping and alignment the first bytes choose.
#include "platform/fonts/rich_text.h"

#include <cstdint>

#include "platform/fonts/font.h"
#include "platform/fonts/text_generator.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Fuzzing::StartRuntime();
    const Engine::TextSettings settings{
        .font = Engine::Font::Default(),
        .fontSize = 1 + data[0] % 64,
        .alignment = static_cast<Engine::Alignment>(data[1] % 9),
        .horizontalOverflow = data[1] & 0x10 ? Engine::HorizontalOverflow::Overflow : Engine::HorizontalOverflow::Wrap,
        .verticalOverflow = data[1] & 0x20 ? Engine::VerticalOverflow::Overflow : Engine::VerticalOverflow::Truncate,
        .extents = {static_cast<float>(data[0]) * 4, 120},
        .pivot = {0.5f, 0.5f},
    };
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    Engine::ReadRichText(text, settings);
    Engine::TextGenerator::Generate(text, settings);
    Engine::TextGenerator::PreferredWidth(text, settings);
    Engine::TextGenerator::PreferredHeight(text, settings);
    return 0;
}
