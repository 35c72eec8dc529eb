/*
 * Pins down when Scheduler timers and EventCenter listeners run, and what happens when they are
 * changed during a dispatch. Handlers append a letter to a shared trace, so one string comparison
 * checks which of them ran, how often and in what order.
 */
#include "core/core_test.h"
#include "core/events/event_center.h"
#include "core/scheduling/scheduler.h"
#include "platform/runtime/time.h"

namespace Framework {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Dispatch : Testing::CoreTest {
    // Copies of one returned callback count as the same listener, while two calls give two
    // different ones. Keep the result in a variable if it has to be removed later.
    Callback<> Note(char letter) {
        return [this, letter] { trace += letter; };
    }

    std::string trace;
};

TEST_F(Dispatch, TimersFireOnceTheIntervalIsExceededAndDropTheRest) {
    Scheduler& scheduler = *Scheduler::Instance();
    const auto handler = Note('x');
    // The second registration of the same handler changes nothing, so 0.5 stays. After two frames
    // the elapsed 0.5 does not exceed it; the third gives 0.75 and fires. The extra 0.25 is
    // dropped, or the next shot would come after two frames instead of three.
    scheduler.AddListener(handler, 0.5f);
    scheduler.AddListener(handler, 0);
    for (int frame = 0; frame < 6; ++frame) {
        trace += '.';
        RunFrames(1, 0.25f);
    }
    EXPECT_EQ(trace, "...x...x");

    // With time stopped the elapsed time is 0, which exceeds -1 but not 0, so just the '-' handler
    // fires.
    scheduler.AddListener(Note('0'), 0);
    scheduler.AddListener(Note('-'), -1);
    Engine::Time::SetTimeScale(0);
    RunFrames();
    EXPECT_EQ(trace, "...x...x-");
}

TEST_F(Dispatch, TimerChangesCountAfterTheDispatchEvenAFailedOne) {
    Scheduler& scheduler = *Scheduler::Instance();
    const auto removed = Note('r'), added = Note('a');
    // The handler captures itself by reference in order to remove itself, so the local must
    // outlive the frames that run it.
    const ScheduleHandler failing = [&] {
        scheduler.RemoveListener(failing);
        throw Engine::Error("timer failed");
    };
    const ScheduleHandler changing = [&] {
        scheduler.RemoveListener(changing);
        scheduler.RemoveListener(removed);
        scheduler.RemoveListener(added);
        scheduler.AddListener(added, 0);
        scheduler.AddListener(added, 0);
    };
    for (const auto& handler : {changing, removed, failing, Note('z')}) scheduler.AddListener(handler, 0);

    // 'r' still runs although it was removed a moment before, and the exception keeps 'z' from its
    // turn. The changes are applied nevertheless: the next frame runs 'z' and then 'a', once
    // despite being added twice.
    RunFrames();
    EXPECT_EQ(trace, "r");
    EXPECT_TRUE(TakeError("timer failed"));
    RunFrames();
    EXPECT_EQ(trace, "rza");
}

TEST_F(Dispatch, ABroadcastWalksTheListenersThatItBeganWith) {
    const auto twice = Note('a');
    const Callback<> leaving = [&] {
        trace += 'b';
        EventCenter::RemoveListener(1, leaving);
        EventCenter::RemoveListener(1, twice);
    };
    for (const auto& listener : {twice, leaving, Note('c'), twice}) EventCenter::AddListener(1, listener);
    // The first walk gives "abca", as both removals wait for the next one. Removing a listener
    // that was added twice takes away its last entry, leaving 'a' before 'c' and so "ac".
    EventCenter::Broadcast(1);
    EventCenter::Broadcast(1);
    EXPECT_EQ(trace, "abcaac");
}

TEST_F(Dispatch, AnEventKeepsOneSignatureUntilItsLastListenerGoes) {
    const Callback<std::string, int> listener = [&](const std::string& text, int) { trace += text; };
    EventCenter::AddListener(5, listener);
    EXPECT_THROW(EventCenter::AddListener(5, Note('x')), EventCenter::ListenerException);
    EXPECT_THROW(EventCenter::RemoveListener(5, Note('x')), EventCenter::ListenerException);
    EXPECT_THROW(EventCenter::Broadcast(5, std::string("no"), 1.0f), EventCenter::BroadcastException);

    // Cleanup drops event 6, so its broadcast reaches nobody and raises nothing, while the
    // permanent event 5 keeps its listener.
    EventCenter::AddListener(6, Note('x'));
    EventCenter::MarkAsPermanent(5);
    EventCenter::Cleanup();
    EventCenter::Broadcast(6);
    EventCenter::Broadcast(5, std::string("kept "), 1);

    EventCenter::RemoveListener(5, listener);
    EXPECT_THAT([&] { EventCenter::RemoveListener(5, listener); },
                ThrowsMessage<EventCenter::ListenerException>(HasSubstr("\"5\" but Messenger doesn't know")));
    // With its last listener gone, event 5 accepts a new signature, here the one that SendEvent
    // uses.
    EventCenter::AddListener(
        5, Callback<Event>([&](const Event& event) { trace += std::any_cast<char>(event.GetParam("k")); }));
    Event event(5);
    event.AddParam("k", 'e');
    EventCenter::SendEvent(event);
    EXPECT_EQ(trace, "kept e");
}

}  // namespace
}  // namespace Framework
