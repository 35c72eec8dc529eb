#include "platform/object/object_store.h"

#include <algorithm>

#include "platform/runtime/time.h"

namespace Engine {

void ObjectStore::Adopt(std::unique_ptr<Object> object) {
    object->instanceId_ = ++lastInstanceId_;
    object->storeIndex_ = living_.size();
    living_.push_back(std::move(object));
}

void ObjectStore::DestroyLater(Object& object, float delay) {
    RequireDestroyable(object);
    appointments_.push_back({object, Time::PreciseGameTime() + (delay > 0 ? delay : 0)});
}

void ObjectStore::DestroyNow(Object& object) {
    if (object.dying_) return;
    RequireDestroyable(object);
    object.dying_ = true;
    object.TearDown();
    Retire(object);
}

void ObjectStore::RequireDestroyable(const Object& object) {
    if (!object.CanBeDestroyedAlone()) throw Error("a {} cannot be destroyed on its own", TypeName(typeid(object)));
}

void ObjectStore::Retire(Object& object) {
    object.dying_ = true;
    object.slot_.Get()->object = nullptr;
    ++retiredCount_;
    const size_t index = object.storeIndex_;
    std::swap(living_[index], living_.back());
    living_[index]->storeIndex_ = index;
    destroyed_.push_back(std::move(living_.back()));
    living_.pop_back();
}

void ObjectStore::DestroyDue() {
    const double now = Time::PreciseGameTime();
    // Destroy notices may ask for more, which go now too, except for objects that the notices have made: those wait
    // for the next frame, so that notices that each make and destroy another end the frame rather than loop for good.
    const int lastBefore = lastInstanceId_;
    const auto isDue = [now, lastBefore](const Appointment& entry) {
        return !entry.object || (entry.time <= now && entry.object->InstanceId() <= lastBefore);
    };
    while (std::ranges::any_of(appointments_, isDue)) {
        for (Appointment& entry : std::exchange(appointments_, {})) {
            if (isDue(entry)) {
                DestroyImmediate(entry.object.Get());
            } else {
                appointments_.push_back(std::move(entry));
            }
        }
    }
}

template <class Predicate>
bool ObjectStore::DestroyWhere(Predicate doomed) {
    std::vector<Object*> chosen;
    for (const auto& object : living_) {
        if (doomed(*object)) chosen.push_back(object.get());
    }
    for (Object* object : chosen) DestroyNow(*object);
    return !chosen.empty();
}

// Freeing one asset drops its handles to others, which the next round finds.
void ObjectStore::SweepIfAsked() {
    if (!std::exchange(sweepWanted_, false)) return;
    const auto unused = [](const Object& object) { return object.IsSweepable() && !object.IsReferenced(); };
    while (DestroyWhere(unused)) FreeDestroyed();
}

void ObjectStore::DestroyAll() {
    while (DestroyWhere([](const Object& object) { return object.CanBeDestroyedAlone(); })) {
    }
}

void ObjectStore::FreeDestroyed() {
    while (!destroyed_.empty()) std::exchange(destroyed_, {});
}

}  // namespace Engine
