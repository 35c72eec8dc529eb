// A font file as a game's own font asset is read: its face, and then a text laid out and drawn with it, which reaches
// the advances and outlines of a few characters in each style, the first input bytes among them.
#include "platform/fonts/font.h"

#include <cstdint>

#include "platform/diagnostics/error.h"
#include "platform/fonts/font_face.h"
#include "platform/fonts/text_generator.h"
#include "platform/object/object.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    try {
        auto& font = Engine::Create<Engine::Font>(Engine::FontFace::FromBytes(Fuzzing::AsString(data, size)));
        std::string text = "A\xE4\xB8\xAD ?<b>b</b><i>i<b>bi";
        for (std::size_t i = 0; i < size && i < 4; ++i) text += static_cast<char>(data[i] % 0x60 + 0x20);
        Engine::TextGenerator::Generate(text, {.font = &font, .fontSize = 24, .extents = {200, 200}});
        Engine::DestroyImmediate(&font);
    } catch (const Engine::Error&) {
    }
    Fuzzing::SweepObjects();
    return 0;
}
