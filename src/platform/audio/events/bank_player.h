#pragma once

#include <optional>

#include "platform/audio/events/audio_event_system.h"
#include "platform/audio/events/notice_thread.h"
#include "platform/audio/events/sound_bank.h"
#include "platform/audio/playback.h"
#include "platform/object/handle.h"

namespace Engine {

class SceneObject;

/// The client's own audio-event system: plays the events of SoundBanks on the mixer.
class BankPlayer : public AudioEventSystem {
public:
    void SetBankResolver(BankResolver resolver) override { resolver_ = std::move(resolver); }
    void LoadBank(const std::string& name) override;
    void UnloadAllBankSamples() override;
    void UnloadUnusedBanks() override;

    Description Describe(const std::string& eventPath) const override;
    Instance CreateInstance(const std::string& eventPath) override;

    bool IsValid(Instance instance) const override;
    void SetCallback(Instance instance, NoticeCallback callback, unsigned mask) override;
    void SetVolume(Instance instance, float volume) override;
    void SetPosition(Instance instance, Vector3 position) override;
    void Start(Instance instance) override;
    void StopWithFadeOut(Instance instance) override;
    void Release(Instance instance) override;

    void SetBusVolume(const std::string& busPath, float volume) override { RequireBus(busPath).volume = volume; }
    void SetBusMuted(const std::string& busPath, bool muted) override { RequireBus(busPath).muted = muted; }
    void SetBusPaused(const std::string& busPath, bool paused) override { RequireBus(busPath).paused = paused; }
    void StopBus(const std::string& busPath, bool immediately) override;

    void PlaceListener(Vector3 position, Vector3 forward, Vector3 up) override;
    void SetOverlayActive(bool active) override;
    /// Changes of volume and of the buses are heard from here on.
    void Step(float seconds) override;
    void Shutdown() override { notices_.Stop(); }

    /// What the overlay shows: the banks and the instances.
    std::string Report() const;

private:
    /// Once defined, a bus stays, with its settings.
    struct Bus {
        const Bus* parent = nullptr;
        float volume = 1;
        bool muted = false, paused = false;
    };

    struct Run {
        std::string eventPath;
        std::shared_ptr<SoundBank::Event> event;  ///< Holds its whole bank, which marks that as used.
        std::shared_ptr<const Sound> sound;
        std::optional<Playback> playback;  ///< From the start until the stop.
        NoticeCallback callback;
        unsigned noticeMask = 0;
        Vector3 position;
        float volume = 1;
        std::optional<float> fadeSecondsLeft;
        bool released = false;
    };

    std::shared_ptr<SoundBank::Event> RequireEvent(const std::string& path) const;
    Bus& DefineBus(const std::string& path);
    Bus& RequireBus(const std::string& path);

    /// Calls `change(run)` under the lock, if the instance is valid.
    template <class Change>
    void Edit(Instance instance, Change change);
    void Notify(Instance instance, const Run& run, Notice notice);
    void Advance(Instance instance, Run& run, float seconds);

    BankResolver resolver_;
    std::map<std::string, std::shared_ptr<SoundBank>> banks_;
    std::map<std::string, Bus> buses_{{std::string(SoundBank::kMasterBus), {}}};
    Handle<SceneObject> overlay_;

    mutable std::mutex mutex_;  ///< Guards the runs against Release.
    std::map<Instance, Run> runs_;
    std::uint64_t lastInstance_ = 0;
    NoticeThread notices_;
};

}  // namespace Engine
