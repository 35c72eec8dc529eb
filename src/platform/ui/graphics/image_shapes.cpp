/*
 * Covers a rectangle with a picture by adding quads or a fan of triangles to a mesh. Slicing and
 * tiling share AddGrid, which cuts each axis into strips on its own and crosses columns with rows.
 * Filling cuts one quad short or sweeps a fan around the centre. Parts of the picture are worked
 * out as shares from 0 to 1 and mapped into the shape's uv last, so a picture may be a region of a
 * larger texture.
 */
#include "platform/ui/graphics/image_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Tiles grow beyond their picture's size rather than outnumber this along one axis.
constexpr int kMostTiles = 128;

/// A stretch of the area along one axis, and the share of the picture (0 to 1) that it shows.
struct Strip {
    float start;
    float length;
    float pictureStart;
    float pictureLength;
    // Set between the borders. A cell that is middle along both axes belongs to the centre, which
    // can be left out.
    bool isMiddle = false;
};

void AddTiles(std::vector<Strip>& strips, const Strip& middle, float tileLength) {
    // This also gives a positive length when the borders use up the whole picture. A middle of
    // 1280 with tiles of 5 gets 128 tiles of 10.
    tileLength = std::max(tileLength, middle.length / kMostTiles);
    for (int i = 0; i < kMostTiles; ++i) {
        const float offset = static_cast<float>(i) * tileLength;
        const float length = std::min(tileLength, middle.length - offset);
        // Written as a negation so that a length that is no number ends the loop too.
        if (!(length > 0)) break;
        // The last tile is cut, not squeezed: a middle of 250 with tiles of 100 gives 100, 100 and
        // 50, the last showing half of the middle's share.
        strips.push_back(
            {middle.start + offset, length, middle.pictureStart, middle.pictureLength * length / tileLength, true});
    }
}

std::vector<Strip> StripsAlong(const ImageShape& shape, int axis, bool tiled) {
    const float start = axis == 0 ? shape.area.x : shape.area.y;
    const float length = axis == 0 ? shape.area.width : shape.area.height;
    const float low = axis == 0 ? shape.border.x : shape.border.y;
    const float high = axis == 0 ? shape.border.z : shape.border.w;
    const float picture = shape.pictureSize[axis];
    // Borders that don't fit shrink together: 30 and 30 in a length of 40 become 20 each, with no
    // middle left, yet still show their full share of the picture. The max avoids a division by
    // zero when the length is negative and there are no borders.
    const float squeeze = low + high > std::max(length, 0.0f) ? length / (low + high) : 1;

    std::vector<Strip> strips;
    if (low > 0) strips.push_back({start, low * squeeze, 0, low / picture});
    const Strip middle{start + low * squeeze, length - (low + high) * squeeze, low / picture,
                       1 - (low + high) / picture, true};
    if (tiled) {
        AddTiles(strips, middle, picture - low - high);
    } else {
        strips.push_back(middle);
    }
    if (high > 0)
        strips.push_back({start + length - high * squeeze, high * squeeze, 1 - high / picture, high / picture});
    return strips;
}

/// The part of `whole` that `share` covers of the unit square.
Rect PartOf(const Rect& whole, const Rect& share) {
    return {whole.x + share.x * whole.width, whole.y + share.y * whole.height, share.width * whole.width,
            share.height * whole.height};
}

void AddGrid(UiMesh& mesh, const ImageShape& shape, bool tiled, bool fillCenter) {
    const std::vector<Strip> rows = StripsAlong(shape, 1, tiled);
    for (const Strip& column : StripsAlong(shape, 0, tiled)) {
        for (const Strip& row : rows) {
            if (column.isMiddle && row.isMiddle && !fillCenter) continue;
            mesh.AddRect(
                {column.start, row.start, column.length, row.length},
                PartOf(shape.uv, {column.pictureStart, row.pictureStart, column.pictureLength, row.pictureLength}),
                shape.color);
        }
    }
}

/// A fan from the centre through each corner that the sweep passes.
void AddRadial(UiMesh& mesh, const ImageShape& shape, const ImageFill& fill) {
    const auto addVertex = [&](float right, float up) {
        const Rect position = PartOf(shape.area, {right, up, 0, 0});
        const Rect uv = PartOf(shape.uv, {right, up, 0, 0});
        mesh.AddVertex({{position.x, position.y, 0}, shape.color, {uv.x, uv.y}});
    };
    const auto addRimVertex = [&](float turns) {
        // Angles count in turns, anticlockwise from the right: origin 0 gives -1/4 (down), 1 gives
        // 0, 2 gives 1/4 (up) and 3 gives 1/2 (left).
        const float fromRight = static_cast<float>(fill.origin % 4 - 1) / 4 + (fill.clockwise ? -turns : turns);
        const float x = std::cos(fromRight * 2 * std::numbers::pi_v<float>);
        const float y = std::sin(fromRight * 2 * std::numbers::pi_v<float>);
        // Stretches the direction until its larger part is 0.5, which puts the point on the edge
        // of the unit square. At an eighth of a turn both parts become 0.5, the corner (1, 1).
        const float across = 2 * std::max(std::abs(x), std::abs(y));
        addVertex(0.5f + x / across, 0.5f + y / across);
    };

    const std::size_t centre = mesh.Vertices().size();
    addVertex(0.5f, 0.5f);
    addRimVertex(0);
    // Every origin is the middle of a side, so corners come at odd eighths of a turn. Without
    // these vertices the fan would cut straight across them. An amount of 0.5 has rim vertices at
    // 0, 0.125, 0.375 and 0.5, hence three triangles.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < fill.amount) addRimVertex(corner);
    }
    addRimVertex(fill.amount);
    for (std::size_t i = centre + 2; i < mesh.Vertices().size(); ++i) mesh.AddTriangle(centre, i - 1, i);
}

}  // namespace

void ImageShape::KeepAspect(Vector2 pivot) {
    // Both sides of the picture must be nonzero. A square picture in an area of 200 by 100 becomes
    // 100 by 100, and a pivot of 0.5 moves it 50 to the right.
    const Vector2 size = pictureSize * std::min(area.width / pictureSize.x, area.height / pictureSize.y);
    area = {area.x + (area.width - size.x) * pivot.x, area.y + (area.height - size.y) * pivot.y, size.x, size.y};
}

void ImageShape::AddSimple(UiMesh& mesh) const {
    mesh.AddRect(area, uv, color);
}

void ImageShape::AddSliced(UiMesh& mesh, bool fillCenter) const {
    AddGrid(mesh, *this, false, fillCenter);
}

void ImageShape::AddTiled(UiMesh& mesh, bool fillCenter) const {
    AddGrid(mesh, *this, true, fillCenter);
}

void ImageShape::AddFilled(UiMesh& mesh, const ImageFill& fill) const {
    if (!(fill.amount > 0)) return;
    if (fill.method == FillMethod::Radial) return AddRadial(mesh, *this, fill);
    // Origin 1 fills from the far end: an amount of 0.25 starts at 0.75. Area and uv are cut by
    // the same share, so the picture is uncovered rather than squeezed.
    const float start = fill.origin == 1 ? 1 - fill.amount : 0;
    const Rect share =
        fill.method == FillMethod::Horizontal ? Rect{start, 0, fill.amount, 1} : Rect{0, start, 1, fill.amount};
    mesh.AddRect(PartOf(area, share), PartOf(uv, share), color);
}

}  // namespace Engine
