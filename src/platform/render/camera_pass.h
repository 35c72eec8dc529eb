#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/object/handle.h"

namespace Engine {

class BatchSource;
class Camera;
class Material;
class Painter;
class Renderer;
class RenderTexture;
class Shader;

namespace Gpu {
class Texture;
}  // namespace Gpu

/// One camera's way to a picture: cull, notify, clear, sort, draw, image effects. It keeps its lists between frames,
/// so that a frame allocates nothing.
class CameraPass {
public:
    explicit CameraPass(Camera& camera);
    ~CameraPass();

    static Camera* CurrentCamera();

    void Run();
    void SetReplacement(Shader* shader, std::string tag);
    /// Null unless the depth of this run's opaque objects has been copied.
    const Gpu::Texture* DepthTexture() const { return depthTexture_; }

private:
    /// One material of a renderer, or a batch source.
    struct Item {
        int queue;
        int sortingOrder;
        float distance;
        int tieBreak;
        int slot = 0;
        Renderer* renderer = nullptr;
        const Material* material = nullptr;
        BatchSource* source = nullptr;
        bool inFront = false;
    };
    class Running;

    void FindVisible();
    void ListRenderers(Vector3 eye);
    void ListBatchSources(Vector3 eye);
    bool PassesReplacement(const Material* material) const;
    void DrawItems(RenderTexture& target);
    void Draw(const Item& item, Painter& painter);
    void CopyDepth(RenderTexture& target);
    void ApplyImageEffects(RenderTexture& target);

    Camera& camera_;
    bool running_ = false;
    Handle<Shader> replacement_;
    std::string replacementTag_;
    std::vector<Renderer*> visible_;
    std::vector<Item> items_;
    Handle<RenderTexture> depthCopy_;  ///< A temporary, held for one run.
    const Gpu::Texture* depthTexture_ = nullptr;
};

}  // namespace Engine
