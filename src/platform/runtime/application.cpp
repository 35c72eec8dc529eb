/*
 * Passes the host's events on to components and keeps the exit code and the queue of posted
 * notices. The mutex guards these last two alone, as other threads may call Quit and Post.
 */
#include "platform/runtime/application.h"

#include <algorithm>

#include "platform/runtime/local.h"
#include "platform/scene/scene.h"

namespace Engine {

namespace {

template <class Notice>
void NotifyEach(const std::vector<Component*>& components, Notice notice) {
    for (Component* component : components) {
        // Asked just before each call, since an earlier notice may have destroyed the component.
        if (component->IsAlive()) Guard([&] { notice(*component); });
    }
}

}  // namespace

Application& Application::Get() {
    return Local<Application>();
}

void Application::Quit(int exitCode) {
    const std::lock_guard lock(mutex_);
    if (!exitCode_) exitCode_ = exitCode;
}

std::optional<int> Application::ExitCode() const {
    const std::lock_guard lock(mutex_);
    return exitCode_;
}

void Application::Post(std::function<void()> notice) {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(notice));
}

void Application::RunPosted() {
    std::unique_lock lock(mutex_);
    // The queue is emptied under the lock but run without it, because a notice may itself call
    // Post or Quit, which would deadlock. What it posts waits for the next call.
    const auto notices = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& notice : notices) Guard(notice);
}

void Application::NotifyFocus(bool hasFocus) {
    NotifyEach(Scene::Get().FindAll<Component>(), [=](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Application::NotifyPause(bool paused) {
    NotifyEach(Scene::Get().FindAll<Component>(), [=](Component& c) { c.OnApplicationPause(paused); });
}

void Application::NotifyLowMemory() {
    Guard(lowMemory);
}

void Application::NotifyQuit() {
    std::vector<Component*> components = Scene::Get().FindAll<Component>();
    // Lower ranks quit first; equal ranks keep the order in which they were found.
    std::ranges::stable_sort(components, {}, &Component::GetQuitRank);
    NotifyEach(components, [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace Engine
