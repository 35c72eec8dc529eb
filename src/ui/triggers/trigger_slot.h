#pragma once

#include "platform/binding/callback.h"
#include "platform/runtime/time.h"

namespace Framework {

/// One handler of an event, with a parameter that is handed back, last, on every delivery.
template <class Event>
class TriggerSlot {
public:
    using Native = Engine::Callback<Event, const Engine::Value&>;

    void Set(Native handler, Engine::Value param = {}) {
        *this = TriggerSlot({std::move(handler), {}}, std::move(param));
    }
    void Set(Engine::ScriptHandler handler, Engine::Value param) {
        *this = TriggerSlot({{}, std::move(handler)}, std::move(param));
    }
    void Clear() { *this = {}; }

    void operator()(Event event) const { handler_(event, Engine::Value(param_)); }
    explicit operator bool() const { return static_cast<bool>(handler_); }

    TriggerSlot() = default;

private:
    using Handler = Engine::HandlerSlot<Event, const Engine::Value&>;

    TriggerSlot(Handler handler, Engine::Value param) : handler_(std::move(handler)), param_(std::move(param)) {}

    Handler handler_;
    Engine::Value param_;
};

/// Keeps clicks apart by more than an interval of game time. At a time scale of 0, one click passes.
struct ClickGate {
    bool IsOpen() const { return Engine::Time::GameTime() > lastClickTime + interval; }

    bool Pass() {
        if (!IsOpen()) return false;
        lastClickTime = Engine::Time::GameTime();
        return true;
    }

    float interval = 0;
    float lastClickTime = 0;
};

}  // namespace Framework
