/*
 * Plays the events of loaded sound banks. CreateInstance adds a Run that holds its event and
 * sound, Start gives it a playback, and Step then sets gain, place and pause each frame until the
 * sound ends or has faded out. mutex_ guards runs_, because Release may come from any thread;
 * banks_ and buses_ are used without it and belong to the main thread. Notices are posted, not
 * called in place.
 */
#include "platform/audio/events/bank_player.h"

#include "platform/archive/local_address.h"
#include "platform/audio/mixer.h"
#include "platform/debug_gui/debug_gui.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

struct BankOverlay : Component {
    void OnGUI() override { DebugGui::Label(player->Report()); }

    const BankPlayer* player = nullptr;
};

}  // namespace

void BankPlayer::LoadBank(const std::string& name) {
    if (banks_.contains(name)) return;
    try {
        if (!resolver_) throw Error("no bank resolver has been set");
        // The bank is read in full before anything is registered, so one that cannot be read
        // leaves buses_ and banks_ as they were.
        const auto bank = std::make_shared<SoundBank>(SoundBank::Read(ReadLocalAddress(resolver_(name))));
        for (const std::string& bus : bank->buses) DefineBus(bus);
        banks_[name] = bank;
    } catch (const std::exception& error) {
        throw Error("cannot load the sound bank '{}': {}", name, error.what());
    }
}

void BankPlayer::UnloadAllBankSamples() {
    for (const auto& [name, bank] : banks_) {
        for (auto& [path, event] : bank->events) event.source->DropSamples();
    }
}

