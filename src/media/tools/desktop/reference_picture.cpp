/*
 * Decodes a picture file into a sprite and shows it on the object's Image, adding that component
 * if needed. A path set before Awake is just stored, and Awake then shows it. CurrentLayout serves
 * the check for moves and resizes.
 */
#include "media/tools/desktop/reference_picture.h"

#include "platform/files/files.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rects/rect_transform.h"

using namespace Engine;

namespace {

Sprite* LoadSpriteInLocal(const std::string& path) {
    if (Files::IsFile(path)) return &Create<Sprite>(Create<Texture2D>(Bitmap::Decode(Files::Read(path))));
    Debug::Log("LoadSpriteInLocal() cannot find sprite file : " + path);
    return nullptr;
}

}  // namespace

void ReferencePicture::Awake() {
    if (!sprPath_.empty()) Show(sprPath_);
}

void ReferencePicture::SetSprPath(std::string path) {
    if (path == sprPath_) return;
    // Show comes first, so a file that fails to decode leaves the old path stored and the same one
    // can be tried again.
    if (HasAwoken()) Show(path);
    sprPath_ = std::move(path);
}

void ReferencePicture::Show(const std::string& path) {
    Image& image = GetSceneObject().GetOrAddComponent<Image>();
    image.SetSprite(LoadSpriteInLocal(path));
    image.SetNativeSize();
    SetName("参考图-记得删");
}

std::string ReferencePicture::GetFileName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\"), dot = path.rfind('.');
    // "ui/login.png" has its slash at 2 and its dot at 8, which gives "login". In "v1.2/login" the
    // dot belongs to the folder, so the result is empty.
    if (slash == path.npos || dot == path.npos || dot < slash) return {};
    return std::string(path.substr(slash + 1, dot - slash - 1));
}

ReferencePicture::Layout ReferencePicture::CurrentLayout() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return {GetTransform().LocalPosition(), rect ? rect->LocalRect().Size() : Vector2{}};
}
