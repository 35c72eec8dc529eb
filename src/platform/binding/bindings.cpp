#include "platform/binding/bindings.h"

#include "platform/binding/registry.h"

namespace Engine {

void BindViews(Registry& registry) {
    registry.Class<View>("Engine.View")
        .Static("Contents", [](const View& view) { return view.Contents(); })
        .Method("__len", &View::Count)
        .Method("__index", &View::At)
        .Method("__newindex", &View::Put);

    const auto add = [](EventView& event, const ScriptFunction& function, const ScriptTable& receiver) -> EventView& {
        if (!function) throw Error("expected a function, got nil");
        event.Add({function, receiver});
        return event;
    };
    const auto remove = [](EventView& event, const ScriptFunction& function,
                           const ScriptTable& receiver) -> EventView& {
        event.Remove({function, receiver});
        return event;
    };
    registry
        .Class<EventView>("Engine.NativeEvent")
        /// Adds `fn(...)` as a listener, called with the receiver first where there is one, then with the
        /// arguments that the event's entry gives. Gives the event, so that calls chain.
        .Method("Add", add)
        /// Removes the listener `fn(...)` that was added with that receiver.
        .Method("Remove", remove)
        .Method("Clear", &EventView::Clear)
        /// `event + fn` is `event:Add(fn)`: `fn(...)` gets the event's arguments.
        .Method("__add", add)
        /// `event - fn` is `event:Remove(fn)`; `fn(...)` is the listener to remove.
        .Method("__sub", remove);

    registry.Class<WiredListener>("Engine.WiredListener", kContent)
        .Field("target", &WiredListener::target, kContent)
        .Field("message", &WiredListener::message, kContent)
        .Field("argument", &WiredListener::argument, kContent);
}

}  // namespace Engine
