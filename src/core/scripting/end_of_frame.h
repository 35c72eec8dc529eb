#pragma once

#include "platform/script/script_ref.h"

namespace Framework {

/// A body for the scripts' `Engine.Routine.Start` that calls `callback` once, after the frame has been drawn. Empty
/// while no script state runs.
Engine::ScriptFunction EndOfFrameRoutine(const Engine::ScriptFunction& callback);

}  // namespace Framework
