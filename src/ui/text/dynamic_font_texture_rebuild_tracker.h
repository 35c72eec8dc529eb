#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Engine {
class Font;
}

namespace Velk {

/// The client's one watcher of font texture rebuilds: every 17th frame it refreshes the texts of the fonts that have
/// had one, and logs their new size. A second one destroys its own object.
class DynamicFontTextureRebuildTracker : public Engine::Component {
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void OnDestroy() override;
    void OnTextureRebuilt(Engine::Font& font);

    std::vector<Engine::Handle<Engine::Font>> rebuiltFonts_;
    int counter_ = 0;
};

}  // namespace Velk
