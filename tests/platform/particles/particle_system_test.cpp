#include "support/client_test.h"

namespace {

struct ParticleSystemTest : Testing::ClientTest {};

TEST_F(ParticleSystemTest, ATimeOrDurationThatWasNotANumberLeavesTheCyclesAsTheyWere) {
    Lua(R"lua(
        local system = Engine.SceneObject.New("Sparks"):AddComponent(Engine.ParticleSystem)
        system.burstCount, system.emissionRate, system.startLifetime, system.duration = 1, 0, 100, 1
        wait()
        for _, setting in ipairs({"duration", "time"}) do
            local kept = system[setting]
            system[setting] = 0 / 0
            wait()
            system[setting] = kept
            system:Clear()
            wait()
            local count, time = system.particleCount, system.time
            waitSeconds(0.5)
            -- One burst at most, where a NaN left behind burst at every frame.
            assert(system.particleCount <= count + 1, system.particleCount)
            near(system.time, (time + 0.5) % 1, 1e-4)
        end
    )lua");
}

}  // namespace
