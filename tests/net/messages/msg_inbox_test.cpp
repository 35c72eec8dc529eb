#include "net/messages/msg_inbox.h"

#include <future>

#include "net/messages/msg_route.h"
#include "net/net_test.h"

namespace Testing {
namespace {

using MessageInbox = NetTest;

std::size_t CountOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Both transports ask the inbox whether to take more: once it is past its bound, they wait until half of it is free,
// so that a connection behind slow scripts takes in long stretches and logs once for each of them.
TEST_F(MessageInbox, AHoldLastsUntilHalfTheBoundIsFreeAndIsLoggedOnce) {
    const auto route = std::make_shared<Framework::MsgRoute>();
    route->maxWaitingBytes = 4 * Framework::MsgInbox::WaitingSize({});  // four empty frames
    Framework::MsgInbox inbox(route, 7, "");
    const auto change = [&](int frames) {
        if (frames > 0) inbox.Post(std::vector<Framework::ByteMsgPacket>(frames));
        inbox.Collect();
        for (; frames < 0; ++frames) ASSERT_TRUE(inbox.DeliverNext());
    };
    const struct {
        int frames;  ///< Posted, or delivered if negative.
        bool room;
    } steps[] = {{+5, false}, {-1, false}, {+1, false}, {-3, true}, {+2, true}, {+1, false}};
    int waiting = 0;
    for (const auto& step : steps) {
        change(step.frames);
        waiting += step.frames;
        EXPECT_EQ(inbox.HasRoom(), step.room) << waiting << " frames waiting";
    }
    EXPECT_EQ(CountOf(Log(), "7 takes no more until the scripts catch up"), 2);

    // A thread that waits is let go at the same mark.
    auto waiter = std::async(std::launch::async, [&] { inbox.AwaitRoom(); });
    change(-1);
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    change(-2);
    EXPECT_EQ(waiter.wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

}  // namespace
}  // namespace Testing
