#include "app/client/frame_pacer.h"

#include <gtest/gtest.h>

#include "platform/runtime/time.h"

namespace Nimcorax {
namespace {

// A client that was stopped for a minute goes on by one long frame, not by the minute's thousands of fixed steps.
TEST(FramePacer, AFrameAfterAStallCountsAsTheLongestFrame) {
    FramePacer pacer(FramePacer::Clock::now() - std::chrono::minutes(1));
    EXPECT_EQ(pacer.WaitForNextFrame(60), Engine::Time::kMaxDeltaTime);
    EXPECT_LT(pacer.WaitForNextFrame(1000), Engine::Time::kMaxDeltaTime);
}

}  // namespace
}  // namespace Nimcorax
