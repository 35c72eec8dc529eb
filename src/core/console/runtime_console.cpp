/*
 * Records log messages while enabled and draws them in a debug window. Each message goes into the
 * full list and, if the filter matches, into a second list, and drawing uses whichever one is
 * current. Two flags steer the display: visible_ offers the console at all, and showing_ chooses
 * the window with its panel over the floating button.
 */
#include "core/console/runtime_console.h"

#include "platform/binding/registry.h"
#include "platform/debug_gui/debug_gui.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/rects/rect_transform.h"

namespace RuntimeConsole {

using namespace Engine;

namespace {

constexpr int kWindowId = 123456;
constexpr float kMargin = 20;

Color ColorOf(LogKind kind) {
    if (kind == LogKind::Error || kind == LogKind::Exception) return {1, 0, 0};
    return kind == LogKind::Warning ? Color{1, 1, 0} : Color::white;
}

std::string NameOf(KeyCode key) {
    for (const auto& [name, code] : Registry::Get().Require(typeid(KeyCode)).enumerators) {
        if (code == static_cast<int>(key)) return name;
    }
    // A key without a registered name is given as its number.
    return std::to_string(static_cast<int>(key));
}

}  // namespace

void RuntimeConsole::OnEnable() {
    Local<LogListeners>().messageLogged.Add({this, &RuntimeConsole::HandleLog});
}

void RuntimeConsole::OnDisable() {
    // Names the same object and method as the Add in OnEnable; without it, a disabled console
    // would go on recording.
    Local<LogListeners>().messageLogged.Remove({this, &RuntimeConsole::HandleLog});
}

void RuntimeConsole::Start() {
    const Rect screen = Screen::Area();
    const float panelHeight = controlPanel ? RectTransform::Of(*controlPanel).LocalRect().height : 0;
    // Leaves room for the panel below: a 1280 x 720 screen with a panel 100 high gives a window
    // 1240 x 600 that ends at 620.
    windowRect_ = {kMargin, kMargin, screen.width - 2 * kMargin, screen.height - panelHeight - kMargin};
    // Grows with the screen's width within limits: 640 or less gives 20, 960 gives 30, and 1280 or
    // more gives 40.
    fontSize_ = Math::TruncateToInt(Math::Clamp(screen.width / 640, 1.0f, 2.0f) * 20);
    // Set before SetVisible, which applies both flags, so a console visible by default starts as
    // the button.
    showing_ = false;
    SetVisible(DefaultVisible);
    Debug::Log(fmt::format("width:{},height:{},fontSize:{}", windowRect_.width, windowRect_.height, fontSize_));
}

void RuntimeConsole::Update() {
    if (Input::Get().GetKeyDown(toggleKey)) {
        Debug::Log(NameOf(toggleKey));
        SetVisible(!visible_);
    }
    // The limit is for the squared length, so the default 3 is passed at a length of about 1.73.
    if (shakeToOpen && SqrLength(Input::Get().Acceleration()) > shakeAcceleration) {
        showing_ = true;
        SetVisible(true);
    }
}

void RuntimeConsole::OnGUI() {
    if (!visible_ || !showing_) return;
    windowRect_ = DebugGui::BeginWindow(kWindowId, windowRect_, "Console");
    DebugGui::BeginScrollView();
    for (const Log& log : ShownLogs())
        DebugGui::Label(log.message, {.fontSize = fontSize_, .textColor = ColorOf(log.type), .richText = true});
    DebugGui::EndScrollView();
    DebugGui::EndWindow();
}

void RuntimeConsole::SetVisible(bool visible) {
    visible_ = visible;
    ShowParts();
}

void RuntimeConsole::SetShowing(bool showing) {
    showing_ = showing;
    // While the console is hidden only the flag changes, and the next SetVisible(true) applies it.
    if (visible_) ShowParts();
}

void RuntimeConsole::ShowParts() const {
    if (controlPanel) controlPanel->SetActive(visible_ && showing_);
    if (floatButton) floatButton->SetActive(visible_ && !showing_);
}

void RuntimeConsole::HandleLog(const std::string& message, const std::string&, LogKind type) {
    logs_.push_back({message, type});
    // Copied before trimming, since a maxLogs of 0 empties logs_.
    if (filter_ && filter_->IsFoundIn(message)) filterLogs_.push_back(logs_.back());
    if (!restrictLogCount) return;
    TrimExcessLogs(logs_);
    // Each list has its own limit, so a matching message can stay here after logs_ has dropped it,
    // until SetFilter rebuilds this list from logs_.
    TrimExcessLogs(filterLogs_);
}

void RuntimeConsole::TrimExcessLogs(std::deque<Log>& list) const {
    while (!list.empty() && std::ssize(list) > maxLogs) list.pop_front();
}

void RuntimeConsole::SetFilter(std::string_view text) {
    // The pattern is built before anything changes, so a bad expression leaves the filtered list
    // intact too.
    filter_ = text.empty() ? std::nullopt : std::optional(Pattern(text));
    filterLogs_.clear();
    for (const Log& log : logs_) {
        if (filter_ && filter_->IsFoundIn(log.message)) filterLogs_.push_back(log);
    }
}

void RuntimeConsole::Clear() {
    logs_.clear();
    filterLogs_.clear();
}

}  // namespace RuntimeConsole
