/*
 * Registers the layout queries, the sizes given by hand and the size fitter under their script
 * names. Each property pairs the getter and setter of its C++ class, so a write through it marks
 * the size fitter dirty only when the value differs.
 */
#include "platform/ui/layout/bindings.h"

#include "platform/binding/registry.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/layout_element.h"

namespace Engine {

void BindLayout(Registry& registry) {
    /// The sizes that the layout system works out for a rect transform, and a rebuild on demand.
    registry.StaticClass("Engine.Layout")
        .Static("MinSize", &Layout::MinSize)
        .Static("PreferredSize", &Layout::PreferredSize)
        .Static("RebuildNow", &Layout::RebuildNow);

    // In both vectors x is the width and y the height; a negative part gives no opinion on that
    // axis.
    registry.Class<LayoutElement, Component>("Engine.LayoutElement")
        .Property("minSize", &LayoutElement::GetMinSize, &LayoutElement::SetMinSize, kScriptsAndContent)
        .Property("preferredSize", &LayoutElement::GetPreferredSize, &LayoutElement::SetPreferredSize,
                  kScriptsAndContent);

    // The names are listed by hand, so a new FitMode needs an entry here as well.
    registry.Enum<FitMode>("Engine.FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                              {"MinSize", FitMode::MinSize},
                                              {"PreferredSize", FitMode::PreferredSize}});
    registry.Class<ContentSizeFitter, Component>("Engine.ContentSizeFitter")
        .Property("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit,
                  kScriptsAndContent)
        .Property("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit,
                  kScriptsAndContent);
}

}  // namespace Engine
