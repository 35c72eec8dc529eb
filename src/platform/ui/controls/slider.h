#pragma once

#include "platform/ui/controls/control.h"

namespace Engine {

/// The way in which a slider's value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value in a range. It stretches its fill, and moves its handle, across their parents by their anchors; a fill
/// that is a filled image gets the value as its amount instead.
class Slider : public Control, public DragHandler {
public:
    float GetValue() const { return value_; }
    /// Clamped to the range. Not a number is ignored.
    void SetValue(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    float MinValue() const { return minValue_; }
    void SetMinValue(float value) { SetLimit(minValue_, value); }
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value) { SetLimit(maxValue_, value); }
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole) { Change(wholeNumbers_, whole); }
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction) { Change(direction_, direction); }
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect) { Change(fillRect_, rect); }
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect) { Change(handleRect_, rect); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEnable() override;

    CallbackList<float> onValueChanged;

private:
    template <class Setting, class NewValue>
    void Change(Setting& setting, NewValue value) {
        setting = value;
        SetValue(value_);
    }

    void SetLimit(float& limit, float value);
    int Axis() const;
    bool IsReversed() const;
    void ShowValue() const;
    void Span(RectTransform& rect, float from, float to) const;
    /// Where the pointer is along the track, as a normalized value that is not clamped.
    std::optional<float> ShareAt(const PointerEvent& event) const;

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
    float grabOffset_ = 0;  // Keeps a handle that is grabbed off centre from jumping.
};

}  // namespace Engine
