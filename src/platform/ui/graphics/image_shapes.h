#pragma once

#include "platform/ui/graphics/ui_mesh.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial };

/// Which part of a filled image shows.
struct ImageFill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;  ///< From 0 to 1.
    /// Horizontal: left 0, right 1. Vertical: bottom 0, top 1. Radial: bottom 0, right 1, top 2, left 3.
    int origin = 0;
    bool clockwise = true;

    bool operator==(const ImageFill&) const = default;
};

/// The ways of covering a rectangle with a picture.
struct ImageShape {
    Rect area;
    Color32 color;
    Rect uv{0, 0, 1, 1};
    Vector2 pictureSize;  ///< In the units of `area`, as is the border.
    Vector4 border;       ///< Left, bottom, right, top.

    /// Shrinks `area` towards the pivot until it has the proportions of the picture.
    void KeepAspect(Vector2 pivot);

    void AddSimple(UiMesh& mesh) const;
    /// The corners keep their size, as far as they fit, and the rest is stretched.
    void AddSliced(UiMesh& mesh, bool fillCenter) const;
    /// As sliced, but the edges and the middle are repeated.
    void AddTiled(UiMesh& mesh, bool fillCenter) const;
    void AddFilled(UiMesh& mesh, const ImageFill& fill) const;
};

}  // namespace Engine
