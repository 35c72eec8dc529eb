#pragma once

#include <memory>

#include "platform/runtime/local.h"

namespace Engine {

/// The base of a service that a vendor's SDK can take over. `Service::MakeStandIn()` serves where none has.
template <class Service>
class ReplaceableService {
public:
    virtual ~ReplaceableService() = default;

    /// The client's one.
    static Service& Get() {
        std::unique_ptr<Service>& service = Local<Slot>().service;
        if (!service) service = Service::MakeStandIn();
        return *service;
    }
    /// Null until it has been used or installed.
    static Service* Find() {
        const Slot* slot = FindLocal<Slot>();
        return slot ? slot->service.get() : nullptr;
    }
    /// For start-up, before anything uses the service.
    static void Install(std::unique_ptr<Service> service) { Local<Slot>().service = std::move(service); }

    /// The client is going down: stop every thread. Calls may still follow.
    virtual void Shutdown() {}

private:
    struct Slot {
        void Shutdown() {
            if (service) service->Shutdown();
        }

        std::unique_ptr<Service> service;
    };
};

}  // namespace Engine