void BankPlayer::UnloadUnusedBanks() {
    // A count of 1 means that only banks_ holds the bank. Each run's event pointer shares that
    // count, so a bank stays while a run uses it, even a released one that is still sounding.
    std::erase_if(banks_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<SoundBank::Event> BankPlayer::RequireEvent(const std::string& path) const {
    for (const auto& [name, bank] : banks_) {
        // The pointer leads to the event but owns the whole bank, which keeps the event alive
        // after the bank leaves banks_.
        if (const auto found = bank->events.find(path); found != bank->events.end()) return {bank, &found->second};
    }
    throw AudioEventNotFound("no loaded sound bank has the event '{}'", path);
}

AudioEventSystem::Description BankPlayer::Describe(const std::string& eventPath) const {
    const auto event = RequireEvent(eventPath);
    return {Math::TruncateToInt(std::round(event->source->Seconds() * 1000)), event->is3D};
}

AudioEventSystem::Instance BankPlayer::CreateInstance(const std::string& eventPath) {
    const auto event = RequireEvent(eventPath);
    // Loading comes before the lock and before the run is added, so a failure leaves no run behind
    // and decoding does not hold up Release on another thread.
    const auto sound = event->LoadSound();
    const Instance instance{++lastInstance_};
    const std::lock_guard lock(mutex_);
    Run& run = runs_[instance];
    run.eventPath = eventPath;
    run.event = event;
    run.sound = sound;
    return instance;
}

bool BankPlayer::IsValid(Instance instance) const {
    const std::lock_guard lock(mutex_);
    const auto found = runs_.find(instance);
    return found != runs_.end() && !found->second.released;
}

template <class Change>
void BankPlayer::Edit(Instance instance, Change change) {
    const std::lock_guard lock(mutex_);
    const auto found = runs_.find(instance);
    if (found != runs_.end() && !found->second.released) change(found->second);
}

void BankPlayer::SetCallback(Instance instance, NoticeCallback callback, unsigned mask) {
    Edit(instance, [&](Run& run) {
        run.callback = std::move(callback);
        // Without a callback the mask is 0, so Notify never posts an empty function, which would
        // throw when called.
        run.noticeMask = run.callback ? mask : 0;
    });
}

void BankPlayer::SetVolume(Instance instance, float volume) {
    Edit(instance, [&](Run& run) { run.volume = volume; });
}

void BankPlayer::SetPosition(Instance instance, Vector3 position) {
    Edit(instance, [&](Run& run) { run.position = position; });
}

void BankPlayer::Start(Instance instance) {
    Edit(instance, [&](Run& run) {
        // A fade left over from an earlier stop would otherwise end the new playback.
        run.fadeSecondsLeft.reset();
        run.playback.emplace(run.sound).SetLooping(run.event->loops);
        Notify(instance, run, kStarted);
    });
}

void BankPlayer::StopWithFadeOut(Instance instance) {
    // A fade that is already running goes on from where it is; a second stop does not lengthen it.
    Edit(instance, [](Run& run) { run.fadeSecondsLeft = run.fadeSecondsLeft.value_or(run.event->fadeOutSeconds); });
}

void BankPlayer::Release(Instance instance) {
    Edit(instance, [](Run& run) { run.released = true; });
}

// Creates each bus along the path, parents first. A path of the master's followed by sfx/ui gives
// the bus sfx under the master, then sfx/ui under sfx. At the last part find returns npos, so
// substr takes the whole path and the loop ends. Buses that exist keep their volume and state.
// Parents are pointers into buses_, so its elements must not move.
BankPlayer::Bus& BankPlayer::DefineBus(const std::string& path) {
    Bus* bus = &buses_.at(std::string(SoundBank::kMasterBus));
    for (size_t end = SoundBank::kMasterBus.size(); end < path.size();) {
        end = path.find('/', end + 1);
        bus = &buses_.try_emplace(path.substr(0, end), Bus{bus}).first->second;
    }
    return *bus;
}

BankPlayer::Bus& BankPlayer::RequireBus(const std::string& path) {
    const auto found = buses_.find(path);
    if (found == buses_.end()) throw Error("no sound bank has the bus '{}'", path);
    return found->second;
}

void BankPlayer::StopBus(const std::string& busPath, bool immediately) {
    const Bus* stopped = &RequireBus(busPath);
    const std::lock_guard lock(mutex_);
    for (auto& [instance, run] : runs_) {
        // Climbs from the run's bus towards the master; reaching the stopped bus means that the
        // run lies on or below it.
        const Bus* bus = &RequireBus(run.event->bus);
        while (bus && bus != stopped) bus = bus->parent;
        if (bus) run.fadeSecondsLeft = immediately ? 0 : run.fadeSecondsLeft.value_or(run.event->fadeOutSeconds);
    }
}

void BankPlayer::PlaceListener(Vector3 position, Vector3 forward, Vector3 up) {
    Mixer::Get().PlaceListener(position, forward, up);
}

void BankPlayer::SetOverlayActive(bool active) {
    if (active && !overlay_) {
        overlay_ = SceneObject::New("AudioEventOverlay");
        overlay_->KeepAcrossScenes();
        overlay_->AddComponent<BankOverlay>().player = this;
    }
    if (overlay_) overlay_->SetActive(active);
}

std::string BankPlayer::Report() const {
    std::string report = "Banks:";
    for (const auto& [name, bank] : banks_) report += " " + name;
    const std::lock_guard lock(mutex_);
    for (const auto& [instance, run] : runs_) {
        if (run.playback) report += fmt::format("\n{} {:.1f} s", run.eventPath, run.playback->Time());
    }
    return report;
}

void BankPlayer::Step(float seconds) {
    const std::lock_guard lock(mutex_);
    for (auto& [instance, run] : runs_) {
        if (run.playback) Advance(instance, run, seconds);
    }
    // Runs that are not released stay after their sound ends, so that they can be started again.
    std::erase_if(runs_, [](const auto& entry) { return entry.second.released && !entry.second.playback; });
}

void BankPlayer::Advance(Instance instance, Run& run, float seconds) {
    const SoundBank::Event& event = *run.event;
    // This check comes before the division below, so a fade of 0 seconds ends here and never
    // divides by zero.
    if (run.playback->HasEnded() || (run.fadeSecondsLeft && *run.fadeSecondsLeft <= 0)) {
        run.playback.reset();
        return Notify(instance, run, kStopped);
    }

    float gain = event.volume * run.volume;
    bool paused = false;
    // Volumes multiply up to the master, so 0.5 on a bus and 0.5 on its parent give 0.25. One
    // muted bus silences the run, and one paused bus pauses it.
    for (const Bus* bus = &RequireBus(event.bus); bus; bus = bus->parent) {
        gain *= bus->muted || bus->volume < 0 ? 0 : bus->volume;
        paused |= bus->paused;
    }
    if (run.fadeSecondsLeft) {
        // With a fade of 0.5 s and steps of 0.2 s the factors are 1, 0.6 and 0.2; then -0.1 s are
        // left and the next step stops the run. The fade also counts down while a bus is paused.
        gain *= *run.fadeSecondsLeft / event.fadeOutSeconds;
        *run.fadeSecondsLeft -= seconds;
    }
    run.playback->SetGain(gain);
    if (event.is3D) run.playback->Place(run.position, event.minDistance, event.maxDistance);
    paused ? run.playback->Pause() : run.playback->Play();
}

void BankPlayer::Notify(Instance instance, const Run& run, Notice notice) {
    // The callback is copied, because the run may be erased or given another one before the notice
    // is delivered.
    if (run.noticeMask & notice) notices_.Post([=, callback = run.callback] { callback(notice, instance); });
}

}  // namespace Engine
