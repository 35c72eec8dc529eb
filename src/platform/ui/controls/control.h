#pragma once

#include "platform/binding/callback.h"
#include "platform/math/color.h"
#include "platform/ui/events/pointer_event.h"
#include "platform/ui/rects/ui_component.h"

namespace Engine {

class Graphic;

/// What the controls share: they can be switched off, and tint a graphic while they are pressed or switched off.
/// Their events are raised at once, inside the setters too, and only when the value changes.
class Control : public UiComponent, public PointerDownHandler, public PointerUpHandler, public SelectionHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Whether it takes input now: it is enabled and interactable, and so are the canvas groups above it.
    bool AcceptsInput() const;

    /// The graphic that is tinted; the one on the control's own object while no other is set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.7f, 0.7f, 0.7f, 0.5f};

protected:
    /// The same, for an event of the primary button.
    bool Accepts(const PointerEvent& event) const { return event.button == PointerButton::Left && AcceptsInput(); }

private:
    void ShowState() const;

    Handle<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine
