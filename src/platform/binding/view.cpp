/*
 * Guards the views' access to their owners, turns script keys into native indexes and carries out
 * assignment to an event.
 */
#include "platform/binding/view.h"

#include <cmath>

namespace Engine {

void MemberView::RequireOwner() const {
    if (!owner_.AsObject() && !owner_.AsShared()) throw Error("the object that this belongs to has been destroyed");
}

std::optional<size_t> View::IndexOf(const Value& key, size_t limit) {
    const auto* number = key.If<double>();
    // With a limit of 3, key 3 gives index 2, while 0, 4 and 2.5 give nothing. NaN fails too,
    // being unequal to itself.
    if (!number || *number != std::floor(*number) || *number < 1 || *number > static_cast<double>(limit))
        return std::nullopt;
    return static_cast<size_t>(*number) - 1;
}

void EventView::Assign(const Value& value) {
    // `object.event = object.event + f` has done its work by now.
    if (const auto* other = Cast<EventView>(value.AsShared()); other && other->List() == List()) return;
    // Converted before the clearing, so that a value that raises here leaves the old listeners in
    // place.
    const auto function = FromValue<ScriptFunction>(value);
    Clear();
    Add({function});
}

}  // namespace Engine
