#pragma once

#include <unordered_set>

#include "core/singletons/scene_singleton.h"
#include "platform/input/key_code.h"
#include "world/input/touch_detectors.h"

namespace Velk {

enum class SteerType { Click, Joystick };

using TouchListener = Engine::Callback<TouchEventParam&>;
using MultiTouchListener = Engine::Callback<MultiTouchEventParam&>;

/// Listeners, each at most once. Whether one is there already is found among their keys, however many there are.
template <class Param>
class ListenerSet {
public:
    using Listener = Engine::Callback<Param>;

    void Add(const Listener& listener) {
        if (listener && keys_.insert(listener.Identity()).second) list_.Add(listener);
    }
    void Remove(const Listener& listener) {
        if (list_.Remove(listener)) keys_.erase(listener.Identity());
    }
    void Clear() {
        list_.Clear();
        keys_.clear();
    }
    bool IsEmpty() const { return list_.IsEmpty(); }
    void operator()(Param param) const { list_(param); }

private:
    Engine::CallbackList<Param> list_;
    std::unordered_set<typename Listener::Key, typename Listener::KeyHash> keys_;
};

/// The scene-wide touch hub. It polls in the late update, while it is enabled and somebody listens.
///
/// One finger gives began, then moved (also while it rests), then ended. With more, only the multi-touch listeners
/// hear of them, until all have lifted. A listener is in a list at most once; a change made during a delivery counts
/// from the next one, and an error in a listener ends the poll.
class TouchDispatcher : public Singleton<TouchDispatcher> {
public:
    /// The hub that is awake, or null. Unlike Instance it neither makes one nor warns: for taking listeners off.
    static TouchDispatcher* Existing();

    void AddTouchBeganListener(TouchListener listener) { began_.Add(listener); }
    void AddTouchMovedListener(TouchListener listener) { moved_.Add(listener); }
    void AddTouchEndedListener(TouchListener listener) { ended_.Add(listener); }
    void AddScrollWheelListener(TouchListener listener) { scrollWheel_.Add(listener); }
    void AddMultiTouchListener(MultiTouchListener listener) { multiTouch_.Add(listener); }
    void AddMultiTouchMovedListener(MultiTouchListener listener) { multiTouchMoved_.Add(listener); }

    void RemoveTouchBeganListener(TouchListener listener) { began_.Remove(listener); }
    void RemoveTouchMovedListener(TouchListener listener) { moved_.Remove(listener); }
    void RemoveTouchEndedListener(TouchListener listener) { ended_.Remove(listener); }
    void RemoveScrollWheelListener(TouchListener listener) { scrollWheel_.Remove(listener); }
    void RemoveMultiTouchListener(MultiTouchListener listener) { multiTouch_.Remove(listener); }
    void RemoveMultiTouchMovedListener(MultiTouchListener listener) { multiTouchMoved_.Remove(listener); }

    /// Requests to disable nest: each false needs its true.
    void SetEnable(bool enable) { unableCount_ = std::max(0, unableCount_ + (enable ? -1 : 1)); }
    /// Drops every listener, finger and request to disable.
    void Release();

    // While the hub is disabled these read 0 and false.
    int TouchCount() const { return IsOpen() && detector_ ? detector_->GetTouchCount() : 0; }
    bool GetKey(Engine::KeyCode key) const;
    bool GetKeyDown(Engine::KeyCode key) const;
    bool GetKeyUp(Engine::KeyCode key) const;
    float GetAxis(std::string_view name) const;

    /// The source is always the touch screen, for which the mouse also acts as a finger.
    bool GetIsMobile() const { return detector_ != nullptr; }

    /// Delivers by the record's `eventType`, even while the hub is disabled.
    void RaiseEvent(TouchEventParam& touch) const;
    void RaiseMultiEvent(MultiTouchEventParam& touches, bool moved) const;
    /// Delivers as ended whatever the record's `eventType`.
    void RaiseTouchEndEvent(TouchEventParam& touch, Engine::Vector2, Engine::Vector2) const { ended_(touch); }

    void Awake() override;
    void LateUpdate() override;

    bool JoystrickControl = false;               ///< The stick is driving the player.
    SteerType LastSteerType = SteerType::Click;  ///< How the main role was last steered.

private:
    bool IsOpen() const { return unableCount_ == 0; }
    bool HasListeners() const;

    ListenerSet<TouchEventParam&> began_, moved_, ended_, scrollWheel_;
    ListenerSet<MultiTouchEventParam&> multiTouch_, multiTouchMoved_;
    std::unique_ptr<ITouchDetector> detector_;
    int unableCount_ = 0;
};

/// A component that hears the hub's main finger while it is enabled.
class FingerListener : public Engine::Component {
public:
    virtual void OnTouchBegan(TouchEventParam&) {}
    /// Also while the finger rests.
    virtual void OnTouchMove(TouchEventParam&) {}
    virtual void OnTouchEnd(TouchEventParam&) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velk
