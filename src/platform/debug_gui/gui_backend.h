#pragma once

#include <map>
#include <set>
#include <string>

#include <imgui.h>

#include "platform/object/handle.h"
#include "platform/render/batch_source.h"

namespace Engine {

class Texture2D;

/// Connects Dear ImGui to the engine's input, font and renderer.
///
/// A font with every Chinese character would take seconds to bake, so the atlas holds only the characters and sizes
/// that have been asked for. One that is new shows from the next frame on.
class GuiBackend {
public:
    GuiBackend();
    ~GuiBackend();
    GuiBackend(const GuiBackend&) = delete;
    GuiBackend& operator=(const GuiBackend&) = delete;

    void BeginFrame();
    void EndFrame();

    /// The text made fit to be drawn: valid, and of bounded length.
    std::string Prepare(std::string_view text);
    ImFont* FontOfSize(int size);

private:
    void BakeFonts();
    void FeedInput();
    void DrawList(const ImDrawList& list);

    std::string fontFile_;
    std::set<ImWchar> characters_;
    std::map<int, ImFont*> fonts_;
    bool fontsAreStale_ = true;
    Handle<Texture2D> atlas_;
    BatchBuffer buffer_;
};

}  // namespace Engine
