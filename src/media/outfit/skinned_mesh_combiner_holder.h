#pragma once

#include <string>
#include <vector>

#include "platform/object/object.h"
#include "platform/object/shared.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Velk {

namespace CharacterCombine {

/// The asset that lists an outfit part's bone names.
class StringHolder : public Engine::Object {
public:
    std::vector<std::string> content;
};

}  // namespace CharacterCombine

/// One outfit part while the scripts load it. Each setter reports one of its three loads, and whether that failed.
class SkinnedMeshCombinerHolder : public Engine::Shared {
public:
    static constexpr int LOAD_COUNT = 3;

    void SetBoneContent(const Engine::Handle<CharacterCombine::StringHolder>& holder, bool err) {
        if (holder) bonenames = holder->content;
        CountLoad(err);
    }
    void SetMesh(Engine::Handle<Engine::Mesh> loaded, bool err) {
        mesh = std::move(loaded);
        CountLoad(err);
    }
    void SetMaterial(Engine::Handle<Engine::Material> loaded, bool err) {
        material = std::move(loaded);
        CountLoad(err);
    }

    /// After exactly three reports, whatever their outcome.
    bool IsDone() const { return loadedCount_ == LOAD_COUNT; }
    bool IsError() const { return isError_; }

    std::vector<std::string> bonenames;  ///< In the order in which the mesh's weights number them.
    Engine::Handle<Engine::Mesh> mesh;
    Engine::Handle<Engine::Material> material;

private:
    void CountLoad(bool failed) {
        ++loadedCount_;
        isError_ |= failed;
    }

    int loadedCount_ = 0;
    bool isError_ = false;
};

}  // namespace Velk
