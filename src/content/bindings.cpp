#include "content/bindings.h"

#include "content/bundles/bindings.h"
#include "content/http/bindings.h"
#include "content/images/bindings.h"
#include "content/paths/bindings.h"
#include "content/resources/bindings.h"
#include "content/update/bindings.h"
#include "content/versions/bindings.h"
#include "core/bindings.h"
#include "platform/binding/registry.h"

void Bindings::Content(Engine::Registry& registry) {
    registry.Include(Core);
    Framework::BindPaths(registry);
    Framework::BindResources(registry);
    Velk::BindBundles(registry);
    Framework::BindImages(registry);
    Framework::BindHttpHelpers(registry);
    Framework::HotUpdate::BindVersions(registry);
    Framework::HotUpdate::BindHotUpdate(registry);
}
