/*
 * Keeps the listeners of each event number in one table and checks signatures for the templates in
 * the header. The first listener of a channel fixes its type, and later adds, removals and
 * broadcasts that differ from it throw. A removal takes two calls: OnListenerRemoving hands out
 * the channel, and OnListenerRemoved drops it once it is empty.
 */
#include "core/events/event_center.h"

#include <set>

#include "platform/runtime/local.h"

namespace Framework {

using Engine::Local;

struct EventCenter::Table {
    std::map<int, Channel> channels;
    std::set<int> permanent;
};

EventCenter::Channel& EventCenter::OnListenerAdding(int id, const std::type_info& signature) {
    // The lookup creates a missing channel, which stays even if the callback is empty and not
    // stored. An empty channel accepts whatever signature comes next.
    Channel& channel = Local<Table>().channels[id];
    if (channel.empty() || channel.front().type() == signature) return channel;
    throw ListenerException(
        "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type {1} "
        "and listener being added has type {2}",
        id, Engine::TypeName(channel.front().type()), Engine::TypeName(signature));
}

EventCenter::Channel& EventCenter::OnListenerRemoving(int id, const std::type_info& signature) {
    auto& channels = Local<Table>().channels;
    if (!channels.contains(id)) {
        throw ListenerException(
            "Attempting to remove listener for type \"{}\" but Messenger doesn't know about this event type.", id);
    }
    Channel& channel = channels[id];
    if (channel.empty()) {
        throw ListenerException(
            "Attempting to remove listener with for event type \"{}\" but current listener is null.", id);
    }
    if (channel.front().type() == signature) return channel;
    throw ListenerException(
        "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have type "
        "{1} and listener being removed has type {2}",
        id, Engine::TypeName(channel.front().type()), Engine::TypeName(signature));
}

void EventCenter::OnListenerRemoved(int id) {
    auto& channels = Local<Table>().channels;
    // The erase ends the reference that OnListenerRemoving gave out, so the caller must be done
    // with it.
    if (channels[id].empty()) channels.erase(id);
}

// Returns a copy, so listeners may add or remove others without upsetting the broadcast's loop.
// One removed meanwhile is still called this time.
EventCenter::Channel EventCenter::ListenersFor(int id, const std::type_info& signature) {
    const auto& channels = Local<Table>().channels;
    if (!channels.contains(id)) return {};
    const Channel& channel = channels.at(id);
    if (!channel.empty() && channel.front().type() == signature) return channel;
    throw BroadcastException(
        "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.", id);
}

void EventCenter::MarkAsPermanent(EventId id) {
    Local<Table>().permanent.insert(id.number);
}

void EventCenter::Cleanup() {
    Table& table = Local<Table>();
    std::erase_if(table.channels, [&](const auto& entry) { return !table.permanent.contains(entry.first); });
}

}  // namespace Framework
