#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Transform;

/// Each path of names below a root, leading to the transform that Transform::Find gives for it: of all that the path
/// names, the first that a walk down the tree, children in order, comes to. Made in one walk, so that many paths are
/// found in time that grows with the tree and their number, where a walk of the children for each would take time that
/// grows with their product. Valid while the hierarchy is unchanged.
class PathIndex {
public:
    explicit PathIndex(Transform& root);

    Transform* Find(std::string_view path) const;

private:
    struct Step {
        Transform* first = nullptr;
        std::map<std::string, size_t, std::less<>> next;  ///< By the name of the step after.
    };

    size_t StepBelow(size_t above, const std::string& name);

    std::vector<Step> steps_;
};

}  // namespace Engine
