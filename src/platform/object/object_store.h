#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object/object.h"

namespace Engine {

/// Owns the client's objects and carries out their destruction.
class ObjectStore {
public:
    void Adopt(std::unique_ptr<Object> object);
    size_t Count() const { return living_.size(); }
    /// Rises with every object whose handles are cut, so a list of handles need only be swept when it has moved.
    uint64_t RetiredCount() const { return retiredCount_; }

    void DestroyLater(Object& object, float delay);
    void DestroyNow(Object& object);
    void DestroyUnusedAtFrameEnd() { sweepWanted_ = true; }
    /// Cuts the object's handles; its memory stays until FreeDestroyed.
    void Retire(Object& object);

    void DestroyDue();
    void DestroyAll();
    /// For these two, no pointer to a destroyed object may be in use.
    void FreeDestroyed();
    void SweepIfAsked();

private:
    struct Appointment {
        Handle<Object> object;
        double time;
    };

    template <class Predicate>
    bool DestroyWhere(Predicate doomed);
    static void RequireDestroyable(const Object& object);

    std::vector<std::unique_ptr<Object>> living_, destroyed_;
    std::vector<Appointment> appointments_;
    int lastInstanceId_ = 0;
    uint64_t retiredCount_ = 0;
    bool sweepWanted_ = false;
};

}  // namespace Engine
