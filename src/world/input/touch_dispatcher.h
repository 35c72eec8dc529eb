#pragma once

#include "core/singletons/scene_singleton.h"

namespace Velk {

/// The scene-wide touch hub.
class TouchDispatcher : public Singleton<TouchDispatcher> {};

}  // namespace Velk
