/*
 * Ties each object to the slot that its handles share, and passes ownership and destruction on to
 * the local ObjectStore. An object holds its own slot from construction, so a slot is freed when
 * both the object and its last handle have let go.
 */
#include "platform/object/object.h"

#include <cstdlib>

#include <cxxabi.h>

#include "platform/diagnostics/debug.h"
#include "platform/object/object_store.h"
#include "platform/runtime/local.h"

namespace Engine {

void Detail::SlotRef::Release() {
    // fetch_sub returns the count before the subtraction, so 1 means that this was the last
    // holder. Acquire-release ordering makes the other threads' earlier use of the slot visible
    // before the delete.
    if (slot_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete slot_;
}

Detail::SlotRef Detail::SlotOf(const Object* object) {
    return object ? object->slot_ : SlotRef();
}

void Detail::ThrowMissing(const std::type_info& type) {
    throw Error("the {} is missing or has been destroyed", TypeName(type));
}

Object::Object() : slot_(new Detail::Slot{this}) {}

Object::~Object() {
    // Retire has already cut the slot of an object destroyed through the store; this covers one
    // that dies without it.
    if (IsAlive()) slot_.Get()->object = nullptr;
}

Object& Object::Clone() {
    throw Error("a {} cannot be copied", TypeName(typeid(*this)));
}

void Object::TearDown() {
    Guard([this] { OnDestroy(); });
}

void Object::Supersede(Object& old) {
    // After the swap `old` holds the slot that this object was born with, so Retire cuts that one
    // and leaves the handles of `old` pointing here.
    std::swap(slot_, old.slot_);
    std::swap(instanceId_, old.instanceId_);
    slot_.Get()->object = this;
    Local<ObjectStore>().Retire(old);
}

void Adopt(std::unique_ptr<Object> object) {
    Local<ObjectStore>().Adopt(std::move(object));
}

void Destroy(Object* object, float delay) {
    if (object) Local<ObjectStore>().DestroyLater(*object, delay);
}

void DestroyImmediate(Object* object) {
    if (object) Local<ObjectStore>().DestroyNow(*object);
}

void DestroyUnusedAssets() {
    Local<ObjectStore>().DestroyUnusedAtFrameEnd();
}

std::string TypeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free. It returns null on failure, and the
    // raw name is then used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

}  // namespace Engine
