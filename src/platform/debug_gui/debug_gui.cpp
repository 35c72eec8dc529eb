/*
 * Puts an immediate-mode GUI on top of Dear ImGui. Every public call but Draw goes through
 * Pass::Current, which refuses use outside the GUI pass and begins a frame at the first call.
 * Laid-out items ask NextItem for their place and label; Begin calls push a scope, which only the
 * matching End may pop. Draw ends the pass: it closes what is still open, restarts the label
 * numbers and has the backend render.
 */
#include "platform/debug_gui/debug_gui.h"

#include <bit>

#include "platform/debug_gui/gui_backend.h"
#include "platform/diagnostics/console_markup.h"
#include "platform/diagnostics/error.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/runtime/local.h"

namespace Engine::DebugGui {

namespace {

enum class Scope { Screen, Area, Window, ScrollView, Horizontal, Vertical };

ImVec2 ToImGui(Vector2 v) {
    return {v.x, v.y};
}
ImU32 ToImGui(Color color) {
    // The bytes are taken as they lie, so the layout of Color32 has to agree with the packing of
    // ImU32. The backend casts vertex colours back in the same way.
    return std::bit_cast<ImU32>(ToColor32(color));
}

/// Dear ImGui aborts on calls that do not pair up, so the open scopes are tracked here and a mistake never reaches it.
class Pass {
public:
    static Pass& Current() {
        if (!Gui::IsInPass()) throw Error("the debug GUI can be used only during the GUI pass");
        Pass& pass = Local<Pass>();
        // If BeginFrame throws, started_ stays false, and Finish will not end a frame that never
        // began.
        if (!pass.started_) pass.backend.BeginFrame();
        pass.started_ = true;
        return pass;
    }

    /// Makes room for the next item, and gives its label: the text, and a hidden number that tells it from its like.
    std::string NextItem(std::string_view text = {}) {
        if (open_.empty())
            OpenFrame(Scope::Screen, "##screen", Screen::Area(), kBare | ImGuiWindowFlags_NoBringToFrontOnFocus);
        // The first item of a horizontal group has nothing to stand beside, so only later ones
        // call SameLine. The count moves for horizontal groups alone. A nested group counts as one
        // item of its parent, because it asks for its place before its own scope is pushed.
        if (open_.back().scope == Scope::Horizontal && open_.back().items++ > 0) ImGui::SameLine();
        return NextLabel(text);
    }

    std::string NextLabel(std::string_view text) {
        // ImGui takes the identity from "###" onward, so two buttons "OK" become "OK###1" and
        // "OK###2", and a text may change without losing its state. The number follows the order
        // of calls in the pass: an extra item shifts the identity of those after it.
        return fmt::format("{}###{}", backend.Prepare(text).c_str(), ++labels_);
    }

    void OpenFrame(Scope scope, const std::string& name, const Rect& place, ImGuiWindowFlags flags) {
        constexpr float kFarthest = 1e6f;
        // Written as a negated test so that NaN, which fails every comparison, is refused too. It
        // runs before Begin, so a refused rectangle leaves no scope open.
        if (!(Length(place.Min()) < kFarthest && Length(place.Size()) < kFarthest))
            throw Error("the rectangle is not on any screen");
        // A window gets its place only when it appears, or it would jump back after each drag;
        // areas and the screen are placed anew in every pass.
        ImGui::SetNextWindowPos(ToImGui(place.Min()), scope == Scope::Window ? ImGuiCond_Appearing : ImGuiCond_Always);
        ImGui::SetNextWindowSize(ToImGui(place.Size()));
        // ImGui wants an End for each Begin whatever Begin returns, so the result is ignored and
        // the scope always recorded.
        ImGui::Begin(name.c_str(), nullptr, flags);
        Opened(scope);
    }

    void Opened(Scope scope) { open_.push_back({scope}); }

    void Close(Scope scope, std::string_view name) {
        // Only the innermost scope can be closed. After BeginArea and BeginVertical, EndArea
        // raises and leaves both open for Finish.
        if (open_.empty() || open_.back().scope != scope) throw Error("End{0} does not match a Begin{0}", name);
        CloseInnermost();
    }

    void Finish() {
        if (!std::exchange(started_, false)) return;
        while (!open_.empty()) CloseInnermost();
        // Starting again from zero gives the same sequence of calls the same labels in the next
        // pass, which is how ImGui recognises its items.
        labels_ = 0;
        backend.EndFrame();
    }

    static constexpr ImGuiWindowFlags kBare =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground;

    GuiBackend backend;

private:
    struct Open {
        Scope scope;
        int items = 0;
    };

    void CloseInnermost() {
        switch (open_.back().scope) {
            case Scope::Horizontal:
            case Scope::Vertical: ImGui::EndGroup(); break;
            case Scope::ScrollView: ImGui::EndChild(); break;
            // Screen, Area and Window were all opened by OpenFrame, with ImGui::Begin.
            default: ImGui::End();
        }
        open_.pop_back();
    }

