/*
 * Rewrites the vertices of UI graphics when their meshes are rebuilt. Gradient and mirror unpack
 * the mesh into a triangle list, change it and put it back, while the UV modifier edits the shared
 * vertices in place. Mirroring first squeezes the art into the near half of the area, then drops
 * triangles that this flattened, and last appends reflected copies.
 */
#include "ui/effects/vertex_effects.h"

#include "platform/render/sprite.h"
#include "platform/ui/graphics/image.h"

using namespace Engine;

namespace Framework {

namespace {

using Stream = std::vector<BatchVertex>;

/// The left or bottom border in canvas units, shrunk as the image shrinks it when both borders do not fit.
float NearBorder(const Image& image, const Rect& area, int axis) {
    const Vector4 border = image.ShownSprite()->Border() / image.PixelsPerUnit();
    const float near = axis == 0 ? border.x : border.y, both = near + (axis == 0 ? border.z : border.w);
    // Borders of 30 and 10 in a width of 20 give 30 * 20 / 40 = 15.
    return both != 0 && both > area.Size()[axis] ? near * area.Size()[axis] / both : near;
}

// In an area from -50 to 50 without a border, 50 goes to 0 and -50 stays. With a border of 20, the
// slice edge at -30 stays too, while 30 goes to -10. A border of 60 reaches past the centre, so
// all from the centre on is clamped to 0, which flattens the slices there.
void Squeeze(Stream& stream, const Rect& area, int axis, std::optional<float> border) {
    for (BatchVertex& vertex : stream) {
        float& place = vertex.position[axis];
        if (border && *border > area.Size()[axis] / 2 && place >= area.Center()[axis]) {
            place = area.Center()[axis];
        } else if (!border || place >= *border) {
            place = (place + area.Min()[axis]) / 2;
        }
    }
}

void DropCollapsedTriangles(Stream& stream) {
    for (size_t i = 0; i + 2 < stream.size();) {
        const Vector3 a = stream[i].position, b = stream[i + 1].position, c = stream[i + 2].position;
        if (!Near(a, b) && !Near(b, c) && !Near(c, a)) {
            i += 3;
            continue;
        }
        // The last triangle fills the gap and `i` stays, so that the moved one is tested too. This
        // changes the order of the triangles.
        std::copy(stream.end() - 3, stream.end(), stream.begin() + i);
        stream.resize(stream.size() - 3);
    }
}

void AppendMirrored(Stream& stream, const Rect& area, int axis) {
    // `count` is taken before the loop, as the stream grows in it. The copies keep their UVs,
    // which is what mirrors the art.
    for (size_t i = 0, count = stream.size(); i < count; ++i) {
        BatchVertex copy = stream[i];
        copy.position[axis] = 2 * area.Center()[axis] - copy.position[axis];
        stream.push_back(copy);
    }
}

}  // namespace

void UIGradient::ModifyMesh(UiMesh& mesh) {
    Stream stream;
    mesh.GetTriangleStream(stream);
    for (size_t i = 0; i < stream.size(); ++i) {
        // Six vertices make a glyph's two triangles: 0, 1 and 5 are at the top, 2, 3 and 4 at the
        // bottom.
        const bool isTop = i % 6 < 2 || i % 6 == 5;
        Color32 color = ToColor32(isTop ? topColor : bottomColor);
        if (useGraphicAlpha) color.a = stream[i].color.a;
        stream[i].color = color;
    }
    mesh.SetTriangleStream(stream);
}

void UIMirror::SetMirrorType(MirrorType type) {
    if (Assign(type_, type)) DirtyGraphic();
}

void UIMirror::SetNativeSize() {
    const auto* image = GetComponent<Image>();
    if (!image || !image->ShownSprite()) return;
    const Vector2 size = image->ShownSprite()->GetRect().Size() / image->PixelsPerUnit();
    RectTransform& rect = GetRectTransform();
    // With the anchors together on both axes, the size delta is the size itself. A 100x50 sprite
    // mirrored horizontally becomes 200x50.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({size.x * (Mirrors(0) ? 2 : 1), size.y * (Mirrors(1) ? 2 : 1)});
    DirtyGraphic();
}

void UIMirror::ModifyMesh(UiMesh& mesh) {
    const auto* image = Cast<Image>(GetGraphic());
    const ImageType type = image ? image->GetImageType() : ImageType::Simple;
    if (type == ImageType::Tiled || type == ImageType::Filled) return;
    const bool sliced = type == ImageType::Sliced && image->HasBorder();
    const Rect area = GetGraphic()->PixelAdjustedRect();

    Stream stream;
    mesh.GetTriangleStream(stream);
    for (const int axis : {0, 1}) {
        if (Mirrors(axis))
            Squeeze(stream, area, axis, sliced ? std::optional(NearBorder(*image, area, axis)) : std::nullopt);
    }
    if (sliced) DropCollapsedTriangles(stream);
    // The second pass also copies what the first appended, so a quarter ends up as four.
    for (const int axis : {0, 1}) {
        if (Mirrors(axis)) AppendMirrored(stream, area, axis);
    }
    mesh.SetTriangleStream(stream);
}

}  // namespace Framework

void VertIndexAsUV1::ModifyMesh(UiMesh& mesh) {
    for (int i = 0; BatchVertex & vertex : mesh.Vertices()) {
        // The count runs on through the mesh: the second quad gets (2, 2), (2, 3), (3, 3), (3, 2),
        // so the lowest bit of each value tells the corner.
        vertex.uv1 = {static_cast<float>(i / 2), static_cast<float>(i / 2 ^ i % 2)};
        ++i;
    }
}
