/*
 * Folds the tree below a root into a trie of names, held in one vector with the root as step 0, so
 * that Find needs one map lookup per name.
 */
#include "platform/scene/path_index.h"

#include <utility>

#include "platform/scene/transform.h"

namespace Engine {

PathIndex::PathIndex(Transform& root) : steps_{{.first = &root}} {
    std::vector<std::pair<Transform*, size_t>> stack;
    const auto pushChildren = [&](const Transform& parent, size_t step) {
        // Pushed last to first, since the stack hands back the latest: the first child and all
        // below it come before the second.
        for (auto child = parent.Children().rbegin(); child != parent.Children().rend(); ++child)
            stack.emplace_back(*child, step);
    };
    pushChildren(root, 0);
    while (!stack.empty()) {
        const auto [transform, above] = stack.back();
        stack.pop_back();
        const size_t step = StepBelow(above, transform->Name());
        // Two siblings named A share this step: the earlier one keeps it, yet the children of both
        // are found below it.
        if (!steps_[step].first) steps_[step].first = transform;
        pushChildren(*transform, step);
    }
}

Transform* PathIndex::Find(std::string_view path) const {
    size_t step = 0;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const auto next = steps_[step].next.find(path.substr(0, slash));
        if (next == steps_[step].next.end()) return nullptr;
        step = next->second;
        path = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    }
    return steps_[step].first;
}

size_t PathIndex::StepBelow(size_t above, const std::string& name) {
    const auto [next, isNew] = steps_[above].next.try_emplace(name, steps_.size());
    // Copied out before steps_ grows, which may relocate the map that the iterator points into.
    const size_t step = next->second;
    if (isNew) steps_.emplace_back();
    return step;
}

}  // namespace Engine
