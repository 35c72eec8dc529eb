/*
 * Carries text both ways between scripts and Java. Calls go out through the shared `JavaBridge`,
 * and messages come back through `HandleNative` to the handler that `SetCallback` stored last.
 * `Awake` names this component to the bridge as the receiver. The typed calls differ only in the
 * result type they ask of `CallFor`, and each `Default` variant tests the platform before it
 * delegates to one of them. The disk query stands apart and uses neither Java nor the component's
 * state.
 */
#include "core/native/native_mgr.h"

#include <filesystem>

#include "platform/binding/convert.h"
#include "platform/java/java_bridge.h"
#include "platform/runtime/host.h"
#include "platform/runtime/local.h"

namespace Framework {

using namespace Engine;

namespace {

JavaBridge& Java() {
    return Local<JavaBridge>();
}

bool HasJava() {
    return Host().platform == HostPlatform::Android;
}

}  // namespace

void NativeMgr::Awake() {
    SingletonComponent::Awake();
    Java().SetReceiver(Name());
}

void NativeMgr::SetCallback(ScriptFunction handler, ScriptTable handlerTarget) {
    // Function and target are replaced together, so a new function is not paired with the previous
    // target.
    handler_ = {std::move(handler), std::move(handlerTarget)};
}

void NativeMgr::HandleNative(Text message) {
    handler_(message);
}

void NativeMgr::CallStatic(Text clazz, Text method, Text param) {
    Java().Call(clazz, method, param);
}

std::string NativeMgr::CallStaticString(Text clazz, Text method, Text param) {
    return Java().CallFor<std::string>(clazz, method, param);
}

std::string NativeMgr::CallStaticStringDefault(Text clazz, Text method, Text param, Text defaultValue) {
    return HasJava() ? CallStaticString(clazz, method, param) : defaultValue;
}

int NativeMgr::CallStaticInt(Text clazz, Text method, Text param) {
    return Java().CallFor<int>(clazz, method, param);
}

int NativeMgr::CallStaticIntDefault(Text clazz, Text method, Text param, int defaultValue) {
    return HasJava() ? CallStaticInt(clazz, method, param) : defaultValue;
}

bool NativeMgr::CallStaticBool(Text clazz, Text method, Text param) {
    return Java().CallFor<bool>(clazz, method, param);
}

bool NativeMgr::CallStaticBoolDefault(Text clazz, Text method, Text param, bool defaultValue) {
    return HasJava() ? CallStaticBool(clazz, method, param) : defaultValue;
}

int64_t NativeMgr::CallStaticLong(Text clazz, Text method, Text param) {
    return Java().CallFor<int64_t>(clazz, method, param);
}

int64_t NativeMgr::CallStaticLongDefault(Text clazz, Text method, Text param, int64_t defaultValue) {
    return HasJava() ? CallStaticLong(clazz, method, param) : defaultValue;
}

float NativeMgr::CallStaticFloat(Text clazz, Text method, Text param) {
    return Java().CallFor<float>(clazz, method, param);
}

float NativeMgr::CallStaticFloatDefault(Text clazz, Text method, Text param, float defaultValue) {
    return HasJava() ? CallStaticFloat(clazz, method, param) : defaultValue;
}

std::tuple<bool, uint64_t, uint64_t, uint64_t> NativeMgr::GetDiskFreeSpaceEx(Text folder) {
    if (Host().platform != HostPlatform::WindowsPlayer && Host().platform != HostPlatform::WindowsEditor) {
        throw Error("GetDiskFreeSpaceEx is only available on Windows");
    }
    // Passing an error code makes a failed query, such as one for a folder that does not exist,
    // come back as false and zeros instead of an exception.
    std::error_code failure;
    const auto space = std::filesystem::space(folder, failure);
    if (failure) return {false, 0, 0, 0};
    // `available` is what an unprivileged process may use, which can be less than `free`.
    return {true, space.available, space.capacity, space.free};
}

}  // namespace Framework
