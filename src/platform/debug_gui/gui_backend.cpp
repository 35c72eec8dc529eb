/*
 * Runs Dear ImGui's frames with the engine's screen, input and painter. BeginFrame bakes the fonts
 * if needed, sets the screen size and time, feeds the input and starts the frame; EndFrame renders
 * it and draws its lists. In between, Prepare and FontOfSize note new characters and sizes and
 * mark the fonts as stale, which takes effect at the next BeginFrame. ImGui counts y from the top
 * and the engine from the bottom, so it is flipped on the way in and out.
 */
#include "platform/debug_gui/gui_backend.h"

#include <algorithm>
#include <bit>

#include "platform/debug_gui/debug_gui.h"
#include "platform/files/files.h"
#include "platform/fonts/font_face.h"
#include "platform/input/input.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/time.h"
#include "platform/text/utf8.h"

namespace Engine {

namespace {

// These bound the size of the atlas, and of one text's vertices.
constexpr size_t kMaxCharacters = 3000, kMaxTextLength = 4000;
constexpr int kSmallestFont = 8, kLargestFont = 48;

constexpr std::pair<ImGuiKey, KeyCode> kEditingKeys[] = {
    {ImGuiKey_Backspace, KeyCode::Backspace}, {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Enter, KeyCode::Return},        {ImGuiKey_Escape, KeyCode::Escape},
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow}, {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_Home, KeyCode::Home},           {ImGuiKey_End, KeyCode::End},
    {ImGuiKey_Space, KeyCode::Space},
};

}  // namespace

// The default size is entered from the start, so BakeFonts can rely on finding it for FontDefault.
GuiBackend::GuiBackend() : fontFile_(Files::Read(kDefaultFontFile)), fonts_{{DebugGui::Style().fontSize, nullptr}} {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window positions to a settings file.
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    // Allows lists of more vertices than a 16-bit index reaches; DrawList adds the offsets in
    // return.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // The engine's key codes serve as indices into KeysDown, so each one listed must lie within
    // that array.
    for (const auto& [key, code] : kEditingKeys) io.KeyMap[key] = static_cast<int>(code);
}

GuiBackend::~GuiBackend() {
    ImGui::DestroyContext();
}

std::string GuiBackend::Prepare(std::string_view text) {
    const std::u32string characters = Utf8::ToCodePoints(Utf8::Utf16Prefix(text, kMaxTextLength));
    for (const char32_t character : characters) {
        // The range up to '~' is always baked, and characters above 0xFFFF are not collected. Once
        // the set is full, new characters stay in the text but get no glyph of their own.
        if (character <= '~' || character > 0xFFFF || characters_.size() >= kMaxCharacters) continue;
        fontsAreStale_ |= characters_.insert(static_cast<ImWchar>(character)).second;
    }
    return Utf8::FromCodePoints(characters);
}

ImFont* GuiBackend::FontOfSize(int size) {
    const auto [entry, isNew] = fonts_.try_emplace(std::clamp(size, kSmallestFont, kLargestFont));
    fontsAreStale_ |= isNew;
    // A new size has no font until the next bake, so the current font stands in. Sizes are clamped
    // first: 100 shares the entry of 48.
    return entry->second ? entry->second : ImGui::GetFont();
}

void GuiBackend::BakeFonts() {
    std::vector<ImWchar> ranges{' ', '~'};
    // ImGui reads pairs of first and last character up to a zero, so a single one is entered
    // twice: 0x4E2D alone gives 0x20, 0x7E, 0x4E2D, 0x4E2D, 0. The list must live until the atlas
    // is built below.
    for (const ImWchar character : characters_) ranges.insert(ranges.end(), 2, character);
    ranges.push_back(0);

    ImGuiIO& io = ImGui::GetIO();
    // This frees every ImFont, so all pointers in fonts_ are replaced below, and baking has to
    // happen between frames.
    io.Fonts->Clear();
    ImFontConfig config;
    // The bytes belong to fontFile_, which later bakes read again; the atlas must not free them.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    for (auto& [size, font] : fonts_) {
        font = io.Fonts->AddFontFromMemoryTTF(fontFile_.data(), static_cast<int>(fontFile_.size()),
                                              static_cast<float>(size), &config, ranges.data());
    }
    io.FontDefault = fonts_.at(DebugGui::Style().fontSize);

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Bitmap bitmap(width, height, PixelFormat::Rgba32);
    std::copy_n(pixels, bitmap.Bytes().size(), bitmap.Bytes().begin());
    io.Fonts->ClearInputData();
    io.Fonts->ClearTexData();

    Destroy(atlas_.Get());
    atlas_ = Create<Texture2D>(std::move(bitmap));
    fontsAreStale_ = false;
}

void GuiBackend::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Input& input = Input::Get();
    // Needs this frame's DisplaySize, which BeginFrame sets first. At a height of 600, 550 from
    // the bottom becomes 50 from the top.
    io.MousePos = {input.MousePosition().x, io.DisplaySize.y - input.MousePosition().y};
    io.MouseDown[0] = input.GetMouseButton(0) || input.GetMouseButtonDown(0);
    io.MouseWheel = input.ScrollDelta();
    for (const auto& [key, code] : kEditingKeys)
        io.KeysDown[io.KeyMap[key]] = input.GetKey(code) || input.GetKeyDown(code);
    io.AddInputCharactersUTF8(input.TypedText().c_str());
}

void GuiBackend::BeginFrame() {
    if (fontsAreStale_ || !atlas_) BakeFonts();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Area().width, Screen::Area().height};
    // ImGui requires a step above zero, even if no time has passed.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-6f);
    FeedInput();
    ImGui::NewFrame();
}

void GuiBackend::EndFrame() {
    ImGui::Render();
    const ImDrawData& frame = *ImGui::GetDrawData();
    for (int i = 0; i < frame.CmdListsCount; ++i) DrawList(*frame.CmdLists[i]);
}

void GuiBackend::DrawList(const ImDrawList& list) {
    const float screenHeight = Screen::Area().height;
    std::vector<BatchVertex> vertices;
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        vertices.push_back({{vertex.pos.x, screenHeight - vertex.pos.y},
                            std::bit_cast<Color32>(vertex.col),
                            {vertex.uv.x, vertex.uv.y}});
    }
    std::vector<uint32_t> indices(list.IdxBuffer.begin(), list.IdxBuffer.end());
    for (const ImDrawCmd& command : list.CmdBuffer) {
        // A command's indices count from its own VtxOffset. Index 1000 at offset 65000 becomes
        // 66000, which is why they are widened to 32 bits.
        for (uint32_t& index : std::span(indices).subspan(command.IdxOffset, command.ElemCount))
            index += command.VtxOffset;
    }
    buffer_.Clear();
    buffer_.Append(vertices, indices);

    Painter painter = Painter::InPixels(Screen::Target());
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4& edges = command.ClipRect;
        // ClipRect holds left, top, right and bottom. At a screen height of 600, (10, 20, 110, 70)
        // becomes x 10, y 530, width 100, height 50.
        const PixelRect clip{Math::RoundToInt(edges.x), Math::RoundToInt(screenHeight - edges.w),
                             std::max(0, Math::RoundToInt(edges.z - edges.x)),
                             std::max(0, Math::RoundToInt(edges.w - edges.y))};
        painter.Draw(
            buffer_,
            {.firstIndex = command.IdxOffset, .indexCount = command.ElemCount, .texture = atlas_.Get(), .clip = clip});
    }
}

}  // namespace Engine
