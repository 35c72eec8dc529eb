#pragma once

#include "platform/runtime/local.h"

namespace Velk::Cutscene {

/// The state of cutscene playback, one for the whole client. Scripts see it as statics of CameraAnimationManager.
struct Playback {
    static Playback& Get() { return Engine::Local<Playback>(); }

    bool IsPlayingAnimaion = false;
    bool IsAnimaionPause = false;
    float PlaySpeed = 1;
};

}  // namespace Velk::Cutscene
