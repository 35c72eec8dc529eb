/*
 * Pushes raw events or loads a written replay, runs frames, and checks what the input state shows
 * in each. Events wait until a frame takes them up, so a test pushes first and then runs frames,
 * through the trace helper, RunFrames or a wait in Lua. Replays go through the same frames, which
 * lets both kinds of test compare one compact trace.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>

#include "platform/input/input_replay.h"
#include "platform/runtime/application.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"

namespace Engine {
namespace {

struct InputTest : Testing::ClientTest {
    /// Runs frames and writes down each one's touches, as "finger:phase@x".
    std::string Trace(int frames) {
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            for (const Touch& touch : input.Touches()) {
                // The phase's number picks its letter, so the letters must keep the order of the
                // enum's values.
                trace +=
                    fmt::format("{}:{}@{} ", touch.fingerId, "BMSEC"[static_cast<int>(touch.phase)], touch.position.x);
            }
            // A frame without touches leaves a bare bar, so the trace also shows when nothing
            // happened.
            trace += "| ";
        }
        return trace;
    }

    Input& input = Input::Get();
};

TEST_F(InputTest, TapsWithinOneFrameEachShowBeganThenEnded) {
    input.PushTap({1, 0});
    input.PushTap({2, 0});
    input.PushTouch(1, TouchPhase::Began, {7, 0});
    input.PushTouch(5, TouchPhase::Ended, {9, 0});
    // A finger shows one phase a frame, so the second tap waits for the first to end, in frame 2,
    // and begins in frame 3. Finger 5 ends without having begun and never appears.
    EXPECT_EQ(Trace(5), "0:B@1 1:B@7 | 0:E@1 1:S@7 | 1:S@7 0:B@2 | 1:S@7 0:E@2 | 1:S@7 | ");
}

TEST_F(InputTest, TheLeftButtonIsAFingerAndTheFirstFingerIsTheMouse) {
    input.PushMouseMove({10, 20});
    input.PushMouseButton(0, true);
    input.PushMouseMove({15, 20});
    // Both moves wait for the frame after the press and merge there: 30 - 10 = 20, which the axis
    // gives as a tenth, 2.
    input.PushMouseMove({30, 20});
    Lua(R"lua(
        local Input = Engine.Input
        wait(1)
        assert(Input.GetMouseButtonDown(0) and Input.GetTouch(0).phase == Engine.TouchPhase.Began)
        near(Input.mousePosition, Engine.Vector2(10, 20))
        wait(1)
        assert(Input.GetMouseButton(0) and not Input.GetMouseButtonDown(0))
        near(Input.touches[1].deltaPosition, Engine.Vector2(20, 0))
        near(Input.GetAxis("Mouse X"), 2)
        fails("no touch 1", Input.GetTouch, 1)
        fails("no mouse button -1", Input.GetMouseButton, -1)
        fails("no input axis", Input.GetAxis, "Jump")
    )lua");
    input.PushMouseButton(0, false);
    RunFrames(2);

    // Finger 3 is alone on the screen, so it acts as the mouse in spite of its number.
    input.PushTap({50, 60}, 3);
    RunFrames(2);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    RunFrames();
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.MousePosition(), (Vector2{50, 60}));
}

TEST_F(InputTest, KeysAndTextLastOneFrameAndARepeatOnlyTypes) {
    input.PushText("ab");
    input.PushKey(KeyCode::Backspace, true);
    input.PushKey(KeyCode::Escape, true);
    input.PushKey(KeyCode::Escape, false);
    RunFrames();
    EXPECT_EQ(input.TypedText(), "ab\b");
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape) && input.GetKeyUp(KeyCode::Escape));

    // Backspace was never released, so this second press is a repeat: it types again but is no new
    // key down.
    input.PushKey(KeyCode::Backspace, true);
    RunFrames();
    EXPECT_EQ(input.TypedText(), "\b");
    EXPECT_TRUE(input.GetKey(KeyCode::Backspace));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Backspace) || input.GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, AReplayPlaysGesturesAtTheirFrames) {
    InputReplay::Get().Load("# a comment\r\n2 drag 0 0 10 0 2\r\n\r\n+1 tap 5 5  # another\r\n3 hold 8 8 1 2\r\n", "r");
    // The drag begins in frame 2, moves in 3 and 4 and ends in 5. "+1" counts from that end, so
    // the tap begins in 6. The hold names frame 3 outright and may stand after a later line.
    EXPECT_EQ(Trace(8), "| 0:B@0 | 0:M@5 2:B@8 | 0:M@10 2:S@8 | 0:E@10 2:E@8 | 0:B@5 | 0:E@5 | | ");
}

// A wait's line may come before the replay reaches the wait, but only once the wait before it has seen its own: the
// replay's frames stand still just while a wait has not.
TEST_F(InputTest, AReplayWaitsForLinesOfTheLog) {
    InputReplay::Get().Load("1 tap 1 0\n2 wait the door opens\n+1 tap 2 0\n+1 wait # in\n+1 tap 3 0\n", "r");
    // The first wait has not seen its line yet, so this one does not count for the second.
    Debug::Log("# in, too early");
    // This meets the first wait ahead of time, so the second tap follows without a pause.
    Debug::Log("the door opens");
    EXPECT_EQ(Trace(6), "0:B@1 | 0:E@1 | 0:B@2 | 0:E@2 | | | ");
    // Past 30 seconds the replay only reports the wait; it goes on waiting, as the tap after the
    // next line shows.
    RunSeconds(31);
    EXPECT_TRUE(Logged("the replay has waited 30 seconds for a line with \"# in\""));
    Debug::Log("and # in");
    EXPECT_EQ(Trace(2), "0:B@3 | 0:E@3 | ");
}

struct PauseProbe : Component {
    void OnApplicationPause(bool isPaused) override { paused = isPaused; }
    bool paused = false;
};

TEST_F(InputTest, AReplayPlaysKeysSensorsAndNotices) {
    const auto& probe = SceneObject::New().AddComponent<PauseProbe>();
    // In a text line "#" belongs to the text and starts no comment.
    InputReplay::Get().Load("1 key W\n1 text no #1 你好\n1 gyroscope 1 2 3\n1 scroll -2\n1 pause\n2 quit", "r");
    Lua(R"lua(
        local Input = Engine.Input
        wait(1)
        equal({Input.GetKeyDown(Engine.KeyCode.W), Input.GetAxis("Vertical"), Input.typedText}, {true, 1, "no #1 你好"})
        near(Input.GetAxis("Mouse ScrollWheel"), -0.2)
        wait(1)
        assert(Input.GetKeyUp(Engine.KeyCode.W))
        near(Input.gyro.rotationRate, Engine.Vector3(1, 2, 3))
    )lua");
    EXPECT_TRUE(probe.paused);
    EXPECT_EQ(Application::Get().ExitCode(), 0);
}

TEST_F(InputTest, ABadReplayLineIsNamedAndNothingIsPlayed) {
    for (const char* line : {"tap 1 1", "-1 tap 1 1", "1 jump", "1 tap 1", "1 tap 1 1 0 0", "1 key Any", "1 tap 1e99 0",
                             "1 drag 0 0 1 1 0", "1 hold 0 0 2000000000", "+1000000000 pause", "1 wait"}) {
        try {
            InputReplay::Get().Load(fmt::format("1 tap 1 1\n{}", line), "walk.txt");
            ADD_FAILURE() << line;
        } catch (const Error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("walk.txt:2: ")) << error.what();
        }
    }
    // The good first line must not play either: a bad line refuses the whole replay.
    EXPECT_EQ(Trace(1), "| ");
}

// Each frame of a gesture is an event: ten short lines come to a million of them, and a few more lines to gigabytes.
TEST_F(InputTest, AReplayOfTooManyEventsIsRefused) {
    std::string million;
    // A hold of n frames makes n + 2 events with its beginning and end: 99998 + 2 = 100000, and
    // ten lines make exactly a million, which is still accepted.
    for (int line = 0; line < 10; ++line) million += "+1 hold 0 0 99998\n";
    InputReplay::Get().Load(million, "walk.txt");
    // Events of an earlier load count too, so the very first tap goes over the limit.
    EXPECT_THAT([&] { InputReplay::Get().Load("1 tap 1 1\n1 tap 2 2", "more.txt"); },
                testing::ThrowsMessage<Error>(testing::StartsWith("more.txt:1: the replay has more than")));
}

// A replay of its own, apart from the client's, is not called by the log once it has gone.
TEST_F(InputTest, AReplayThatIsGoneHearsTheLogNoMore) {
    auto replay = std::make_unique<InputReplay>();
    replay->Load("1 wait the door opens", "r");
    replay.reset();
    // Nothing is compared here: a listener left behind would call into the destroyed replay.
    Debug::Log("the door opens");
}

}  // namespace
}  // namespace Engine
