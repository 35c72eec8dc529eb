/*
 * Answers which UI object lies under a screen point, and runs script functions at the end of a
 * frame. The hit test is static and relies on the canvas kept in Statics, while the waits are
 * routines started on the component.
 */
#include "ui/triggers/ui_manager_util.h"

#include "core/scripting/end_of_frame.h"
#include "platform/binding/convert.h"
#include "platform/render/screen.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/local.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/events/graphic_raycaster.h"

namespace Velk {

using namespace Engine;

namespace {

// Takes the function by value: the routine outlives the call that starts it, and a reference could
// dangle after the wait.
Routine CallAtEndOfFrame(ScriptFunction function, bool needCapture) {
    co_await EndOfFrame{};
    needCapture ? function(Create<Texture2D>(Screen::Capture())) : function();
}

}  // namespace

SceneObject* UIManagerUtil::IsOnUI(Vector2 screenPosition) {
    const Canvas* canvas = Local<Statics>().canvas.Get();
    const auto* raycaster = canvas ? canvas->GetComponent<GraphicRaycaster>() : nullptr;
    if (!raycaster) return nullptr;
    const std::vector<RaycastResult> hits = raycaster->Raycast(screenPosition);
    // A point that hits nothing gives null, just as a lack of canvas or raycaster does.
    return hits.empty() ? nullptr : hits.front().sceneObject.Get();
}

ScriptFunction UIManagerUtil::WaitForEndOfFrameCO(const ScriptFunction& function) const {
    return Framework::EndOfFrameRoutine(function);
}

void UIManagerUtil::GetCaptureScreenShot(const ScriptFunction& function, bool needCapture) {
    StartRoutine(CallAtEndOfFrame(function, needCapture));
}

}  // namespace Velk
