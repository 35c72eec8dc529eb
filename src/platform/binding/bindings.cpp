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
    registry.Class<EventView>("Engine.NativeEvent")
        .Method("Add", add)
        .Method("Remove", remove)
        .Method("Clear", &EventView::Clear)
        .Method("__add", add)
        .Method("__sub", remove);

    registry.Class<WiredListener>("Engine.WiredListener", kContent)
        .Field("target", &WiredListener::target, kContent)
        .Field("message", &WiredListener::message, kContent)
        .Field("argument", &WiredListener::argument, kContent);
}

}  // namespace Engine
