/*
 * Checks that a local made on one thread is reused on another, and that both locals are shut down,
 * newest first, before either is destroyed, by comparing one recorded string.
 */
#include "platform/runtime/local.h"

#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace Engine {
namespace {

std::string trace;

template <char Name>
struct Traced {
    Traced() { trace += {'+', Name}; }
    ~Traced() { trace += {'-', Name}; }
    void Shutdown() { trace += {'!', Name}; }
};

TEST(Local, IsMadeOnceAndShutDownBeforeAnyIsDestroyed) {
    std::jthread([] { Local<Traced<'a'>>(); }).join();
    Local<Traced<'a'>>();
    Local<Traced<'b'>>();
    DestroyLocals();
    EXPECT_EQ(trace, "+a+b!b!a-b-a");
    EXPECT_EQ(FindLocal<Traced<'a'>>(), nullptr);
}

}  // namespace
}  // namespace Engine
