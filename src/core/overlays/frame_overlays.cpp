/*
 * Measures the frame rate and draws it, with the memory in use, as debug labels. Each component
 * ticks its own meter once per Update and keeps the last result, and OnGUI only draws what was
 * kept, so the figure changes once per interval. Restart has to come before the first Tick,
 * because the meter's start time is otherwise zero.
 */
#include "core/overlays/frame_overlays.h"

#include <malloc.h>

#include "platform/diagnostics/debug.h"
#include "platform/render/screen.h"
#include "platform/runtime/application.h"
#include "platform/runtime/time.h"
#include "platform/script/script_state.h"

using namespace Engine;

namespace {

constexpr Color kRed{1, 0, 0}, kYellow{1, 1, 0}, kPlate{0.8f, 0.8f, 0.8f, 0.8f};
constexpr size_t kMiB = 1 << 20, kMemoryLimit = 201 * kMiB;

size_t NativeBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // In glibc, blocks served by mmap are counted in hblkhd and not in uordblks, so the sum needs
    // both.
    return heap.uordblks + heap.hblkhd;
}

}  // namespace

void FrameRateMeter::Restart() {
    since_ = Time::PreciseRealTime();
    frames_ = 0;
}

std::optional<float> FrameRateMeter::Tick(float interval) {
    ++frames_;
    const double elapsed = Time::PreciseRealTime() - since_;
    // With an interval of zero or more, the strict comparison keeps elapsed above zero for the
    // division. At 0.5, 13 frames in 0.52 s give 25.
    if (!(elapsed > interval)) return std::nullopt;
    const auto rate = static_cast<float>(frames_ / elapsed);
    Restart();
    return rate;
}

void ShowFPS::OnGUI() {
    DebugGui::Label({10, 100, 100, 30}, fmt::format("FPS:{:.2f}", fps_), {40, Color::black, kPlate});
}

int ShowInfo::GetFontSize() {
    const int width = Screen::Width();
    return width <= 800 ? 16 : width <= 1280 ? 20 : width <= 1920 ? 28 : 38;
}

void ShowInfo::Awake() {
    SetEnabled(Host().debugBuild || Host().IsEditor());
}

void ShowInfo::CalculateFPS() {
    const std::optional<float> rate = meter_.Tick(updateInterval);
    if (!rate) return;
    fpsText_ = fmt::format("{}FPS {:.0f}FPS-", Application::Get().targetFrameRate, *rate);
    // The colour follows the unrounded rate, so 24.6 is shown as 25 but in red.
    fpsColor_ = *rate < 25 ? kRed : *rate < 27 ? kYellow : Color::black;
}

void ShowInfo::OnGUI() {
    const auto fontSize = static_cast<float>(GetFontSize());
    DebugGui::Label({50, 0, 3.5f * fontSize, fontSize}, fpsText_, {GetFontSize(), fpsColor_, kPlate});

    const size_t scripts = ScriptState::Current() ? ScriptState::Current()->BytesInUse() : 0;
    const size_t total = NativeBytesInUse() + scripts;
    const bool tooMuch = debug && total >= kMemoryLimit;
    if (tooMuch) Debug::LogError("别玩了，内存超标了，很可能导致低端机炸裂，赶紧检查一下！！！");
    DebugGui::Label({200, 50, 150, 50}, fmt::format("总内存：{}MB\n脚本内存：{}MB", total / kMiB, scripts / kMiB),
                    {24, tooMuch ? kRed : Color::black});
}
