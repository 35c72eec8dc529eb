/*
 * Places copies of an object in stacked rings under a new child, which Genarate adds and Modify
 * builds afresh.
 */
#include "media/tools/desktop/scene_object_generator.h"

#include <cmath>

#include "platform/scene/scene_object.h"

namespace Framework {

using namespace Engine;

void SceneObjectGenerateor_ForArtist::Genarate() {
    if (!toCopy) return Debug::LogError("toCopy物理无效");
    if (side < 1) return Debug::LogError("side边数不能小于1");
    if (clip < 1) return Debug::LogError("Clip不能小于1");

    Transform& tower = SceneObject::New(fmt::format("New{}", GenCount++), &GetTransform()).GetTransform();
    for (int level = 0; level < clip; ++level) {
        for (int corner = 0; corner < side; ++corner) {
            const float angle = corner * (2 * Math::kPi) / side;
            SceneObject& copy = Instantiate(*toCopy, &tower);
            copy.SetName(fmt::format("{}{}", toCopy->Name(), level));
            // With height 9 and clip 3 the rings sit at 0, 3 and 6, so the top one stays below the
            // full height.
            copy.GetTransform().SetLocalPosition(
                {radius * std::cos(angle), height / clip * level, radius * std::sin(angle)});
        }
    }
}

void SceneObjectGenerateor_ForArtist::Modify() {
    // The loop walks its own copy of the list, since destroying children changes the hierarchy.
    const std::vector<Transform*> children = GetTransform().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        DestroyImmediate(&(*child)->GetSceneObject());
    // The replacement tower is therefore named New0.
    GenCount = 0;
    Genarate();
}

}  // namespace Framework