    std::vector<Open> open_;
    int labels_ = 0;
    bool started_ = false;
};

/// Lays out one word after another, each in the colour of its run, and wraps before a word that would pass the right
/// edge.
void RichText(std::string_view text, Color textColor) {
    // Measured from the window's left edge, as GetCursorPosX is, so the two can be compared below.
    const float right = ImGui::GetContentRegionMax().x;
    const std::vector<ConsoleMarkup::Run> runs = ConsoleMarkup::Parse(text);
    // An empty label still takes its line, as a plain one does.
    if (runs.empty()) return ImGui::TextUnformatted("");
    bool lineIsEmpty = true;
    for (const ConsoleMarkup::Run& run : runs) {
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(run.color.value_or(textColor)));
        for (size_t start = 0; start < run.text.size();) {
            // Without a further break this is the end of the run, and substr cuts the extra
            // character off. "ab cd" gives "ab " and "cd". The end of a run also ends a word, so a
            // word coloured in part may wrap between its colours.
            const size_t breakAt = std::min(run.text.find_first_of(" \n", start), run.text.size());
            const std::string_view word = run.text.substr(start, breakAt + 1 - start);
            start = breakAt + 1;
            const bool endsLine = word.ends_with('\n');
            const std::string_view shown = endsLine ? word.substr(0, word.size() - 1) : word;
            // A word wider than the whole line is not wrapped when it stands first, which would
            // only leave a blank line above it.
            if (!lineIsEmpty &&
                ImGui::GetCursorPosX() + ImGui::CalcTextSize(shown.data(), shown.data() + shown.size()).x > right)
                ImGui::NewLine();
            ImGui::TextUnformatted(shown.data(), shown.data() + shown.size());
            lineIsEmpty = endsLine;
            // Keeps the next word on this line without a gap, as the space is already part of the
            // word. The NewLine at the end finishes a line left open in this way.
            if (!endsLine) ImGui::SameLine(0, 0);
        }
        ImGui::PopStyleColor();
    }
    if (!lineIsEmpty) ImGui::NewLine();
}

void BeginGroup(Scope scope) {
    Pass& pass = Pass::Current();
    // Asked for before the group opens, so that a SameLine applies to the enclosing group.
    pass.NextItem();
    ImGui::BeginGroup();
    pass.Opened(scope);
}

}  // namespace

void Label(const Rect& place, std::string_view text, const Style& style) {
    GuiBackend& backend = Pass::Current().backend;
    // This list lies behind all ImGui windows, and drawing to it takes no room in the layout.
    ImDrawList& canvas = *ImGui::GetBackgroundDrawList();
    canvas.AddRectFilled(ToImGui(place.Min()), ToImGui(place.Max()), ToImGui(style.background));
    canvas.AddText(backend.FontOfSize(style.fontSize), static_cast<float>(style.fontSize), ToImGui(place.Min()),
                   ToImGui(style.textColor), backend.Prepare(text).c_str());
}

void Label(std::string_view text, const Style& style) {
    Pass& pass = Pass::Current();
    pass.NextItem();
    ImGui::PushFont(pass.backend.FontOfSize(style.fontSize));
    const std::string prepared = pass.backend.Prepare(text);
    if (style.richText) {
        RichText(prepared, style.textColor);
    } else {
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(style.textColor));
        ImGui::PushTextWrapPos();
        ImGui::TextUnformatted(prepared.c_str());
        ImGui::PopTextWrapPos();
        ImGui::PopStyleColor();
    }
    ImGui::PopFont();
}

bool Button(std::string_view text) {
    return ImGui::Button(Pass::Current().NextItem(text).c_str());
}

bool Toggle(bool value, std::string_view text, Vector2 size) {
    const std::string label = Pass::Current().NextItem(text);
    // Selectable only reports the click and leaves `value` alone, so it is turned here; Checkbox
    // changes it through the pointer.
    if (size != Vector2{}) return ImGui::Selectable(label.c_str(), value, 0, ToImGui(size)) ? !value : value;
    ImGui::Checkbox(label.c_str(), &value);
    return value;
}

std::string TextField(std::string text) {
    Pass& pass = Pass::Current();
    std::string shown = pass.backend.Prepare(text);
    constexpr size_t kRoomToType = 256;
    shown.resize(shown.size() + kRoomToType);
    // InputText edits the buffer in place, so the result is cut at its closing zero. Without an
    // edit the caller gets its own text back, even where Prepare shortened or repaired what is
    // shown.
    return ImGui::InputText(pass.NextItem().c_str(), shown.data(), shown.size()) ? shown.c_str() : text;
}

void BeginHorizontal() {
    BeginGroup(Scope::Horizontal);
}
void EndHorizontal() {
    Pass::Current().Close(Scope::Horizontal, "Horizontal");
}
void BeginVertical() {
    BeginGroup(Scope::Vertical);
}
void EndVertical() {
    Pass::Current().Close(Scope::Vertical, "Vertical");
}

void BeginArea(const Rect& place, std::string_view caption) {
    Pass& pass = Pass::Current();
    // NextLabel rather than NextItem: an area has its own place, so it neither takes a turn in the
    // surrounding layout nor opens the screen frame.
    pass.OpenFrame(Scope::Area, pass.NextLabel({}), place, Pass::kBare | ImGuiWindowFlags_NoFocusOnAppearing);
    if (!caption.empty()) Label(caption);
}

void EndArea() {
    Pass::Current().Close(Scope::Area, "Area");
}

void BeginScrollView() {
    Pass& pass = Pass::Current();
    ImGui::BeginChild(pass.NextItem().c_str());
    pass.Opened(Scope::ScrollView);
}

void EndScrollView() {
    Pass::Current().Close(Scope::ScrollView, "ScrollView");
}

Rect BeginWindow(int id, const Rect& place, std::string_view title) {
    Pass& pass = Pass::Current();
    // The identity rests on `id` alone, so the title may change while the window keeps its place.
    const std::string name = fmt::format("{}###window {}", pass.backend.Prepare(title).c_str(), id);
    pass.OpenFrame(Scope::Window, name, place, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    return {ImGui::GetWindowPos().x, ImGui::GetWindowPos().y, place.width, place.height};
}

void EndWindow() {
    Pass::Current().Close(Scope::Window, "Window");
}

void Draw() {
    // Without a Pass there is nothing to finish, and none is made for it.
    if (Pass* pass = FindLocal<Pass>()) pass->Finish();
}

}  // namespace Engine::DebugGui
