/*
 * Checks photos, which show objects in a UI element through a rig's texture, and snapshots of the
 * screen or of one camera. The fixture leaves services, camera and colours in Lua globals that the
 * tests' scripts share. Rigs come from the cache by Fetch and go back by Return, while captures
 * arrive through callbacks, so the scripts wait some frames before reading pixels.
 */
#include "media/bindings.h"
#include "media/capture/photo_producer.h"
#include "media/capture/snapshot_taker.h"
#include "platform/ui/canvas/canvas.h"
#include "support/client_test.h"
#include "support/picture.h"
#include "support/ui_builder.h"

namespace {

using namespace Engine;

/// `camera` fills the screen with blue; `element` covers x from 10 and y from 20, for 39.2 x 39.7 pixels.
struct CaptureTest : Testing::ClientTest {
    CaptureTest() : ClientTest(Bindings::Media, Testing::ScreenOf(96, 64)) {
        SceneObject::New("Services").AddComponent<Framework::SnapshotTaker>();
        SetGlobal("element",
                  &Testing::AddRect(Testing::MakeCanvas(), "Photo", {10, 20, 39.2f, 39.7f}).GetSceneObject());
        // The names set here are global because a local would end with this chunk, out of reach of
        // the tests' own scripts.
        Lua(R"lua(
            red, green, blue = Engine.Color(1, 0, 0), Engine.Color(0, 1, 0), Engine.Color(0, 0, 1)
            taker, cache = Framework.SnapshotTaker.Instance, Framework.PhotoProducerCache.Instance
            camera = Engine.SceneObject.New("Camera"):AddComponent(Engine.Camera)
            camera.backgroundColor = blue

            function cube(color, z)
                local object = Engine.SceneObject.CreatePrimitive(Engine.Primitive.Cube)
                object.transform.position = Engine.Vector3(0, 0, z)
                local material = object:GetComponent(Engine.Renderer).material
                material.shader, material.color = Engine.Shader.Find("Unlit"), color
                return object
            end
        )lua");
    }
};

TEST_F(CaptureTest, APhotoShowsItsObjectsInTheSnapshotAndIsTransparentAroundThem) {
    // The texture is 40 wide because 39.2 is rounded up. The photo's camera stands at x = 3,
    // turned by -90 degrees about y, and so looks back at the cube at the origin. Pixel (12, 22)
    // is just inside the element's corner, where the blue behind it must show. In the last check
    // Lua cuts pixels() to its first value, the middle.
    Lua(R"lua(
        cache:SetCullingLayer(20)
        local photo = Framework.PhotoBase.Add(element)
        fails("not turned on", photo.RemoveAllTargets, photo)
        photo:TurnOn()
        photo:ShowTarget(cube(red, 0), true)
        photo:SetCameraPosition(3, 0, 0)
        photo:SetCameraRotation(0, -90, 0)
        equal({photo.producer.renderTexture.width, photo.producer.producerContainer.name}, {40, "PhotoProducer_1"})

        local function pixels()
            local shot
            taker:TakeSnapshot(function(texture) shot = texture end)
            wait(2)
            return shot:GetPixel(30, 40), shot:GetPixel(12, 22)
        end
        local middle, corner = pixels()
        near(middle, red)
        near(corner, blue)
        photo:TurnOff()
        near(pixels(), blue)
    )lua");
}

TEST_F(CaptureTest, RigsAreKeptUpToTheCapacityOfTheirSize) {
    // With room for one rig, kept must survive being returned twice, while surplus is destroyed. A
    // photo of 7.5 x 7.1 rounds up to 8 x 8 and so gets kept, whose container then follows the
    // element's active state. Destroying the element gives the rig back.
    Lua(R"lua(
        equal(cache:Fetch(0, 8), nil)
        fails("cannot measure", cache.Fetch, cache, 0 / 0, 8)
        fails("100000", cache.Fetch, cache, 100000, 8)

        cache:SetCapacity(8, 8, 1)
        local kept, surplus = cache:Fetch(8, 8), cache:Fetch(8, 8)
        for _, rig in ipairs {kept, kept, surplus} do cache:Return(rig) end
        wait(1)
        equal({kept.producerContainer.activeSelf, surplus.producerContainer}, {false})
        assert(cache:Fetch(8, 8) == kept and kept.producerContainer.activeSelf)
        cache:Return(kept)

        element:SetActive(false)
        local photo = Framework.PhotoBase.Add(element)
        photo:TurnOn(7.5, 7.1)
        assert(photo.producer == kept and not kept.producerContainer.activeSelf)
        element:SetActive(true)
        assert(kept.producerContainer.activeSelf and element:GetComponent(Engine.RawImage).texture == kept.renderTexture)
        Engine.Object.Destroy(element)
        wait(1)
        assert(cache:Fetch(8, 8) == kept)
    )lua");
}

// With a capacity of 1, the second Fetch meets the damaged rig and must replace it. A turn ends by
// damaging the kept rig again, so the next one starts from that state.
TEST_F(CaptureTest, AKeptRigWhosePartAScriptDestroysIsGivenOutNoMore) {
    // It was handed to the next photo of its size, which showed nothing or could not show its objects.
    Lua(R"lua(
        cache:SetCapacity(8, 8, 1)
        for _, part in ipairs {"renderTexture", "rtCamera", "targetContainer"} do
            local broken = cache:Fetch(8, 8)
            cache:Return(broken)
            Engine.Object.Destroy(broken[part])
            wait(1)
            local rig = cache:Fetch(8, 8)
            assert(rig ~= broken, part)
            wait(1)
            equal({broken.producerContainer, rig.renderTexture.width}, {nil, 8})
            cache:Return(rig)
            Engine.Object.Destroy(rig.renderTexture)
            wait(1)
        end
    )lua");
}

TEST_F(CaptureTest, CapturesOfOneFrameReachTheirOwnFunctions) {
    // Both captures are requested in the same frame, and their different sizes would reveal a
    // mix-up. The table got is passed along and returns as the callback's self. Red at z = 3 must
    // hide green at z = 5 despite green's higher sortingOrder.
    Lua(R"lua(
        cube(red, 3)
        cube(green, 5):GetComponent(Engine.Renderer).sortingOrder = 1
        local own = Engine.RenderTexture.New(8, 8)
        camera.targetTexture = own
        fails("0 x 16", taker.CaptureCamera, taker, camera, Engine.Rect(0, 0, 0, 16), print)

        local got = {}
        taker:TakeSnapshot(function(self, texture) self.screen = texture end, got)
        taker:CaptureCamera(camera, Engine.Rect(0, 0, 32, 16), function(texture) got.view = texture end)
        wait(2)
        equal({got.screen.width, got.screen.height, got.view.width, got.view.height}, {96, 64, 32, 16})
        near(got.view:GetPixel(16, 8), red)
        near(got.view:GetPixel(1, 1), blue)
        assert(camera.targetTexture == own)
    )lua");
}

TEST(PhotoProducerCounter, WrapsToTheOppositeSideOfTheGrid) {
    Framework::PhotoProducerCounter counter;
    EXPECT_EQ(counter.GenPosition(), (Vector3{2000, 0, 0}));
    while (counter.Value() < 27000) counter.GenPosition();
    // This is 30 steps of 2000 along z. The next position changes sign instead of going on to
    // 62000.
    EXPECT_EQ(counter.GenPosition(), (Vector3{0, 0, 60000}));
    EXPECT_EQ(counter.GenPosition(), (Vector3{0, 0, -60000}));
}

}  // namespace
