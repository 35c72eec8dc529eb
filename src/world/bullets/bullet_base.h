#pragma once

#include "platform/binding/callback.h"
#include "platform/scene/transform.h"

namespace Velk {

/// The script's table of a shot's parameters. Reading one that is missing, of another type or NaN raises.
class ShotParameters {
public:
    explicit ShotParameters(Engine::ScriptTable table) : table_(std::move(table)) {}

    float Number(std::string_view key) const;
    /// A number that must be finite, for a flight that would otherwise never end.
    float Distance(std::string_view key) const;
    bool Flag(std::string_view key) const;
    /// Units a second; one too low to get anywhere gives way to a default.
    float Speed(std::string_view key) const;
    /// Whether the flight goes on past its target.
    bool Penetrates() const;
    /// How far it goes on: 0 when it does not penetrate. Raises for one that is not finite.
    float Overshoot() const;

private:
    Engine::ScriptTable table_;
};

struct Shot {
    std::string bulletName;  ///< A template of the pool.
    Engine::Vector3 start;
    std::vector<Engine::Vector3> targets;  ///< Exactly one, except for a fan.
    ShotParameters parameters;
    Engine::Callback<> onHit, onFinish;
};

/// Raises where the start or a target, or the distance between them, is not finite.
void RequireFinitePositions(const Shot& shot);

/// One flight at a time of pooled bullets, in game time. The kinds say where the bullets are; this reports each hit
/// once and then the finish, also when no bullet could be had or the shot was wrong.
class BulletBase : public Engine::Component {
public:
    /// A flight that is still running is abandoned: its bullets go back to the pool and it reports nothing more.
    /// Leaves in `shot` the start and the order of targets that were used.
    void Shoot(Shot& shot);

    void Update() override;

    std::string bulletPoolName = "Bullet";

protected:
    struct Progress {
        int hits = 0;  ///< Since the start of the flight.
        bool over = false;
    };

    /// What becomes of a flight that cannot go on.
    static constexpr Progress kCutShort{.hits = 1, .over = true};

    /// Spawns the bullets and plans their way; raises for a wrong shot.
    virtual Progress SetUp(Shot& shot) = 0;
    /// Places the bullets as they are `time` seconds after the shot.
    virtual Progress Advance(float time) = 0;

    // For the error log.
    virtual std::string_view KindName() const = 0;
    virtual std::string DescribeTargets(const Shot& shot) const;

    /// A bullet at the shot's start, facing its first target, that goes back to the pool when the flight ends. Null
    /// without the pool or the template.
    Engine::Transform* GetBulletByName(const Shot& shot);

    void OnDestroy() override;

private:
    struct Flight {
        Engine::Callback<> onHit, onFinish;
        std::vector<Engine::Handle<Engine::Transform>> bullets;
        double timeUsed = 0;
        int hitsReported = 0;
    };

    void Report(Progress progress);
    /// Ends the running flight, if any, without telling the script.
    void Abandon();

    std::shared_ptr<Flight> flight_;  ///< Null while idle.
};

}  // namespace Velk
