/*
 * Carries a shot from launch to finish and reads its parameters. Shoot checks the positions, lets
 * SetUp begin the flight and keeps callbacks and bullets in a shared Flight; Update then adds the
 * frame's time and passes what Advance returns to Report, which makes the callbacks. A component
 * has one flight at a time. A new shot, the end of a flight and destruction all go through
 * Abandon, which hands the bullets back to the pool.
 */
#include "world/bullets/bullet_base.h"

#include <algorithm>

#include "platform/diagnostics/debug.h"
#include "platform/pools/instance_pool.h"
#include "platform/runtime/time.h"

namespace Velk {

using namespace Engine;

namespace {

constexpr float kMinSpeed = 0.1f;
constexpr float kDefaultSpeed = 10;
constexpr int kPenetrateMode = 1;

}  // namespace

// A flight to a target whose distance is no finite number never arrives.
void RequireFinitePositions(const Shot& shot) {
    // Finite points can still be too far apart: between x = 3e38 and x = -3e38 the distance
    // overflows to infinity.
    const auto isNear = [&](Vector3 target) { return std::isfinite(Engine::Distance(shot.start, target)); };
    if (!IsFinite(shot.start) || !std::ranges::all_of(shot.targets, isNear)) {
        throw Error("the start and the targets, and the distances between them, must be finite");
    }
}

float ShotParameters::Number(std::string_view key) const {
    // Infinity passes here, so a speed may be infinite; Distance refuses it.
    const float number = table_.Get<float>(key);
    if (std::isnan(number)) throw Error("\"{}\" is not a number", key);
    return number;
}

float ShotParameters::Distance(std::string_view key) const {
    const float distance = Number(key);
    if (std::isinf(distance)) throw Error("\"{}\" must be finite", key);
    return distance;
}

bool ShotParameters::Flag(std::string_view key) const {
    return table_.Get<bool>(key);
}

float ShotParameters::Speed(std::string_view key) const {
    const float speed = Number(key);
    // Zero, negative and tiny speeds become 10, while 0.1 itself is kept.
    return speed < kMinSpeed ? kDefaultSpeed : speed;
}

bool ShotParameters::Penetrates() const {
    return table_.Get<int>("bulletMode") == kPenetrateMode;
}

float ShotParameters::Overshoot() const {
    return Penetrates() ? Distance("penetrateDist") : 0;
}

void BulletBase::Shoot(Shot& shot) {
    // Ends an earlier flight without calling its onFinish.
    Abandon();
    const auto flight = flight_ = std::make_shared<Flight>(Flight{shot.onHit, shot.onFinish});
    Progress progress = kCutShort;
    try {
        RequireFinitePositions(shot);
        progress = SetUp(shot);
    } catch (const Error& error) {
        Debug::LogError(fmt::format(
            "some error occured when shoot bullet {}!!!\n bulletTran({}) shootStarts.length({}) "
            "shootEnds.length({})\n error msg:{}",
            KindName(), shot.bulletName, ToValue(shot.start).ToText(), DescribeTargets(shot), error.what()));
    }
    // If another shot or an Abandon came in during SetUp, this progress belongs to a flight that
    // is over and must not be reported on the new one.
    if (flight_ == flight) Report(progress);
}

// The flight's clock is a double: a float one far on stood still once a frame's time fell below its precision, as in
// slow motion, and its bullets never came back.
void BulletBase::Update() {
    if (flight_) Report(Advance(static_cast<float>(flight_->timeUsed += Time::DeltaTime())));
}

std::string BulletBase::DescribeTargets(const Shot& shot) const {
    return ToValue(shot.targets.front()).ToText();
}

Transform* BulletBase::GetBulletByName(const Shot& shot) {
    InstancePool* pool = InstancePool::Find(bulletPoolName);
    if (!pool || !flight_) return nullptr;
    const std::shared_ptr<Flight> flight = flight_;
    // Turns the bullet towards the first target, so the shot needs at least one.
    Transform* bullet =
        pool->Spawn(shot.bulletName, shot.start, Quaternion::LookRotation(shot.targets.front() - shot.start));
    flight->bullets.emplace_back(bullet);
    return bullet;
}

void BulletBase::OnDestroy() {
    Abandon();
}

// Either callback may fire the next shot from this very component.
void BulletBase::Report(Progress progress) {
    const std::shared_ptr<Flight> flight = flight_;
    // The hits in progress are a running total: with 1 reported and a total of 3, onHit is called
    // twice more.
    while (flight->hitsReported < progress.hits) {
        ++flight->hitsReported;
        Guard(flight->onHit);
        // Once a callback has replaced or ended the flight, its remaining hits and its onFinish
        // are dropped.
        if (flight_ != flight) return;
    }
    if (!progress.over) return;
    // Comes before onFinish: a shot fired from that callback would otherwise be abandoned here.
    // The local pointer keeps the callback alive.
    Abandon();
    Guard(flight->onFinish);
}

void BulletBase::Abandon() {
    // Empties flight_ before any bullet is despawned, so a nested call finds no flight and returns
    // no bullet twice.
    const std::shared_ptr<Flight> flight = std::exchange(flight_, nullptr);
    InstancePool* pool = InstancePool::Find(bulletPoolName);
    if (!flight || !pool) return;
    for (const Handle<Transform>& bullet : flight->bullets) {
        if (bullet) pool->Despawn(*bullet);
    }
}

}  // namespace Velk
