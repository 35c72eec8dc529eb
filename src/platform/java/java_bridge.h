#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/diagnostics/error.h"

namespace Engine {

/// What a Java method returns; the first alternative is void.
using JavaValue = std::variant<std::monostate, std::string, int32_t, bool, int64_t, float>;
using JavaMethod = std::function<JavaValue(const std::string& argument)>;

struct JavaCall {
    std::string className;
    std::string method;
    std::string argument;

    bool operator==(const JavaCall&) const = default;
};

/// The Java side of the application, as a registry of methods that the host supplies. The client's bridge is
/// `Local<JavaBridge>()`; it starts with the methods that the framework itself calls. Main thread only.
class JavaBridge {
public:
    static constexpr const char* kSdkClass = "com.corvane.wrap.TandemWrap";
    static constexpr const char* kStorageClass = "com.corvane.wrap.StorageWrap";
    /// The methods of the current activity are registered under this name; without any, there is no activity.
    static constexpr const char* kCurrentActivity = "currentActivity";

    JavaBridge();

    /// Adds or replaces a method.
    void Register(const std::string& className, const std::string& method, JavaMethod body);
    void RemoveClass(const std::string& className) { classes_.erase(className); }
    bool HasClass(const std::string& className) const { return classes_.contains(className); }

    /// Raises an error for an unknown class or method, and passes on the method's own.
    JavaValue Call(const std::string& className, const std::string& method, const std::string& argument = {});

    /// As in Java, a method with another result type is not the one asked for.
    template <class Result>
    Result CallFor(const std::string& className, const std::string& method, const std::string& argument) {
        const JavaValue value = Call(className, method, argument);
        if (const auto* result = std::get_if<Result>(&value)) return *result;
        throw Error("the Java method {}.{} has another result type", className, method);
    }

    /// The latest calls that reached a method, oldest first.
    const std::deque<JavaCall>& Calls() const { return calls_; }

    /// Names the scene object that `PostToGame` addresses.
    void SetReceiver(std::string objectName) { receiver_ = std::move(objectName); }
    /// Sends the message "HandleNative" to the receiver, at the start of the next frame. Any thread may call it.
    static void PostToGame(std::string text);

private:
    std::map<std::string, std::map<std::string, JavaMethod>> classes_;
    std::deque<JavaCall> calls_;
    std::string receiver_;
};

}  // namespace Engine
