#pragma once

#include "platform/ui/graphics/graphic.h"

namespace Engine {

/// Changes the mesh of the graphic on its object at each rebuild. Enabled modifiers run in the order they were added.
class MeshModifier : public UiComponent {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

    Graphic* GetGraphic() const { return GetComponent<Graphic>(); }

    void OnEnable() override { DirtyGraphic(); }
    void OnDisable() override { DirtyGraphic(); }

protected:
    void DirtyGraphic() const {
        if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
    }
};

}  // namespace Engine
