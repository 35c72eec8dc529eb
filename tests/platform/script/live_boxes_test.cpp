#include "platform/script/live_boxes.h"

#include <random>
#include <unordered_set>

#include <gtest/gtest.h>

namespace {

using Engine::Detail::LiveBoxes;

const void* Address(uintptr_t value) {
    return reinterpret_cast<const void*>(value);
}

// Adds and removals in any order, on addresses as an allocator hands them out, 16 bytes apart, so that runs of
// neighbours form, wrap around the end and are broken up from their middle: the set always holds exactly what a
// plain set holds, through every growth.
TEST(LiveBoxesTest, HoldsExactlyWhatWasAddedAndNotRemoved) {
    for (const uintptr_t spacing : {16u, 96u, 112u, 4096u}) {
        LiveBoxes boxes;
        std::unordered_set<const void*> expected;
        std::mt19937 random(spacing);
        for (int step = 0; step < 20000; ++step) {
            const void* box = Address(0x7f0000000000 + spacing * (random() % 3000));
            if (random() % 3 != 0 && !expected.contains(box)) {
                boxes.MakeRoom();
                boxes.Add(box);
                expected.insert(box);
            } else {
                boxes.Remove(box);
                expected.erase(box);
            }
            const void* probe = Address(0x7f0000000000 + spacing * (random() % 3000));
            ASSERT_EQ(boxes.Contains(probe), expected.contains(probe)) << "spacing " << spacing << ", step " << step;
        }
        for (const void* box : expected) EXPECT_TRUE(boxes.Contains(box));
        for (const void* box : std::unordered_set(expected)) {
            boxes.Remove(box);
            expected.erase(box);
            ASSERT_FALSE(boxes.Contains(box));
        }
    }
}

// Null, which compiled code hands over for a light userdata of no address, is never a box.
TEST(LiveBoxesTest, NullAndWhatAnEmptySetIsAskedForAreNoBoxes) {
    LiveBoxes boxes;
    boxes.Remove(Address(16));
    EXPECT_FALSE(boxes.Contains(Address(16)));
    EXPECT_FALSE(boxes.Contains(nullptr));
    boxes.MakeRoom();
    boxes.Add(Address(16));
    EXPECT_FALSE(boxes.Contains(nullptr));
    boxes.Remove(nullptr);
    EXPECT_TRUE(boxes.Contains(Address(16)));
}

}  // namespace
