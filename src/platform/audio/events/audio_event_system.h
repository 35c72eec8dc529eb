#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/audio/replaceable_service.h"
#include "platform/diagnostics/error.h"
#include "platform/math/vector.h"

namespace Engine {

/// No loaded bank defines the event.
class AudioEventNotFound : public Error {
public:
    using Error::Error;
};

/// The event's sound cannot be read or decoded, so the event cannot play.
class AudioEventUndecodable : public Error {
public:
    using Error::Error;
};

/// Banks of authored sound events, their instances and their buses. Main thread only, but for `Release`.
class AudioEventSystem : public ReplaceableService<AudioEventSystem> {
public:
    /// Never reused. A call for an instance that is no longer valid does nothing.
    enum class Instance : std::uint64_t {};
    enum Notice : unsigned { kStarted = 0x08, kStopped = 0x20 };
    /// Runs on the system's own thread, also for an instance that has been released.
    using NoticeCallback = std::function<void(Notice, Instance)>;
    /// From a bank's name to the URL of its file.
    using BankResolver = std::function<std::string(const std::string&)>;

    struct Description {
        int lengthMs = 0;
        bool is3D = false;
    };

    static std::unique_ptr<AudioEventSystem> MakeStandIn();
    /// The frame loop's step; it does not make the system.
    static void StepIfMade();

    virtual void SetBankResolver(BankResolver resolver) = 0;
    /// Does nothing for a bank that is loaded, and raises for one that is missing or corrupt. No samples are decoded.
    virtual void LoadBank(const std::string& name) = 0;
    /// Instances keep the samples that they are playing.
    virtual void UnloadAllBankSamples() = 0;
    /// Those of which no event has an instance.
    virtual void UnloadUnusedBanks() = 0;

    /// Both raise AudioEventNotFound, and AudioEventUndecodable when the event's sound cannot be read; the second also
    /// when it does not decode.
    virtual Description Describe(const std::string& eventPath) const = 0;
    virtual Instance CreateInstance(const std::string& eventPath) = 0;

    virtual bool IsValid(Instance instance) const = 0;
    /// `mask` is a sum of the notices that are wanted.
    virtual void SetCallback(Instance instance, NoticeCallback callback, unsigned mask) = 0;
    virtual void SetVolume(Instance instance, float volume) = 0;
    /// Ignored by an event that is not 3D.
    virtual void SetPosition(Instance instance, Vector3 position) = 0;
    virtual void Start(Instance instance) = 0;
    virtual void StopWithFadeOut(Instance instance) = 0;
    /// Ends the handle's validity; the sound plays on until it stops. Any thread.
    virtual void Release(Instance instance) = 0;

    // These act on the buses below too, and raise for a bus that no bank has defined.
    virtual void SetBusVolume(const std::string& busPath, float volume) = 0;
    virtual void SetBusMuted(const std::string& busPath, bool muted) = 0;
    virtual void SetBusPaused(const std::string& busPath, bool paused) = 0;
    virtual void StopBus(const std::string& busPath, bool immediately) = 0;

    virtual void PlaceListener(Vector3 position, Vector3 forward, Vector3 up) = 0;
    virtual void SetOverlayActive(bool active) = 0;
    virtual void Step(float seconds) = 0;
};

}  // namespace Engine
