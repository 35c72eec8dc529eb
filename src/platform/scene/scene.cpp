#include "platform/scene/scene.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/runtime/local.h"
#include "platform/runtime/time.h"

namespace Engine {

Scene& Scene::Get() {
    return Local<Scene>();
}

bool Scene::IsLoaded(std::string_view name) const {
    return std::ranges::find(loadedNames_, name) != loadedNames_.end();
}

// The doomed go to the end of the list, turned round, so that each leaves from its end and many roots take linear time.
template <class Predicate>
void Scene::DestroyRoots(Predicate doomed) {
    const auto isDoomed = [&](const Transform* root) { return doomed(root->GetSceneObject().SceneName()); };
    std::vector<Transform*> dying;
    std::ranges::copy_if(roots_, std::back_inserter(dying), isDoomed);
    const auto tail = std::stable_partition(roots_.begin(), roots_.end(), std::not_fn(isDoomed));
    std::reverse(tail, roots_.end());
    for (Transform* root : dying) {
        SceneObject& object = root->GetSceneObject();
        if (isDoomed(root)) DestroyImmediate(&object);
    }
}

void Scene::Place(SceneObject& object, const std::string& sceneName) {
    object.GetTransform().Unlink();
    object.isTemplate_ = false;
    object.sceneName_ = sceneName;
    object.GetTransform().Link(nullptr);
}

void Scene::Load(const std::string& name, SceneObject& contents, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // The new scene is active before the old roots go, as an unload names the next one first: what their destroy
        // notices make belongs to it, not to a scene that is no longer loaded.
        activeName_ = name;
        DestroyRoots([](const std::string& scene) { return !scene.empty(); });
        loadedNames_.clear();
        Time::MarkSceneLoad();
    }
    if (!IsLoaded(name)) loadedNames_.push_back(name);

    // Every root is in place before any wakes, since they look for each other. They leave the contents all at once.
    std::vector<Component*> waking;
    for (Transform* root : std::exchange(contents.GetTransform().children_, {})) {
        SceneObject& object = root->GetSceneObject();
        object.isTemplate_ = false;
        object.sceneName_ = name;
        root->Link(nullptr);
        object.UpdateActivity(waking);
    }
    DestroyImmediate(&contents);
    SceneObject::Refresh(waking);

    const auto listeners = sceneLoaded.Snapshot();
    for (const auto& listener : *listeners) Guard([&] { listener(name); });
}

bool Scene::Unload(std::string name) {
    if (!std::erase(loadedNames_, name)) return false;
    if (activeName_ == name) activeName_ = loadedNames_.empty() ? "Untitled" : loadedNames_.front();
    DestroyRoots([&](const std::string& scene) { return scene == name; });
    return true;
}

void Scene::DestroyAll() {
    DestroyRoots([](const std::string&) { return true; });
}

// A tree that its parent refuses goes at once: nothing else holds it, and it would linger as a template.
void Scene::Enter(SceneObject& templateRoot, Transform* parent, bool keepWorldPose) {
    if (parent) {
        try {
            return templateRoot.GetTransform().SetParent(parent, keepWorldPose);
        } catch (...) {
            DestroyImmediate(&templateRoot);
            throw;
        }
    }
    Place(templateRoot, activeName_);
    templateRoot.RefreshActivity();
}

}  // namespace Engine
