/*
 * Keeps two sets of readings: the Push methods write to `next_`, and the getters read `now_`,
 * which BeginFrame replaces once a frame. Touches take another way, through `screen_`, which has
 * its own BeginFrame. The left mouse button is pushed as a touch, and the first touch is then
 * copied back over the mouse readings.
 */
#include "platform/input/input.h"

#include "platform/diagnostics/error.h"
#include "platform/runtime/local.h"

namespace Engine {
namespace {

constexpr int kLeftButton = 0;
constexpr int kMouseFinger = 0;
constexpr float kAxisScale = 0.1f;

size_t ButtonIndex(int button) {
    if (button < 0 || button >= kMouseButtonCount) throw Error("there is no mouse button {}", button);
    return button;
}

// A code beyond the table reads as not pressed, whereas a wrong mouse button raises.
bool IsSet(const std::bitset<kKeyCodeLimit>& keys, KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < keys.size() && keys[index];
}

}  // namespace

Input& Input::Get() {
    return Local<Input>();
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) throw Error("there is no touch {} among {}", index, TouchCount());
    return Touches()[index];
}

bool Input::GetMouseButton(int button) const {
    return now_.buttons.held[ButtonIndex(button)];
}
bool Input::GetMouseButtonDown(int button) const {
    return now_.buttons.pressed[ButtonIndex(button)];
}
bool Input::GetMouseButtonUp(int button) const {
    return now_.buttons.released[ButtonIndex(button)];
}

bool Input::GetKey(KeyCode key) const {
    return IsSet(now_.keys.held, key);
}
bool Input::GetKeyDown(KeyCode key) const {
    return IsSet(now_.keys.pressed, key);
}
bool Input::GetKeyUp(KeyCode key) const {
    return IsSet(now_.keys.released, key);
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Mouse X") return now_.mouseMotion.x * kAxisScale;
    if (name == "Mouse Y") return now_.mouseMotion.y * kAxisScale;
    if (name == "Mouse ScrollWheel") return now_.scroll * kAxisScale;
    if (name == "Horizontal") return KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical") return KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    throw Error("there is no input axis '{}'", name);
}

float Input::KeyAxis(KeyCode less, KeyCode alsoLess, KeyCode more, KeyCode alsoMore) const {
    // Opposite keys cancel out, so the left arrow with D gives 0. Two keys for the same side count
    // once.
    return (GetKey(more) || GetKey(alsoMore) ? 1.0f : 0.0f) - (GetKey(less) || GetKey(alsoLess) ? 1.0f : 0.0f);
}

void Input::PushTap(Vector2 position, int fingerId) {
    PushTouch(fingerId, TouchPhase::Began, position);
    PushTouch(fingerId, TouchPhase::Ended, position);
}

void Input::PushMouseMove(Vector2 position) {
    // Motion is summed from differences, so a single NaN would spoil this sum and the next
    // difference too.
    if (!IsFinite(position)) return;
    // Taken before the position is replaced. Moves from 10 to 15 and then to 12 add 5 and -3, a
    // motion of 2 for the frame.
    next_.mouseMotion += position - next_.mousePosition;
    next_.mousePosition = position;
    if (mouseIsFinger_) PushTouch(kMouseFinger, TouchPhase::Moved, position);
}

void Input::PushMouseButton(int button, bool down) {
    // A negative button becomes a huge index in the cast, which Set ignores. The left button never
    // gets into `next_.buttons`; it reads as held only through MirrorFirstTouch.
    if (button != kLeftButton) return next_.buttons.Set(static_cast<size_t>(button), down);
    if (mouseIsFinger_ == down) return;
    mouseIsFinger_ = down;
    PushTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, next_.mousePosition);
}

void Input::PushKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    // Set ignores a key that is already down, but the text below is pushed on every call, so a
    // held Backspace keeps deleting. A key pressed and released between two frames reads as both
    // pressed and released, and not as held.
    next_.keys.Set(static_cast<size_t>(key), down);
    if (down && key == KeyCode::Backspace) PushText("\b");
    if (down && key == KeyCode::Return) PushText("\n");
}

void Input::BeginFrame() {
    // The touches must advance before they are mirrored, and the copy to `now_` must come before
    // the mirroring, which writes over it.
    screen_.BeginFrame();
    now_ = next_;
    MirrorFirstTouch();
    gyroscope_->rate_ = now_.rotationRate;

    // Only what belongs to a single frame is cleared. Held keys, the pointer's position,
    // acceleration and rotation last until a new event changes them.
    next_.keys.ForgetChanges();
    next_.buttons.ForgetChanges();
    next_.mouseMotion = {};
    next_.scroll = 0;
    next_.text.clear();
}

void Input::MirrorFirstTouch() {
    if (Touches().empty()) return;
    const Touch& first = Touches().front();
    now_.mousePosition = first.position;
    now_.mouseMotion = first.deltaPosition;
    now_.buttons.held[kLeftButton] = !first.IsLifted();
    now_.buttons.pressed[kLeftButton] = first.phase == TouchPhase::Began;
    now_.buttons.released[kLeftButton] = first.IsLifted();
    // The pointer stays where the finger left it.
    if (!mouseIsFinger_) next_.mousePosition = first.position;
}

}  // namespace Engine
