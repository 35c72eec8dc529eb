/*
 * Shares one loaded texture and sprite among the images that ask for the same path. SetImage
 * records the image as a user of the path's entry; the first user starts the load, and OnLoaded
 * shows the picture on those still registered. entries_ and urlsInUse_ must agree: an image in
 * urlsInUse_ has exactly one User, in the entry of that path. Entries outlive their last user
 * until ReleaseAllUnused removes them.
 */
#include "content/images/dyn_image_cache.h"

#include <algorithm>

#include "content/images/whole_sprite.h"
#include "content/resources/resource_cache.h"
#include "platform/ui/graphics/image.h"

namespace Framework {

using Engine::Handle;
using Engine::Image;

void DynImageCache::SetImage(Image& image, const std::string& iconUrl, SizeHandler callback) {
    if (iconUrl.empty()) return ClearImage(image);
    const Handle<Image> handle(image);
    if (FindUser(iconUrl, handle)) return;
    image.SetEnabled(false);
    image.SetSprite(nullptr);
    // Leaves the former path's entry first, so that an image never has two users and a late load
    // cannot show the old picture.
    DropUser(handle);

    const auto [entry, isNew] = entries_.try_emplace(iconUrl);
    entry->second.users.push_back({handle, std::move(callback)});
    urlsInUse_[handle.Identity()] = iconUrl;
    // If images A and B ask for the same path, A creates the entry and starts the load, and B only
    // joins the users. A later image C finds res set and is shown at once.
    if (isNew) {
        ResourceCache::Instance().GetResource(iconUrl, Resource::Handler(this, &DynImageCache::OnLoaded),
                                              ResourceType::TEXTURE);
    } else if (entry->second.res) {
        Show(iconUrl, handle);
    }
}

void DynImageCache::ClearImage(Image& image) {
    image.SetEnabled(false);
    image.SetOverrideSprite(nullptr);
    image.SetSprite(nullptr);
    DropUser(image);
}

void DynImageCache::ReleaseAllUnused() {
    for (auto next = entries_.begin(); next != entries_.end();) {
        auto& [url, entry] = *next;
        // Loops over a copy, because DropUser erases from entry.users.
        for (const User& user : std::vector(entry.users)) {
            if (!user.image) DropUser(user.image);
        }
        if (!entry.users.empty()) {
            ++next;
            continue;
        }
        Engine::Destroy(entry.sprite.Get());
        if (entry.res) entry.res->Release();
        // Without this, a load still under way would keep a listener for an entry that is gone.
        ResourceCache::Instance().RemoveListener(url, {this, &DynImageCache::OnLoaded});
        next = entries_.erase(next);
    }
}

// The callbacks may set or clear any image, and release entries, so each image is looked up afresh.
void DynImageCache::OnLoaded(Resource& res) {
    const auto entry = entries_.find(res.ResPath);
    auto* texture = Engine::Cast<Engine::Texture>(res.GetMainAsset());
    if (!texture || entry == entries_.end()) return;
    res.Retain();
    entry->second.res = SharedFrom(res);
    entry->second.sprite = WholeSprite(*texture);
    for (const User& user : std::vector(entry->second.users)) {
        Engine::Guard([&] { Show(res.ResPath, user.image); });
    }
}

// The at() and the unchecked find rely on the two maps agreeing: an entry is erased only once it
// has no users.
DynImageCache::User* DynImageCache::FindUser(const std::string& url, const Handle<Image>& image) {
    const auto use = urlsInUse_.find(image.Identity());
    if (use == urlsInUse_.end() || use->second != url) return nullptr;
    return &*std::ranges::find(entries_.at(url).users, image.Identity(),
                               [](const User& user) { return user.image.Identity(); });
}

void DynImageCache::Show(const std::string& url, const Handle<Image>& image) {
    User* user = image ? FindUser(url, image) : nullptr;
    Engine::Sprite* sprite = user ? entries_.at(url).sprite.Get() : nullptr;
    if (!sprite) return;
    // Taken out of the user before it is called, so it runs once, and it stays valid if the call
    // itself drops the user.
    const SizeHandler callback = std::exchange(user->callback, nullptr);
    image->SetSprite(sprite);
    image->SetEnabled(true);
    callback(sprite->GetRect().width, sprite->GetRect().height);
}

// Works for a destroyed image too, since the lookup uses the handle's identity and not the image.
void DynImageCache::DropUser(const Handle<Image>& image) {
    if (const auto use = urlsInUse_.extract(image.Identity())) {
        std::erase_if(entries_.at(use.mapped()).users,
                      [&](const User& user) { return user.image.Identity() == use.key(); });
    }
}

}  // namespace Framework
