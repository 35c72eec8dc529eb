#pragma once

#include <map>

#include "core/events/event_center.h"
#include "platform/binding/callback.h"
#include "platform/diagnostics/debug.h"

namespace Framework::HotUpdate {

/// What stands between an updater's events on the bus and a script: one handler for each event, and the action with
/// which the script lets the flow go on.
template <class Event>
class ScriptRelay {
public:
    /// An event that already has a handler is an error.
    void AddListener(Event event, Engine::ScriptHandler handler) {
        if (!handler) throw Engine::Error("event {} needs a function as its listener", static_cast<int>(event));
        if (!handlers_.emplace(event, std::move(handler)).second) {
            throw Engine::Error("event {} already has a listener", static_cast<int>(event));
        }
    }
    void ClearListeners() { handlers_.clear(); }

    void SetNext(Engine::Callback<> action) { nextAction_ = std::move(action); }
    void DoNext() const { nextAction_(); }

    template <class... Args>
    void Call(Event event, const Args&... args) const {
        if (const auto found = handlers_.find(event); found != handlers_.end()) {
            const Engine::ScriptHandler handler = found->second;
            // The script's error is told as its own, and the update goes on as if the handler had returned.
            Engine::Guard([&] { handler(args...); });
        }
    }

    /// Subscribes `relay` to an event whose arguments on the bus are `Args`.
    template <class... Args, class Relay>
    static void Listen(Event event, Relay relay) {
        EventCenter::AddListener(event, Engine::Callback<Args...>(std::move(relay)));
    }

    /// Hands the event to its handler as it is. The relay must live as long as the bus.
    template <class... Args>
    void Forward(Event event) {
        Listen<Args...>(event, [this, event](Args... args) { Call(event, args...); });
    }

    /// The same for an event that brings an action after its arguments; the action is kept for `DoNext`.
    template <class... Args>
    void ForwardAndKeepAction(Event event) {
        Listen<Args..., Engine::Callback<>>(event, [this, event](Args... args, Engine::Callback<> action) {
            SetNext(std::move(action));
            Call(event, args...);
        });
    }

private:
    std::map<Event, Engine::ScriptHandler> handlers_;
    Engine::Callback<> nextAction_;
};

}  // namespace Framework::HotUpdate
