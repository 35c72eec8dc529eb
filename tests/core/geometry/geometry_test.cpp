/*
 * Checks the script-facing geometry, mesh and texture helpers, mostly by assertions inside Lua.
 * Where a result has to be visible, the Lua part sets up the scene and C++ counts the pixels of
 * the picture between two script runs.
 */
#include "core/bindings.h"
#include "support/picture.h"
#include "support/ui_test.h"

namespace {

using GeometryTest = Testing::UiTest<Bindings::Core>;

TEST_F(GeometryTest, AMarkerCoversTheCubeThatItIsPlacedOver) {
    // The unlit shader keeps the cube pure red, so its pixels can be counted exactly. Canvas
    // positions are measured from the centre, hence the 320 and 180 taken off. At scale 2 the
    // 50-wide marker reaches 50 to each side; flooring x puts its edges on whole numbers, which
    // shows that the left edge belongs to it and the right one does not. The scale goes back to 1
    // before the picture is taken.
    Lua(R"lua(
        local V, Geometry = Engine.Vector3, Framework.GeometryUtil
        local camera = Engine.SceneObject.New():AddComponent(Engine.Camera)
        camera.transform.position, camera.transform.eulerAngles = V(0, 3, -10), V(10, 5, 0)
        local cube = Engine.SceneObject.CreatePrimitive(Engine.Primitive.Cube)
        cube.transform.position = V(4, 1, 2)
        local paint = cube:GetComponent(Engine.Renderer).material
        paint.shader, paint.color = Engine.Shader.Find("Unlit"), Engine.Color(1, 0, 0)
        wait()

        function mark()
            local marker = element(Engine.Image, 0, 0, 50, 50).transform
            local met, x, y, z = Geometry.WorldTo2DCameraPoint(4, 1, 2, camera, canvas.transform, nil, 0, 0, 0)
            assert(met)
            marker.position = V(x, y, z)
            near(Geometry.ScreenTo3DWorldPoint(x, y, camera, 4, 1, 2), V(4, 1, 2))
            near(Geometry.LocalToCanvasPos(marker, canvas), Engine.Vector2(x - 320, y - 180))
            marker.position, marker.localScale = V(math.floor(x), y, z), V(2, 2, 2)
            assert(Geometry.RectContainsScreenPoint(V(math.floor(x) - 50, y), canvas, marker, nil))
            assert(not Geometry.RectContainsScreenPoint(V(math.floor(x) + 50, y), canvas, marker, nil))
            marker.localScale = V.one
            wait()
        end
    )lua");
    EXPECT_GT(Testing::Picture().Count({1, 0, 0}), 400);
    // The global function is kept from the first script run, so that the red cube can be counted
    // before the marker hides it.
    Lua("mark()");
    EXPECT_EQ(Testing::Picture().Count({1, 0, 0}), 0);
}

TEST_F(GeometryTest, AnglesAndMistakes) {
    // Sums wrap into 0 up to 360: 10 - 30 = -20 becomes 340, and 350 + 20 becomes 10. The angle to
    // the x axis ignores z and the signs, so (-1, 1) gives 45 and (-3, 0) gives 0; with neither x
    // nor y it is 90.
    Lua(R"lua(
        local V, Geometry = Engine.Vector3, Framework.GeometryUtil
        equal({Geometry.SubstractAngle(10, 30), Geometry.AddAngle(350, 20), Geometry.AddAngle(-720, 0)}, {340, 10, 0})
        for to, angle in pairs{[V(1, 1, 5)] = 45, [V(-1, 1)] = 45, [V(0, -2)] = 90, [V(-3)] = 0, [V(0, 0, 7)] = 90} do
            near(Geometry.CalculateAngleOfXAxis(V.zero, to), angle)
        end
        fails("3 corners", Geometry.GetSurfaceNormalVec, {V.one})
        fails("outside a vector", Geometry.ChangeVector2, Engine.Vector2(), 2, 0)
        fails("axis", Geometry.SetSize, canvas.transform, 2, 0)
        fails("has no mesh", Velk.MeshUtil.GetMeshBoundSize, canvas.gameObject)
    )lua");
}

TEST_F(GeometryTest, TexturesAreBlendedScaledAndSaved) {
    SetGlobal("path", folder / "saved.jpg");
    // Offset 1 lays ink pixel 0 on paper pixel 1. Its alpha of 0.5 mixes half red with half blue,
    // and the result is opaque although the paper there was transparent. The huge offset must
    // leave the paper unchanged. Saving destroys the texture, so its pixels are read first.
    Lua(R"lua(
        local Util, C = Framework.TextureUtil, Engine.Color
        local ink, paper = Engine.Texture2D(2, 1), Engine.Texture2D(2, 1)
        ink:SetPixel(0, 0, C(1, 0, 0, 0.5))
        paper:SetPixel(1, 0, C(0, 0, 1, 0))
        fails("negative", Util.DrawTexture, ink, paper, -1, 0)
        Util.DrawTexture(ink, paper, 2^31 - 1, 0)
        Util.DrawTexture(ink, paper, 1, 0)
        near(paper:GetPixel(1, 0), C(0.5, 0, 0.5, 1), 0.01)
        near(Util.ScaleTexture(paper, 4, 4):GetPixel(3, 0), C(0.5, 0, 0.5, 1), 0.01)
        assert(not pcall(Util.ScaleTexture, paper, 1e9, 1e9))
        equal(Util.ConvertBase64ToTexture("AAAA", 1, 1), nil)

        Util.SaveTextureToPath(paper, path)
        Framework.AutoDestroyDuration.Get(Engine.SceneObject.New("Spark")).Duration = 0.05
        wait(2)
        assert(not paper:IsAlive() and Engine.SceneObject.Find("Spark"))
        wait(3)
        assert(not Engine.SceneObject.Find("Spark"))
    )lua");
    // JPEG does not keep exact colours, so the check is that the file decodes and has the paper's
    // width.
    EXPECT_EQ(Engine::Bitmap::Decode(folder.Read("saved.jpg")).Width(), 2);
    EXPECT_TRUE(TakeError("ConvertBase64ToTexture error:"));
}

}  // namespace
