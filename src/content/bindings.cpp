#include "content/bindings.h"

#include "content/http/bindings.h"
#include "content/update/bindings.h"
#include "content/versions/bindings.h"
#include "core/bindings.h"
#include "platform/binding/registry.h"

void Bindings::Content(Engine::Registry& registry) {
    registry.Include(Core);
    Framework::BindHttpHelpers(registry);
    Framework::HotUpdate::BindVersions(registry);
    Framework::HotUpdate::BindHotUpdate(registry);
}
