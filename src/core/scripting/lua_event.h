#pragma once

#include "platform/binding/convert.h"

namespace Velk {

/// Native access to a script's event table: one with "Add", "Remove" and "__call". An empty one does nothing.
class LuaEvent {
public:
    LuaEvent() = default;
    explicit LuaEvent(const Engine::ScriptTable& table)
        : self_(table),
          add_(table.FindFunction("Add")),
          remove_(table.FindFunction("Remove")),
          call_(table.FindFunction("__call")) {}

    void Add(const Engine::ScriptFunction& function, const Engine::ScriptTable& receiver = {}) const {
        if (function) add_(self_, function, receiver);
    }

    void Remove(const Engine::ScriptFunction& function, const Engine::ScriptTable& receiver = {}) const {
        if (function) remove_(self_, function, receiver);
    }

    template <class... Args>
    void Call(const Args&... args) const {
        call_(self_, args...);
    }

    void Dispose() { *this = {}; }

private:
    Engine::ScriptTable self_;
    Engine::ScriptFunction add_, remove_, call_;
};

}  // namespace Velk
