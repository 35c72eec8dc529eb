/*
 * Gives scripts their names for the native layer, all in one call. One component class and three
 * static classes are entered in the registry; some entries point at C++ functions and others at
 * small lambdas. The lambdas look up the input or inspector service when a script calls them, so
 * registering does not touch those services.
 */
#include "core/native/bindings.h"

#include "core/native/android_handler.h"
#include "core/native/native_mgr.h"
#include "platform/binding/registry.h"
#include "platform/input/input.h"
#include "platform/reporting/remote_inspector.h"

namespace Bindings {

using namespace Engine;
using Framework::NativeMgr;

void Native(Registry& registry) {
    // `HandleNative` is entered twice for the same function, as a message and as a method that
    // scripts may call themselves. Of the `Default` variants only the string one is given a
    // `Defaults` value.
    registry.Class<NativeMgr, Component>("Framework.NativeMgr")
        .With(Framework::kSingletonMembers)
        .Message("HandleNative", &NativeMgr::HandleNative)
        .Method("HandleNative", &NativeMgr::HandleNative)
        /// Calls `handler(message: string)` with each message from the host, the receiver first where there is one.
        .Method("SetCallback", &NativeMgr::SetCallback)
        .Method("CallStatic", &NativeMgr::CallStatic)
        .Method("CallStaticString", &NativeMgr::CallStaticString)
        .Method("CallStaticInt", &NativeMgr::CallStaticInt)
        .Method("CallStaticBool", &NativeMgr::CallStaticBool)
        .Method("CallStaticLong", &NativeMgr::CallStaticLong)
        .Method("CallStaticFloat", &NativeMgr::CallStaticFloat)
        .Method("CallStaticStringDefault", &NativeMgr::CallStaticStringDefault, Defaults(""))
        .Method("CallStaticIntDefault", &NativeMgr::CallStaticIntDefault)
        .Method("CallStaticBoolDefault", &NativeMgr::CallStaticBoolDefault)
        .Method("CallStaticLongDefault", &NativeMgr::CallStaticLongDefault)
        .Method("CallStaticFloatDefault", &NativeMgr::CallStaticFloatDefault)
        .Static("GetDiskFreeSpaceEx", &NativeMgr::GetDiskFreeSpaceEx);

    // Registered whatever the platform is: the function tests for the activity class itself and
    // does nothing where there is none.
    registry.StaticClass("Velk.AndroidHandler").Static("StartLayoutParams", &Velk::AndroidHandler::StartLayoutParams);

    /// The device in the hand: it vibrates.
    registry.StaticClass("Velk.Handheld").Static("Vibrate", [] { Input::Get().Vibrate(); });

    /// Tells the remote inspector which objects that outlive scene loads it should show.
    registry.StaticClass("Velk.RemoteDebugServer")
        .Static("AddDontDestroyOnLoadObject", [](SceneObject& object) { Local<RemoteInspector>().Add(object); })
        .Static("RemoveDontDestroyOnLoadObject",
                [](Handle<SceneObject> object) { Local<RemoteInspector>().Remove(object); });
}

}  // namespace Bindings
