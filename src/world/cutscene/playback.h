#pragma once

#include "platform/runtime/local.h"

namespace Velk::Cutscene {

/// The state of cutscene playback, one for the whole client. Scripts see it as statics of CameraAnimationManager.
struct Playback {
    static Playback& Get() { return Engine::Local<Playback>(); }

    bool IsPlayingAnimaion = false;
    bool IsAnimaionPause = false;
    /// Scales the clocks of the moves and of the shake; below 0 they run back. A clock that a speed that is not finite
    /// takes beyond any number ends its move or shake.
    float PlaySpeed = 1;
};

}  // namespace Velk::Cutscene
