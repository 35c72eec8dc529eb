#pragma once

#include <tuple>

#include "core/singletons/singleton_component.h"
#include "platform/script/script_ref.h"

namespace Framework {

/// Calls static Java methods that take one text, and passes the Java side's messages on to a script function.
/// A missing class or method, or an error on the Java side, is raised.
class NativeMgr final : public SingletonComponent<NativeMgr> {
public:
    using Text = const std::string&;

    void SetCallback(Engine::ScriptFunction handler, Engine::ScriptTable handlerTarget);
    void HandleNative(Text message);

    void CallStatic(Text clazz, Text method, Text param);
    std::string CallStaticString(Text clazz, Text method, Text param);
    int CallStaticInt(Text clazz, Text method, Text param);
    bool CallStaticBool(Text clazz, Text method, Text param);
    int64_t CallStaticLong(Text clazz, Text method, Text param);
    float CallStaticFloat(Text clazz, Text method, Text param);

    /// The default is for platforms without Java. On Android these raise just as the calls above do.
    std::string CallStaticStringDefault(Text clazz, Text method, Text param, Text defaultValue);
    int CallStaticIntDefault(Text clazz, Text method, Text param, int defaultValue);
    bool CallStaticBoolDefault(Text clazz, Text method, Text param, bool defaultValue);
    int64_t CallStaticLongDefault(Text clazz, Text method, Text param, int64_t defaultValue);
    float CallStaticFloatDefault(Text clazz, Text method, Text param, float defaultValue);

    /// Success, then the available, total and free bytes of the folder's volume. Raises anywhere but on Windows.
    static std::tuple<bool, uint64_t, uint64_t, uint64_t> GetDiskFreeSpaceEx(Text folder);

    void Awake() override;

private:
    Engine::ScriptHandler handler_;
};

}  // namespace Framework
