/*
 * Exposes the UI rectangle and the hit-test outline to scripts and content. The writable
 * properties of RectTransform go through its setters, which refuse numbers that are not finite and
 * bring the rectangle up to date before they return.
 */
#include "platform/ui/rects/bindings.h"

#include "platform/binding/registry.h"
#include "platform/ui/rects/polygon_collider_2d.h"
#include "platform/ui/rects/rect_transform.h"

namespace Engine {

void BindRects(Registry& registry) {
    // The offsets and the rectangle are derived values, hence read-only. SetOffsets takes both
    // offsets together, since size and position are worked out from the pair.
    registry.Class<RectTransform, Transform>("Engine.RectTransform")
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin, kScriptsAndContent)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax, kScriptsAndContent)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot, kScriptsAndContent)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, kScriptsAndContent)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                  kScriptsAndContent)
        .ReadOnly("offsetMin", &RectTransform::OffsetMin)
        .ReadOnly("offsetMax", &RectTransform::OffsetMax)
        .ReadOnly("rect", &RectTransform::LocalRect)
        .Method("SetOffsets", &RectTransform::SetOffsets)
        .Method("SetSize", &RectTransform::SetSize)
        .Method("Stretch", &RectTransform::Stretch)
        .Method("GetWorldCorners", [](RectTransform& self) {
            // The fixed array becomes a vector in the same order, starting at the lower left and
            // going on to the upper left.
            const auto corners = self.WorldCorners();
            return std::vector(corners.begin(), corners.end());
        });

    // A plain field: writing the points runs no setter of the class.
    registry.Class<PolygonCollider2D, Component>("Engine.PolygonCollider2D")
        .Field("points", &PolygonCollider2D::points, kScriptsAndContent);
}

}  // namespace Engine
