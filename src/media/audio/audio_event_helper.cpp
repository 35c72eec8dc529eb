#include "media/audio/audio_event_helper.h"

#include <map>
#include <mutex>
#include <set>
#include <unordered_set>

#include "content/paths/file_utils.h"
#include "core/logging/clogger.h"
#include "platform/audio/events/audio_event_system.h"
#include "platform/binding/convert.h"
#include "platform/diagnostics/debug.h"
#include "platform/scene/transform.h"

namespace Velk {

using namespace Engine;
using Framework::CLogger;

namespace {

using Instance = AudioEventSystem::Instance;

constexpr const char* BankPrefix = "gameaudio/";
constexpr const char* BankExtension = ".bank";

std::string KeyOf(Instance instance) {
    return std::to_string(static_cast<std::uint64_t>(instance));
}

/// What the main thread shares with the event system's own.
class PlayingEvents {
public:
    /// One that has already stopped is not entered: its key waits for delivery instead.
    void Enter(Instance instance) {
        const std::lock_guard lock(mutex_);
        std::string key = KeyOf(instance);
        if (!stoppedKeys_.contains(key)) playing_[std::move(key)] = instance;
    }

    std::optional<Instance> Find(const std::string& key) {
        const std::lock_guard lock(mutex_);
        const auto found = playing_.find(key);
        return found == playing_.end() ? std::nullopt : std::optional(found->second);
    }

    std::optional<Instance> Take(const std::string& key) {
        const std::lock_guard lock(mutex_);
        const auto entry = playing_.extract(key);
        return entry ? std::optional(entry.mapped()) : std::nullopt;
    }

    void MarkStopped(Instance instance) {
        const std::lock_guard lock(mutex_);
        std::string key = KeyOf(instance);
        playing_.erase(key);
        if (stoppedKeys_.insert(key).second) stopped_.push_back(std::move(key));
    }

    std::vector<std::string> TakeStopped() {
        const std::lock_guard lock(mutex_);
        stoppedKeys_.clear();
        return std::exchange(stopped_, {});
    }

    /// Drops the stopped keys that `keep` refuses, in place.
    template <class Keep>
    void KeepStopped(Keep keep) {
        const std::lock_guard lock(mutex_);
        std::erase_if(stopped_, [&](const std::string& key) { return !keep(key) && stoppedKeys_.erase(key) > 0; });
    }

private:
    std::mutex mutex_;
    std::map<std::string, Instance> playing_;
    std::vector<std::string> stopped_;  ///< In the order that they stopped.
    /// The same keys, so that entering each of many events that stop at once is not a walk over all of them.
    std::unordered_set<std::string> stoppedKeys_;
};

struct EndListener {
    ScriptFunction function;
    std::set<std::string> wantedKeys;
};

std::string BankUrl(const std::string& name) {
    return Framework::FileUtils::Instance().FullPathForFile(BankPrefix + name + BankExtension,
                                                            Framework::ResourceType::AUDIO_BANK);
}

bool CheckBankLoaded(const std::string& bank) {
    try {
        AudioEventSystem::Get().LoadBank(bank);
        return true;
    } catch (const Error& error) {
        CLogger::LogWarn(fmt::format("AudioEventHelper: the bank {} is not loaded: {}", bank, error.what()));
        return false;
    }
}

float SecondsOf(const AudioEventSystem::Description& event) {
    return static_cast<float>(event.lengthMs) / 1000;
}

void StartWithNotices(AudioEventSystem& system, Instance instance) {
    PlayingEvents& events = Local<PlayingEvents>();
    const auto onNotice = [&system, &events](AudioEventSystem::Notice notice, Instance subject) {
        if (notice != AudioEventSystem::kStopped) return;
        events.MarkStopped(subject);
        system.Release(subject);
    };
    system.SetCallback(instance, onNotice, AudioEventSystem::kStarted | AudioEventSystem::kStopped);
    system.Start(instance);
}

void ReportNotStarted(const std::string& bank, const std::string& path) {
    CLogger::Log(fmt::format("需要播放的声音事件创建失败>>>{0} -- {1}", bank, path));
}

}  // namespace

void AudioEventHelper::InitAudioStudio(const std::vector<std::string>& banks, ScriptFunction listener) {
    AudioEventSystem& system = AudioEventSystem::Get();
    system.SetBankResolver(BankUrl);
    for (const std::string& bank : banks) system.LoadBank(bank);
    Local<EndListener>().function = std::move(listener);
}

void AudioEventHelper::PlayEvent(const std::string& bank, const std::string& path, Vector3 position, Transform* parent,
                                 ScriptFunction onStarted) {
    if (!CheckBankLoaded(bank)) return onStarted(false);
    AudioEventSystem& system = AudioEventSystem::Get();
    AudioEventSystem::Description event;
    Instance instance{};
    try {
        // Once the instance has its sound, the length is that of the decoded samples.
        instance = system.CreateInstance(path);
        event = system.Describe(path);
    } catch (const AudioEventNotFound&) {
        ReportNotStarted(bank, path);
        return onStarted(false);
    } catch (const AudioEventUndecodable& error) {
        // An error, not a notice: release builds keep only those, and content that does not decode must show.
        CLogger::LogError(
            fmt::format("AudioEventHelper: the event {} of the bank {} cannot play: {}", path, bank, error.what()));
        return onStarted(false);
    }

    if (event.is3D) system.SetPosition(instance, parent ? parent->Position() : position);
    StartWithNotices(system, instance);
    // The key is the script's before the instance is tracked: inside this call it stops and adjusts nothing. An error
    // there leaves it tracked all the same, so that the script can still stop what plays.
    try {
        onStarted(true, KeyOf(instance), SecondsOf(event));
    } catch (...) {
        Local<PlayingEvents>().Enter(instance);
        throw;
    }
    Local<PlayingEvents>().Enter(instance);
}

void AudioEventHelper::StopEvent(const std::string& key) {
    const auto instance = Local<PlayingEvents>().Take(key);
    AudioEventSystem& system = AudioEventSystem::Get();
    if (!instance || !system.IsValid(*instance)) return;
    system.StopWithFadeOut(*instance);
    system.Release(*instance);
}

void AudioEventHelper::SetEventVolume(const std::string& key, float volume) {
    if (const auto instance = Local<PlayingEvents>().Find(key)) AudioEventSystem::Get().SetVolume(*instance, volume);
}

float AudioEventHelper::GetEventLength(const std::string& bank, const std::string& path) {
    return CheckBankLoaded(bank) ? SecondsOf(AudioEventSystem::Get().Describe(path)) : 0;
}

void AudioEventHelper::AddEventCallbackListener(std::string key) {
    Local<EndListener>().wantedKeys.insert(std::move(key));
}

void AudioEventHelper::Update() {
    EndListener& listener = Local<EndListener>();
    PlayingEvents& events = Local<PlayingEvents>();
    if (!listener.function) {
        // The ends asked for wait for a listener. The others go now, as a delivery would drop them, so that a game that
        // never listens does not keep the key of every event that it has played.
        return events.KeepStopped([&](const std::string& key) { return listener.wantedKeys.contains(key); });
    }
    for (const std::string& key : events.TakeStopped()) {
        if (listener.wantedKeys.erase(key)) Guard([&] { listener.function(key, RESULT_STOPPED); });
    }
}

}  // namespace Velk
