/*
 * Checks that a follow camera allocates nothing while it moves or rests, and that its transform
 * stays untouched at rest. Time is advanced by hand, and only the camera's two update steps run
 * inside the allocation count.
 */
#include "allocations.h"
#include "measure.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "world/bindings.h"
#include "world/cameras/framework_follow.h"
#include "world/cameras/game_follow.h"

namespace {

using namespace Engine;

// The camera eases to its pose and shakes, and then rests.
template <class Follow>
void RestingCameraFrames(benchmark::State& bench) {
    Runtime runtime{{}, Bindings::World};
    SceneObject& eye = SceneObject::New();
    eye.AddComponent<Camera>();
    Follow& follow = eye.AddComponent<Follow>();
    const auto runFrames = [&] {
        double allocations = 0;
        // A thousand frames last about 16.7 seconds; the first run must bring the camera to rest,
        // since the second counts any movement.
        for (int frame = 0; frame < 1000; ++frame) {
            Time::BeginFrame(1.0f / 60);
            allocations += Bench::Allocations([&] {
                follow.Update();
                follow.LateUpdate();
            });
        }
        return allocations;
    };

    for (auto _ : bench) {
        follow.toArg->Set({.focusPos = {1, 2, 3}, .yawAngle = 30, .pitchAngle = 60, .dist = 10, .fov = 40});
        follow.shaker->Shake(1, 0.5f, Cameras::ShakeMode::Screen, 0.1f);
        Bench::ReportAtMost(bench, "allocations while moving", runFrames(), 0);

        // Read after the first run, so the difference counts only changes made at rest.
        const uint32_t pose = eye.GetTransform().PoseVersion();
        Bench::ReportAtMost(bench, "allocations at rest", runFrames(), 0);
        Bench::ReportAtMost(bench, "moves at rest", eye.GetTransform().PoseVersion() - pose, 0);
    }
}
BENCHMARK(RestingCameraFrames<Velk::CameraMmoFollow>)->Iterations(1);
BENCHMARK(RestingCameraFrames<Framework::CameraMmoFollow>)->Iterations(1);

}  // namespace
