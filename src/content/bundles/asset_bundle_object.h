#pragma once

#include "platform/object/object.h"
#include "platform/object/shared.h"
#include "platform/script/script_ref.h"

namespace Engine {
class AssetBundle;
struct ClassInfo;
}  // namespace Engine

namespace Velk {

/// A bundle as the scripts get it. It does not keep the bundle loaded; without one, it has no assets, and the
/// functions get nil at once. A nil type stands for any.
class AssetBundleObject : public Engine::Shared {
public:
    AssetBundleObject(std::string name, Engine::Handle<Engine::AssetBundle> bundle)
        : assetBundleName(std::move(name)), bundle_(std::move(bundle)) {}

    bool Contains(std::string_view assetName) const;
    Engine::Object* LoadAsset(std::string_view assetName, const Engine::ClassInfo* type) const;
    void LoadAssetAsync(std::string assetName, const Engine::ClassInfo* type, Engine::ScriptFunction func) const;
    void LoadAllAssetsAsync(const Engine::ClassInfo* type, Engine::ScriptFunction func) const;

    std::string assetBundleName;

private:
    Engine::Handle<Engine::AssetBundle> bundle_;
};

}  // namespace Velk
