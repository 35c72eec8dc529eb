/*
 * Rebuilds the mesh as five layers, four shifted copies in the effect colour followed by the
 * original. The original goes last because later triangles are drawn over earlier ones.
 */
#include "platform/ui/graphics/outline.h"

namespace Engine {

void Outline::SetEffectColor(Color color) {
    if (Assign(color_, color)) DirtyGraphic();
}

void Outline::SetEffectDistance(Vector2 distance) {
    if (Assign(distance_, distance)) DirtyGraphic();
}

void Outline::ModifyMesh(UiMesh& mesh) {
    std::vector<BatchVertex> original;
    mesh.GetTriangleStream(original);

    std::vector<BatchVertex> stream;
    stream.reserve(5 * original.size());
    for (const Vector2 side : {Vector2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        for (BatchVertex vertex : original) {
            vertex.position += WithZ(Scale(distance_, side));
            // Multiplying the alphas lets the outline fade with its graphic: 0.5 on a half
            // transparent vertex gives about 0.25.
            vertex.color = ToColor32(color_.WithAlpha(color_.a * ToColor(vertex.color).a));
            stream.push_back(vertex);
        }
    }
    stream.insert(stream.end(), original.begin(), original.end());
    mesh.SetTriangleStream(stream);
}

}  // namespace Engine
