/*
 * Runs Lua scripts in the client test fixture to check that NaN or infinite numbers given to
 * particle systems and gradients are either refused or leave no trace once the setting is put
 * back.
 */
#include "support/client_test.h"

namespace {

struct ParticleSystemTest : Testing::ClientTest {};

TEST_F(ParticleSystemTest, ASettingThatWasNotFiniteForAFrameLeavesTheCyclesAndTheEmissionAsTheyWere) {
    // The lifetime of 100 lets no particle die during the wait, so the growth of the count is what
    // was emitted. Half a second at ten a second gives 5, and a cycle of 1 s can start anew only
    // once in it, adding one burst of 1; the range 4 to 7 leaves room for frame timing.
    Lua(R"lua(
        local system = Engine.SceneObject.New("Sparks"):AddComponent(Engine.ParticleSystem)
        system.burstCount, system.emissionRate, system.startLifetime, system.duration = 1, 10, 100, 1
        wait()
        for _, case in ipairs({{"duration", 0 / 0}, {"time", 0 / 0}, {"emissionRate", math.huge},
                               {"simulationSpeed", math.huge}}) do
            local setting, wild = case[1], case[2]
            local kept = system[setting]
            system[setting] = wild
            wait()
            system[setting] = kept
            system:Clear()
            wait()
            local count, time = system.particleCount, system.time
            waitSeconds(0.5)
            -- Five at ten a second, and one burst at most, where a NaN left behind burst at every frame or emitted
            -- nothing ever again.
            local emitted = system.particleCount - count
            assert(emitted >= 4 and emitted <= 7, setting .. ": " .. emitted)
            near(system.time, (time + 0.5) % 1, 1e-4)
        end
    )lua");
}

}  // namespace

TEST_F(ParticleSystemTest, GradientKeysMustHaveTimes) {
    // The refused keys hold blue at 0.5, so the even mix of red and blue there shows that the
    // gradient kept its old two keys.
    Lua(R"lua(
        local red, blue = Engine.Color(1, 0, 0), Engine.Color(0, 0, 1)
        local keys = {Engine.ColorKey(1, blue), Engine.ColorKey(0 / 0, red), Engine.ColorKey(0, red),
                      Engine.ColorKey(0.5, blue)}
        fails("NaN", Engine.Gradient, keys)
        local gradient = Engine.Gradient({Engine.ColorKey(0, red), Engine.ColorKey(1, blue)})
        fails("NaN", function() gradient.keys = keys end)
        equal(#gradient.keys, 2)
        near(gradient:Evaluate(0.5), Engine.Color(0.5, 0, 0.5))
    )lua");
}
