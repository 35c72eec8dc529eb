/*
 * Keeps a value within a range and shows it through the anchors of a handle and a fill, or through
 * the amount of a filled image. ShareAt turns a pointer into a share of the track,
 * SetNormalizedValue maps that onto the range, and SetValue rounds, clamps, redraws and reports. A
 * changed setting passes the current value through SetValue again, which refits it and redraws.
 */
#include "platform/ui/controls/slider.h"

#include <cmath>

#include "platform/ui/graphics/image.h"
#include "platform/ui/rects/screen_space.h"

namespace Engine {

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    // Rounded before it is clamped, so a limit wins over whole numbers: with a maximum of 2.5, 2.7
    // becomes 3 and then 2.5.
    const bool changed = Assign(value_, Math::Clamp(wholeNumbers_ ? Math::Round(value) : value, minValue_, maxValue_));
    // Redrawn even when the value is the same, since a limit, direction or rectangle may have
    // changed.
    ShowValue();
    if (changed) onValueChanged(value_);
}

// In double precision, as the width of a range of finite floats may be none.
float Slider::NormalizedValue() const {
    const double width = double{maxValue_} - minValue_;
    return width == 0 ? 0 : Math::Clamp01(static_cast<float>((double{value_} - minValue_) / width));
}

void Slider::SetNormalizedValue(float share) {
    SetValue(static_cast<float>(std::lerp(double{minValue_}, double{maxValue_}, double{Math::Clamp01(share)})));
}

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    const std::optional<float> share = ShareAt(event);
    if (!Accepts(event) || !share) return;
    if (handleRect_ && ScreenSpace::Contains(*handleRect_, event.position, event.PressCamera())) {
        // A grabbed handle keeps its value. Pressed at 0.53 while at 0.5, it stores 0.03, and a
        // drag to 0.63 then sets 0.6.
        grabOffset_ = *share - NormalizedValue();
    } else {
        SetNormalizedValue(*share);
    }
}

void Slider::OnPointerUp(PointerEvent& event) {
    Control::OnPointerUp(event);
    grabOffset_ = 0;
}

void Slider::OnDrag(PointerEvent& event) {
    if (const std::optional<float> share = ShareAt(event); share && Accepts(event))
        SetNormalizedValue(*share - grabOffset_);
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::SetLimit(float& limit, float value) {
    // Raised before the limit is written, so the old range stays in force.
    if (!std::isfinite(value)) throw Error("the range of a slider must be finite");
    Change(limit, value);
}

int Slider::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::ShowValue() const {
    if (!IsActiveAndEnabled()) return;
    const float share = NormalizedValue();
    if (handleRect_) Span(*handleRect_, share, share);
    if (!fillRect_) return;
    if (auto* image = fillRect_->GetComponent<Image>(); image && image->GetImageType() == ImageType::Filled) {
        ImageFill fill = image->Fill();
        fill.amount = share;
        image->SetFill(fill);
    } else {
        Span(*fillRect_, 0, share);
    }
}

void Slider::Span(RectTransform& rect, float from, float to) const {
    Vector2 min = rect.AnchorMin();
    Vector2 max = rect.AnchorMax();
    // Reversing swaps the ends as well, which keeps min below max: 0 to 0.3 becomes 0.7 to 1. The
    // other axis keeps its anchors.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    rect.SetAnchors(min, max);
}

std::optional<float> Slider::ShareAt(const PointerEvent& event) const {
    const RectTransform* part = handleRect_ ? handleRect_.Get() : fillRect_.Get();
    // The same parent that the anchors refer to, so the pointer and the handle share one scale.
    const RectTransform& track = part && part->ParentRect() ? *part->ParentRect() : GetRectTransform();
    const std::optional<Vector2> point = ScreenSpace::ToLocalPoint(track, event.position, event.PressCamera());
    const float length = track.LocalRect().Size()[Axis()];
    if (!point || !(length > 0)) return std::nullopt;
    // On a track from -100 to 100, a pointer at 50 gives 0.75, or 0.25 when reversed.
    const float share = (*point - track.LocalRect().Min())[Axis()] / length;
    return IsReversed() ? 1 - share : share;
}

}  // namespace Engine
