#pragma once

#include <map>
#include <tuple>

#include "platform/physics/contact_listener.h"

namespace Engine {

class ColliderProxy;
class PhysicsWorld;

/// Knows which colliders touch, and tells their listeners when that changes.
class ContactTracker {
public:
    void Report(const PhysicsWorld& world);

private:
    struct Contact {
        Handle<Collider> first;
        Collision collision;  ///< As `first` sees it.
        bool isTrigger;
    };
    /// The lower instance id, the higher, and whether one of the two is a trigger.
    using Key = std::tuple<int, int, bool>;
    using Contacts = std::map<Key, Contact>;

    void Examine(const ColliderProxy& mover, const ColliderProxy& other, Contacts& found) const;
    static void Announce(const Contact& contact, bool begins);

    Contacts contacts_;
};

}  // namespace Engine
