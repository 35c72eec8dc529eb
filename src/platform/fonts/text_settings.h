#pragma once

#include "platform/fonts/font_face.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace Engine {

class Font;

/// Where text stands in its box: the row, then the column.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The point of a box that content is aligned to: (0, 0) is its lower-left corner and (1, 1) its upper-right one.
inline Vector2 AnchorOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

/// Whether a line too long for its box wraps onto the next or runs on past the edge.
enum class HorizontalOverflow { Wrap, Overflow };
/// `Truncate` leaves out the lines that do not fit in the box, but never the first one.
enum class VerticalOverflow { Truncate, Overflow };

/// How a text is laid out. Lengths are in the text's own units; `scaleFactor` is the pixels in one of them.
struct TextSettings {
    static constexpr int kLargestFontSize = 500;

    Font* font = nullptr;  ///< Not owned. Without a font nothing is laid out.
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color32 color{255, 255, 255, 255};
    float lineSpacing = 1;
    bool richText = true;
    Alignment alignment = Alignment::UpperLeft;
    bool alignByGeometry = false;  ///< Aligns what is drawn, instead of the advances and line heights.
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    Vector2 extents;  ///< The size of the box.
    Vector2 pivot;    ///< The point of the box, from 0 to 1, that lies at the origin.
    float scaleFactor = 1;

    bool operator==(const TextSettings&) const = default;
};

}  // namespace Engine
