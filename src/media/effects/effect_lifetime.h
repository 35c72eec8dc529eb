#pragma once

#include <string_view>

#include "platform/math/quaternion.h"
#include "platform/pools/instance_pool.h"

// What decides when an effect shows and when it goes. All delays are in game time.
namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Velk {

/// Makes and destroys copies; the pool name is ignored.
struct InstanceManager {
    static constexpr bool POOLING_ENABLED = false;

    static Engine::Transform& Spawn(std::string_view poolName, Engine::Transform& original, Engine::Vector3 position,
                                    Engine::Quaternion rotation);
    static void Despawn(std::string_view poolName, Engine::Transform& instance);
};

/// A component with one countdown.
class DelayTimer : public Engine::Component {
protected:
    enum class Runs { WhileActive, EvenIfInactive };

    /// Replaces a countdown under way.
    void StartTimer(float seconds, Runs runs);

private:
    Engine::Routine CountDown(float seconds);
    virtual void OnDelay() = 0;

    Engine::RoutineId timer_{};
};

/// A timer that starts afresh at each enable and ends with the object's deactivation, so that an effect that is used
/// again never meets the countdown of its last use.
class EnableTimer : public DelayTimer {
public:
    void OnEnable() override { StartTimer(Delay(), Runs::WhileActive); }

private:
    virtual float Delay() const = 0;
};

/// Returns its object to its instance pool `delayTime` seconds of game time after each enable.
class DelayDespawn final : public EnableTimer {
public:
    float delayTime = 0;
    std::string poolName;

private:
    float Delay() const override { return delayTime; }
    void OnDelay() override { InstanceManager::Despawn(poolName, GetTransform()); }
};

/// Deactivates its object `m_delayTime` seconds of game time after each enable.
class DelayDeactiveObjects final : public EnableTimer {
public:
    float m_delayTime = 1;

private:
    float Delay() const override { return m_delayTime; }
    void OnDelay() override;
};

/// Hides its object for a while: after each spawn, or with `dontUseSpawned` after its first frame.
class DelayActiveObjects final : public DelayTimer, public Engine::PoolListener {
public:
    void Start() override;
    void OnSpawned() override;

    float m_delayTime = 1;
    bool dontUseSpawned = false;

private:
    void Hide();
    void OnDelay() override;
};

/// Removes its object when its particles have died or its sound has ended, whichever comes first.
class SelfDespawn final : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;

    std::string poolName;

private:
    Engine::Routine WatchParticles();
    Engine::Routine WatchSound();

    Engine::Handle<Engine::ParticleSystem> particles_;
    Engine::Handle<Engine::AudioSource> audioSource_;
};

}  // namespace Velk
