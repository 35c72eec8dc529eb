#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "platform/input/key_code.h"
#include "platform/input/touch_screen.h"
#include "platform/object/shared.h"

namespace Engine {

constexpr int kMouseButtonCount = 3;  ///< Left, right, middle.

/// The device's turning, in radians a second about its own axes; zero while it is not `enabled`.
class Gyroscope : public Shared {
public:
    /// Radians per second about the device's axes; zero while the gyroscope is switched off.
    Vector3 RotationRate() const { return enabled ? rate_ : Vector3::zero; }

    bool enabled = true;

private:
    friend class Input;

    Vector3 rate_;
};

/// What the player does, frame by frame. Readings hold still for a whole frame. Main thread only.
///
/// The left mouse button is also finger 0, and the first touch is also the mouse and its left button, so code that
/// reads either works with both. Positions are pixels from the bottom left of the screen.
class Input {
public:
    static Input& Get();

    /// In the order in which the fingers came down. A lifted finger is listed for one more frame.
    const std::vector<Touch>& Touches() const { return screen_.Touches(); }
    int TouchCount() const { return static_cast<int>(Touches().size()); }
    /// Counts from 0; raises when there is no such touch.
    const Touch& GetTouch(int index) const;

    Vector2 MousePosition() const { return now_.mousePosition; }
    /// Held, went down this frame, went up this frame. They raise for a button that does not exist.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    /// Notches of the wheel this frame; positive is away from the user.
    float ScrollDelta() const { return now_.scroll; }

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    /// What was typed this frame, in UTF-8 and in order, with "\b" for each Backspace and "\n" for each Return.
    const std::string& TypedText() const { return now_.text; }

    /// "Mouse X" and "Mouse Y" (0.1 for each pixel moved), "Mouse ScrollWheel" (0.1 for each notch), "Horizontal" and
    /// "Vertical" (-1, 0 or 1, from the arrow keys and W, A, S, D). Raises for another name.
    float GetAxis(std::string_view name) const;

    /// In units of gravity.
    Vector3 Acceleration() const { return now_.acceleration; }
    Gyroscope& Gyro() const { return *gyroscope_; }

    /// Asks for one short vibration. This host has no motor, so it only counts them.
    void Vibrate() { ++vibrationCount_; }
    int VibrationCount() const { return vibrationCount_; }

    // Events from a window, a replay or a test. They show in the readings of the next frame.

    void PushTouch(int fingerId, TouchPhase phase, Vector2 position) { screen_.Push(fingerId, phase, position); }
    /// Began in the next frame, ended in the one after.
    void PushTap(Vector2 position, int fingerId = 0);
    void PushMouseMove(Vector2 position);
    /// Buttons that do not exist are ignored.
    void PushMouseButton(int button, bool down);
    void PushScroll(float notches) { next_.scroll += notches; }
    /// Pressing a key that is held is the keyboard's repeat: it types again, but does not go down again.
    void PushKey(KeyCode key, bool down);
    void PushText(std::string_view text) { next_.text += text; }
    void PushAcceleration(Vector3 acceleration) { next_.acceleration = acceleration; }
    void PushRotationRate(Vector3 rate) { next_.rotationRate = rate; }

    /// The frame loop's step: turns the events pushed so far into this frame's readings.
    void BeginFrame();

private:
    template <size_t kCount>
    struct Switches {
        std::bitset<kCount> held, pressed, released;

        void Set(size_t index, bool down) {
            if (index >= kCount || held[index] == down) return;
            held[index] = down;
            (down ? pressed : released)[index] = true;
        }
        void ForgetChanges() { pressed = released = {}; }
    };

    struct Readings {
        Switches<kKeyCodeLimit> keys;
        Switches<kMouseButtonCount> buttons;
        Vector2 mousePosition, mouseMotion;
        float scroll = 0;
        std::string text;
        Vector3 acceleration, rotationRate;
    };

    void MirrorFirstTouch();
    float KeyAxis(KeyCode less, KeyCode alsoLess, KeyCode more, KeyCode alsoMore) const;

    Readings now_, next_;
    TouchScreen screen_;
    std::shared_ptr<Gyroscope> gyroscope_ = std::make_shared<Gyroscope>();
    bool mouseIsFinger_ = false;
    int vibrationCount_ = 0;
};

}  // namespace Engine
