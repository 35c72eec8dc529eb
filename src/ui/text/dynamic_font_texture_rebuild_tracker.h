#pragma once

#include "platform/scene/component.h"

namespace Velk {

/// The client's one watcher of font texture rebuilds. A second one destroys its own object.
class DynamicFontTextureRebuildTracker : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Velk
