/*
 * Numbers a board's tiles and finds the cell of an isometric grid nearest a position.
 */
#include "world/dungeon/board_tools.h"

#include "platform/scene/scene_object.h"
#include "world/dungeon/tiling_controller.h"

using Engine::Vector3;

void DungeonGridName::Change() {
    if (auto* named = Grids ? nullptr : Engine::SceneObject::Find("Grids")) Grids = named->GetTransform();
    // The number goes up before it is used, so a `baseNum` of 0 names the first child 1.
    for (int64_t number = baseNum; Engine::Transform * child : std::vector(Grids->Children())) {
        child->SetName(std::to_string(++number));
        child->GetSceneObject().GetOrAddComponent<Velk::TilingController>().tileIndex = static_cast<int>(number);
    }
}

int GridAlgorithm::NearestIndex(Vector3 position) const {
    constexpr float kIsometricAngle = 54.73561f;
    // The product is taken in 64 bits, so the check itself cannot overflow, and an index fits an
    // int.
    if (width < 1 || depth < 1 || int64_t{width} * depth > INT32_MAX)
        throw Engine::Error("{} by {} is no grid", width, depth);

    // Seen isometrically, the grid is squashed along one diagonal: undo that, and it is a plain grid.
    const Vector3 local = Inverse(Engine::Quaternion::Euler(rotation)) * (position - center);
    const Vector3 diagonal = Normalized(Vector3{1, 0, 1});
    // The stretch is about 0.73: (1, 0, 1) becomes (1.73, 0, 1.73), while (1, 0, -1) stays.
    const float stretch = 1 / std::cos(kIsometricAngle * Engine::Math::kDeg2Rad) - 1;
    return Engine::GridLayout{.width = width, .depth = depth}.NearestIndex(local +
                                                                           diagonal * (Dot(local, diagonal) * stretch));
}

void GridAlgorithm::LogCellAt(Vector3 position) const {
    // With a width of 10, index 23 is logged as (3, 2).
    const int index = NearestIndex(position);
    Engine::Debug::Log(fmt::format("Coordinate = ( {0}, {1}), Index = {2}", index % width, index / width, index));
}
