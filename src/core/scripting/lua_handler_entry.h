#pragma once

#include "platform/binding/convert.h"

namespace Framework {

/// A stored script callback. Its receiver, when there is one, is passed first.
using LuaHandlerEntry = Engine::ScriptHandler;

}  // namespace Framework

namespace Velk::LuaFunctionExtensionMethods {

/// Calls a one-shot function and lets go of it, also when the call fails.
template <class... Args>
void CallAndDispose(Engine::ScriptFunction& function, const Args&... args) {
    std::exchange(function, {})(args...);
}

}  // namespace Velk::LuaFunctionExtensionMethods
