/*
 * Plays camera moves through the cutscene manager and checks the pose, the order of the end events
 * and the colour of the fades. Moves wait in a queue and run one after another, each with a
 * callback at its end; shakes run beside the queue. The fixture's Lua helpers make steps with
 * default fields and collect the events by name, and a test then runs frames of known length and
 * compares. The flag that a move is playing and the play speed are also reached through the class,
 * so a script that changes them affects more than one manager.
 */
#include "support/client_test.h"
#include "support/picture.h"
#include "world/bindings.h"

namespace {

using Testing::Picture;

// `manager` sits on the same object as the main camera, whose transform is `view`. The shared
// `poses` lie at x 1, 2 and 3, so the x of the view tells which one a move has reached.
struct CutsceneTest : Testing::ClientTest {
    CutsceneTest() : ClientTest(Bindings::World, Testing::ScreenOf(16, 16)) {
        // `step` supplies missing fields through a metatable, so `step{}` is complete while a
        // plain `{}` lacks them. `note` makes a callback that logs its name, and `heard` compares
        // the log and empties it, so each call covers just the time since the one before.
        Lua(R"lua(
            V, Color, New, Find = Engine.Vector3, Engine.Color, Engine.SceneObject.New, Engine.SceneObject.Find
            Manager = Velk.Cutscene.CameraAnimationManager
            local eye = New("Eye")
            eye.tag = "MainCamera"
            camera, view, manager = eye:AddComponent(Engine.Camera), eye.transform, eye:AddComponent(Manager)
            camera.backgroundColor = Color(0, 0, 1)
            poses, angles = {V(1, 0, 0), V(2, 0, 0), V(3, 0, 0)}, {V(0, 0, 0), V(0, 90, 0), V(0, 180, 0)}

            function step(keys)
                return setmetatable(keys, {__index = {
                    id = 7, des = "", duration = 1, startDelay = 0, endDelay = 0, startFade = false, endFade = false,
                    clrStart = Color(1, 0, 0), clrEnd = Color(0, 1, 0), autoRotation = false, isOppositePath = false,
                    rootPos = V(0, 0, 0)}})
            end

            local events = {}
            function note(name) return function() events[#events + 1] = name end end
            function heard(expected)
                equal(table.concat(events, " "), expected)
                events = {}
            end
        )lua");
    }

    /// Frames of a quarter of a second, which add up without rounding.
    void RunQuarters(int count) { RunFrames(count, 0.25f); }
};

TEST_F(CutsceneTest, QueuedStepsPassTheirPointsAndEndInOrder) {
    // The moves last 1, 1 and 1.5 seconds, since the cut holds each of three poses for 0.5. The
    // call without a step adds nothing, and its event must stay out of the log. `at` is global
    // because the scripts below call it.
    Lua(R"lua(
        local subject = New("Boss").transform
        subject.position, subject.eulerAngles = V(10, 0, 0), V(0, 90, 0)
        manager:RoamCamera(step{posNode = {V(0, 0, 0), V(4, 1, 0), V(4, 0, 4)}, rotNode = angles}, note("roam"), 0)
        manager:CloseUpCamera(subject, step{cameraDistS = 2, cameraDistE = 6, lookAtS = V(0, 0, 0), lookAtE = V(0, 6, 0),
                                            cameraAngleS = V(0, 0, 0), cameraAngleE = V(0, 180, 0)}, note("closeup"), 0)
        manager:CloseUpCamera(subject, nil, note("never"), 0)
        manager:CutCameraEuler(0.5, poses, angles, false, note("cut"), 0)
        function at(name, position, forward)
            equal({manager.CurrentAnimation, Manager.IsPlayingAnimaion}, {name, true})
            near(view.position, position, 0.001)
            near(view.forward, forward, 0.001)
        end
    )lua");
    RunQuarters(2);
    // Halfway through its second, the roam is at the middle of its three points.
    Lua("at('movecamera', V(4, 1, 0), V(1, 0, 0))");
    RunQuarters(2);
    // At four quarters the last point is reached, but the event has not come yet.
    Lua("at('movecamera', V(4, 0, 4), V(0, 0, -1)) heard('')");
    RunQuarters(2);
    // Six quarters are half of the close-up: distance 4 between 2 and 6, and a look-at height of 3
    // between 0 and 6. Looking from (10, 0, -4) to (10, 3, 0) gives (0, 3, 4) / 5. The roam's
    // helper object is gone by then.
    Lua("at('closeup', V(10, 0, -4), V(0, 0.6, 0.8)) assert(Find('Boss_closeup') and not Find('camera_roam'))");
    RunQuarters(5);
    // Eleven quarters are 0.75 seconds into the cut, inside the second pose, which runs from 0.5
    // to 1. The cut ends at quarter 14, so the next four frames pass it.
    Lua("at('cutcamera', V(2, 0, 0), V(1, 0, 0))");
    RunQuarters(4);
    Lua(R"lua(
        heard("roam closeup cut")
        near(view.position, V(3, 0, 0))
        equal({Manager.IsPlayingAnimaion, manager.CurrentAnimation}, {false})
    )lua");
}

TEST_F(CutsceneTest, ACutTakesHalfItsTimeWithFades) {
    // Three poses of 2 seconds make 6, and fades halve that to 3. The polling step is 0.1, so a
    // tolerance of 0.25 allows for the frames at either end.
    Lua(R"lua(
        for fades, expected in pairs{[false] = 6, [true] = 3} do
            local start, ended = Engine.Time.time
            manager:CutCameraEuler(2, poses, angles, fades, function() ended = Engine.Time.time end, 0)
            waitUntil(function() return ended end, 0.1)
            near(ended - start, expected, 0.25)
        end
    )lua");
}

TEST_F(CutsceneTest, AMoveQueuedInMidFrameIsCompleteWhenItIsPlayed) {
    // The first move has no length, and its end event queues the cut while the manager is still at
    // work on the frame. Five frames later the cut must stand at its second pose and not have
    // ended.
    Lua(R"lua(
        manager:RoamCamera(step{duration = 0}, function()
            manager:CutCameraEuler(2, poses, angles, true, note("cut"), 3)
        end, 0)
        wait(5)
        heard("")
        near(view.position, V(2, 0, 0))
    )lua");
}

TEST_F(CutsceneTest, FadesOpenAndCloseAStepAndStayWhilePaused) {
    // The 0.25 given here and one frame of a quarter make 0.5, where the opening red is half gone.
    // The pause must hold that picture for four more frames. At speed 3 a frame counts 0.75: at
    // 1.25 no fade shows, and at 2.75 of 3 the closing green stands at 0.75.
    Lua("manager:RoamCamera(step{duration = 3, startFade = true, endFade = true}, nil, 0.25)");
    RunQuarters(1);
    Lua("manager:PauseAnimation(true)");
    RunQuarters(4);
    EXPECT_TRUE(Picture().Shows(8, 8, {0.5f, 0, 0.5f}));
    Lua("manager:PauseAnimation(false) manager:SetPlaySpeed(3)");
    RunQuarters(1);
    EXPECT_TRUE(Picture().Shows(8, 8, {0, 0, 1}));
    RunQuarters(2);
    EXPECT_TRUE(Picture().Shows(8, 8, {0, 0.75f, 0.25f}));
}

TEST_F(CutsceneTest, TheQueueOutlivesBadTablesFailingEventsAndDestroyedMoves) {
    // At speed 0 a move of no length still ends, and the others stay until something removes them.
    // The first event stops its own move and raises an error, yet the cut after it plays.
    // Destroying the cut's object ends it with its event. StopCurrent passes an event's error on
    // to its caller, while StopAll drops the current and the waiting move without their events.
    Lua(R"lua(
        fails("duration", manager.RoamCamera, manager, step{duration = "long"})
        fails("'id'", manager.RoamCamera, manager, {})
        fails("as many angles", manager.CutCameraEuler, manager, 1, poses, {}, false)

        manager:SetPlaySpeed(0)
        manager:RoamCamera(step{duration = 0}, function() manager:StopCurrent(false) error("broken") end)
        manager:CutCameraEuler(1, poses, angles, true, note("destroyed"))
        manager:RoamCamera(step{}, function() error("again") end)
        manager:RoamCamera(step{}, note("stopped"))
        manager:RoamCamera(step{}, note("dropped"))
        wait(3)
        Engine.Object.Destroy(Find("camera_cut"))
        wait(2)
        heard("destroyed")
        fails("again", manager.StopCurrent, manager, false)
        equal(Manager.IsPlayingAnimaion, false)
        wait()
        manager:StopAll()
        wait(2)
        heard("")
        equal(manager.CurrentAnimation, nil)

        -- A move shorter than none ends at once, as one of no length does, where its clock never reached its end and
        -- the queue waited for good.
        manager:SetPlaySpeed(1)
        manager:RoamCamera(step{duration = -1}, note("roam"), 0)
        manager:CutCameraEuler(-0.5, poses, angles, false, note("cut"), 0)
        wait(5)
        heard("roam cut")
    )lua");
    // An error from an event raised during a frame does not reach the script, so it is collected
    // here.
    EXPECT_TRUE(TakeError("broken"));
}

// Each frame of such a move failed until its time was up.
TEST_F(CutsceneTest, AMoveWithoutACameraKeepsItsTimeAndPlacesNothing) {
    // The cut lasts 1.5 seconds and loses its camera after 0.25, while it shows the first pose, so
    // the view stays at x 1. The checks fall at about 0.85, 1.15 and 1.65 seconds, on either side
    // of the two ends at 1 and 1.5.
    Lua(R"lua(
        local bare = New("Bare"):AddComponent(Manager)
        bare:RoamCamera(step{duration = 1}, note("bare"), 0)
        manager:CutCameraEuler(0.5, poses, angles, false, note("cut"), 0)
        waitSeconds(0.25)
        Engine.Object.Destroy(camera)
        waitSeconds(0.6)
        heard("")
        waitSeconds(0.3)
        heard("bare")
        waitSeconds(0.5)
        heard("cut")
        near(view.position, V(1, 0, 0))
    )lua");
}

TEST_F(CutsceneTest, AShakeSwingsInTheScreensPlaneAndMayStartTheNext) {
    // With a yaw of 90 the camera looks along x, so a swing in the plane of the screen has length
    // 2 and no x. The refused shakes have one bad number each; 1e39 is finite in Lua but too large
    // for a float. Waiting 0.7 seconds outlasts their 0.5, so a shake that had started after all
    // would have reported.
    Lua(R"lua(
        view.eulerAngles = V(0, 90, 0)
        manager:PlayShake(0.1, 12.5, 2, function() manager:PlayShake(0.1, 10, 1, note("second")) end)
        wait()
        near(view.position.magnitude, 2, 0.001)
        near(view.position.x, 0, 0.001)
        waitSeconds(0.3)
        heard("second")

        manager:PlayShake(0.1, 10, 1, note("stopped"))
        manager:StopAll()
        waitSeconds(0.2)
        heard("")

        view.position = V(0, 0, 0)
        for _, shake in ipairs{{0.5, 0/0, 1}, {0.5, 1/0, 1}, {0.5, 10, 0/0}, {0.5, 10, 1e39}, {0/0, 10, 1}} do
            fails("cannot be played", manager.PlayShake, manager, shake[1], shake[2], shake[3], note("refused"))
        end
        waitSeconds(0.7)
        equal(view.position, V(0, 0, 0))
        heard("")

        -- A play speed that is not finite for one frame takes the clocks beyond any number, and so ends the shake and
        -- the move, where the clocks stayed there for good: the shake put the camera at no number at every frame, and
        -- the move never ended.
        for _, speed in ipairs{0 / 0, -1 / 0} do
            manager:PlayShake(5, 10, 1, note("shaken"))
            manager:RoamCamera(step{posNode = poses, duration = 5}, note("roamed"), 0)
            wait()
            Manager.PlaySpeed = speed
            wait()
            Manager.PlaySpeed = 1
            wait(2)
            heard("shaken roamed")
            local place = view.position
            assert(place == place and place.magnitude < 10, tostring(place))
        end
    )lua");
}

TEST_F(CutsceneTest, PreviewsTakeAnyFractionAndPutTheCameraBack) {
    // Init stores the points relative to the object: (1, 0, 0) seen from (0, 5, 0) is (1, -5, 0).
    // The fractions end with -3, which counts as the start, so the view must be at x 1 whatever
    // the NaN before it did. The played preview turns the camera along its path, and when its 0.1
    // seconds are over the pose from before Play is back.
    Lua(R"lua(
        local roam, cut = New():AddComponent(Velk.Cutscene.CameraRoam), New():AddComponent(Velk.Cutscene.CameraCut)
        roam.transform.position = V(0, 5, 0)
        roam:Init(step{posNode = poses, rotNode = angles, duration = 0.1})
        roam:SetTargetCamera(camera)
        near(roam.posNode[1], V(1, -5, 0))
        equal(roam.strId, "7")
        cut.posList = poses
        for _, fraction in ipairs{0 / 0, 1e30, -3} do
            roam.currEditTime = fraction
            roam:DrawGizmo()
            cut:UpdateCamera(camera, fraction)
        end
        near(view.position, V(1, 0, 0))

        roam.currEditTime = 0.5
        roam:DrawGizmo()
        near(view.position, V(2, 0, 0))
        view.eulerAngles, roam.autoRotation = V(0, 0, 0), true
        roam:Play(0, true)
        wait()
        near(view.forward, V(1, 0, 0), 0.001)
        wait(6)
        near(view.position, V(2, 0, 0))
        near(view.forward, V(0, 0, 1), 0.001)
    )lua");
}

}  // namespace
