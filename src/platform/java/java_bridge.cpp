/*
 * Keeps a two-level table, class name to method name to function, through which the client makes
 * its Java calls, and carries text the other way to a scene object. The constructor fills in a few
 * methods, and later registrations add to them or replace them.
 */
#include "platform/java/java_bridge.h"

#include "platform/files/files.h"
#include "platform/runtime/application.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

constexpr size_t kCallsKept = 1000;

/// For the methods whose whole effect lies outside the client; `Calls` shows that they were reached.
JavaValue Accept(const std::string&) {
    return {};
}

JavaValue DescribeDevice(const std::string&) {
    return fmt::format(R"({{"os":"Android","screenWidth":{},"screenHeight":{}}})", Host().screenWidth,
                       Host().screenHeight);
}

JavaValue FreeStorage(const std::string&) {
    return Files::FreeSpace(Host().persistentDataPath);
}

}  // namespace

JavaBridge::JavaBridge() {
    Register(kSdkClass, "sensorsTrack", Accept);
    Register(kSdkClass, "hideTransition", Accept);
    Register(kSdkClass, "getDevJson", DescribeDevice);
    Register(kStorageClass, "getAvailableInternalSize", FreeStorage);
    Register(kCurrentActivity, "FinishInitStartUp", Accept);
}

void JavaBridge::Register(const std::string& className, const std::string& method, JavaMethod body) {
    // Both lookups create what is absent, so the first method registered for a class also makes
    // the class exist for HasClass.
    classes_[className][method] = std::move(body);
}

JavaValue JavaBridge::Call(const std::string& className, const std::string& method, const std::string& argument) {
    const auto methods = classes_.find(className);
    if (methods == classes_.end()) throw Error("there is no Java class {}", className);
    const auto found = methods->second.find(method);
    if (found == methods->second.end()) throw Error("the Java class {} has no method {}", className, method);

    // Recorded before the body runs, so a call whose method throws is still listed, while an
    // unknown class or method is not.
    calls_.push_back({className, method, argument});
    if (calls_.size() > kCallsKept) calls_.pop_front();
    const JavaMethod body = found->second;  // The method may replace itself.
    return body(argument);
}

void JavaBridge::PostToGame(std::string text) {
    // The receiver is looked up when the posted task runs, not here, so the calling thread touches
    // neither the bridge nor the scene, and a receiver named in the meantime still gets the text.
    Application::Get().Post([text = std::move(text)] {
        const std::string& name = Local<JavaBridge>().receiver_;
        const SceneObject* receiver = name.empty() ? nullptr : SceneObject::Find(name);
        if (!receiver) return Debug::LogWarning("HandleNative: no object receives the messages from Java");
        receiver->SendMessage("HandleNative", ToValue(text));
    });
}

}  // namespace Engine
