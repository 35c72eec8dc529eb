/*
 * Exposes the image cache and the two components built on it to scripts. DynImageCache is bound as
 * a singleton that takes the UI image as an argument, while ImageDynIcon and ImageBigBG share one
 * template of members and act on the image of their own object.
 */
#include "content/images/bindings.h"

#include "content/images/cached_image.h"
#include "content/images/dyn_image_cache.h"
#include "core/scene/scene_object_util.h"
#include "platform/binding/registry.h"
#include "platform/ui/graphics/image.h"

namespace Framework {

using namespace Engine;

namespace {

using OptionalText = std::optional<std::string>;

// T must offer the members of CachedImage. An empty bgUrl reads as no value in scripts, and
// writing no value empties it. Writing it loads nothing: it only changes the path that the next
// SetImage is compared with.
template <class T>
ClassBuilder<T> DeclareCachedImage(Registry& registry, std::string_view name) {
    return registry.Class<T, Component>(name)
        .Static("Get", [](SceneObject& object) -> T& { return object.GetOrAddComponent<T>(); })
        .Static("GetFrom",
                [](Handle<SceneObject> container, std::string_view path) {
                    return SceneObjectUtil::AddComponentOnce<T>(SceneObjectUtil::FindOffspring(container, path));
                })
        .ReadOnly("image", &T::GetImage)
        .Property(
            "bgUrl", [](T& self) { return self.bgUrl.empty() ? std::nullopt : OptionalText(self.bgUrl); },
            [](T& self, OptionalText path) { self.bgUrl = path.value_or(""); }, kScripts)
        /// (path, fn, receiver)
        /// Calls `fn(width: number, height: number)` once, with the picture's size, the receiver first where there
        /// is one.
        .Method("SetImage", &T::SetImageFromScript, Defaults("", nullptr, nullptr))
        .Method("ClearImage", &T::ClearImage);
}

}  // namespace

void BindImages(Registry& registry) {
    registry.Class<DynImageCache>("Framework.DynImageCache", kScripts)
        .With(kSingletonMembers)
        .Constructor()
        /// Calls `callback(width: number, height: number)` once the picture is shown, with its size.
        .Method("SetImage", &DynImageCache::SetImage, Defaults("", nullptr))
        .Method("ClearImage", &DynImageCache::ClearImage)
        .Method("ReleaseAllUnused", &DynImageCache::ReleaseAllUnused);

    DeclareCachedImage<ImageDynIcon>(registry, "Framework.ImageDynIcon");
    // The template returns its builder, so a member that only this class has can be chained on.
    DeclareCachedImage<ImageBigBG>(registry, "Framework.ImageBigBG").Method("SetWrapMode", &ImageBigBG::SetWrapMode);
}

}  // namespace Framework
