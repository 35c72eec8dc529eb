/*
 * Callbacks queued on a worker thread are run by the main thread's frames, and the tests read
 * their order from the letters in trace. The tests also follow singletons from their first use to
 * their end.
 */
#include "core/scheduling/main_thread_runner.h"

#include <thread>

#include "core/bindings.h"
#include "core/singletons/scene_singleton.h"
#include "support/client_test.h"

namespace Framework {
namespace {

using Engine::SceneObject;

struct RunnerTest : Testing::ClientTest {
    RunnerTest() : ClientTest(Bindings::Core) {}

    auto Append(std::string text) {
        return [this, text] { trace += text; };
    }

    std::string trace;
};

TEST_F(RunnerTest, DrainsThePlainQueueFirstAndSurvivesErrors) {
    MainThreadRunner::Instance();
    // The join ends the worker's queuing before a frame runs. The callback with an argument was
    // queued first, yet d follows the plain ones; c, queued while those are drained, still comes
    // before it. The wait of two frames keeps f out of the trace.
    std::jthread([this] {
        MainThreadRunner::RunOnMainThread(
            "last", [this](const std::string& text) { trace += text; }, std::string("d"));
        MainThreadRunner::RunOnMainThread("Broken", [] { throw Engine::Error("boom"); });
        MainThreadRunner::RunOnMainThread("nesting",
                                          [this] { MainThreadRunner::RunOnMainThread("nested", Append("c")); });
        MainThreadRunner::RunOnMainThread("plain", Append("b"));
    }).join();
    MainThreadRunner::Instance()->WaitFramesAndExecute(0, Append("a"));
    MainThreadRunner::Instance()->WaitOneFrame(Append("e"));
    MainThreadRunner::Instance()->WaitFramesAndExecute(2, Append("f"));
    RunFrames();
    EXPECT_EQ(trace, "abcde");
    EXPECT_TRUE(TakeError("boom\nBroken\n"));
}

TEST_F(RunnerTest, AWorkerNeverMakesTheRunnerAndNobodyDoesAfterTheQuit) {
    // With no runner yet, the worker's callback is dropped: x is still absent from the trace at
    // the end.
    std::jthread([this] { MainThreadRunner::RunOnMainThread("early", Append("x")); }).join();
    EXPECT_FALSE(MainThreadRunner::Exists());
    EXPECT_EQ(MainThreadRunner::Instance()->Name(), "Singleton Framework.MainThreadRunner");
    SceneObject::New().AddComponent<MainThreadRunner>();
    EXPECT_TRUE(TakeError("two instances of the singleton component Framework.MainThreadRunner."));

    runtime->Quit();
    MainThreadRunner::RunOnMainThread("late", Append("y"));
    RunFrames();
    EXPECT_EQ(MainThreadRunner::Instance(), nullptr);
    EXPECT_EQ(trace, "");
}

struct Hub : Velk::Singleton<Hub> {};

TEST_F(RunnerTest, ASceneSingletonIsFoundAndThenGoneForGood) {
    Hub& placed = SceneObject::New("Placed").AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), &placed);
    // Once the placed hub is destroyed, the next access must not make another in its place.
    Engine::DestroyImmediate(&placed);
    EXPECT_EQ(Hub::Instance(), nullptr);
    EXPECT_TRUE(Logged("already destroyed on application quit"));
}

}  // namespace
}  // namespace Framework
