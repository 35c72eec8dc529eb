#pragma once

#include "world/input/touch_event_param.h"

namespace Velk {

/// A source of touch events.
class ITouchDetector {
public:
    virtual ~ITouchDetector() = default;

    /// Polls once and has the hub deliver what happened.
    virtual void Update(TouchDispatcher& hub) = 0;
    virtual int GetTouchCount() const = 0;
    /// Forgets every finger, without events.
    virtual void Release() = 0;
};

/// The touch screen. It allocates one record for each new finger, and nothing else.
class MobileTouchDetector final : public ITouchDetector {
public:
    void Update(TouchDispatcher& hub) override;
    int GetTouchCount() const override;
    void Release() override { fingers_->Clear(); }

private:
    std::shared_ptr<MultiTouchEventParam> fingers_ = std::make_shared<MultiTouchEventParam>();
};

/// The left mouse button as one finger, and the wheel, whose value travels in a record's `position.x`.
class PCTouchDetector final : public ITouchDetector {
public:
    static constexpr int MouseLeftKey = 0;
    static constexpr const char* MouseScrollWheelKey = "Mouse ScrollWheel";

    PCTouchDetector();

    void Update(TouchDispatcher& hub) override;
    int GetTouchCount() const override;
    void Release() override;

private:
    void Press(TouchDispatcher& hub);
    void Follow(TouchDispatcher& hub);
    void Scroll(TouchDispatcher& hub);

    std::shared_ptr<TouchEventParam> mouse_ = std::make_shared<TouchEventParam>();
    std::shared_ptr<TouchEventParam> wheel_ = std::make_shared<TouchEventParam>();
    bool isTouchDown_ = false;
};

}  // namespace Velk
