#pragma once

#include <algorithm>
#include <any>
#include <map>

#include "platform/binding/callback.h"

namespace Framework {

using Engine::Callback;

/// An event's number, from an integer or a member of an enumeration.
struct EventId {
    EventId(int number) : number(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum> EventId(Enum member) : number(static_cast<int>(member)) {}

    int number;
};

/// An event that carries named parameters.
class Event {
public:
    explicit Event(int eventId = 0) : eventId_(eventId) {}

    int GetEventId() const { return eventId_; }
    void AddParam(const std::string& name, std::any value) { params_[name] = std::move(value); }
    bool HasParam(const std::string& name) const { return params_.contains(name); }
    /// Empty when there is no such parameter.
    std::any GetParam(const std::string& name) const { return HasParam(name) ? params_.at(name) : std::any(); }
    int GetParamCount() const { return static_cast<int>(params_.size()); }
    std::map<std::string, std::any>& GetParamList() { return params_; }

private:
    int eventId_;
    std::map<std::string, std::any> params_;
};

/// The client's bus of numbered events. All listeners and broadcasts of one number must have the same argument
/// types, which are plain value types. Main thread only.
class EventCenter {
public:
    class ListenerException : public Engine::Error {
        using Error::Error;
    };
    class BroadcastException : public Engine::Error {
        using Error::Error;
    };

    /// A callback that is added twice is called twice.
    template <class... Args>
    static void AddListener(EventId id, const Callback<Args...>& callback) {
        static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...), "no broadcast could match this listener");
        Channel& channel = OnListenerAdding(id.number, typeid(callback));
        if (callback) channel.push_back(callback);
    }

    /// Removes the last equal callback.
    template <class... Args>
    static void RemoveListener(EventId id, const Callback<Args...>& callback) {
        Channel& channel = OnListenerRemoving(id.number, typeid(callback));
        const auto last = std::find_if(channel.rbegin(), channel.rend(), [&](const std::any& listener) {
            return std::any_cast<const Callback<Args...>&>(listener) == callback;
        });
        if (last != channel.rend()) channel.erase(std::prev(last.base()));
        OnListenerRemoved(id.number);
    }

    /// Calls the listeners that are there now, in the order added. An error in one ends the broadcast and passes on.
    template <class... Args>
    static void Broadcast(EventId id, Args... args) {
        for (const std::any& listener : ListenersFor(id.number, typeid(Callback<Args...>))) {
            std::any_cast<const Callback<Args...>&>(listener)(args...);
        }
    }

    static void SendEvent(const Event& event) { Broadcast(event.GetEventId(), event); }

    static void MarkAsPermanent(EventId id);
    /// Drops the listeners of every event that is not permanent.
    static void Cleanup();

private:
    using Channel = std::vector<std::any>;
    struct Table;

    static Channel& OnListenerAdding(int id, const std::type_info& signature);
    static Channel& OnListenerRemoving(int id, const std::type_info& signature);
    static void OnListenerRemoved(int id);
    static Channel ListenersFor(int id, const std::type_info& signature);
};

}  // namespace Framework
