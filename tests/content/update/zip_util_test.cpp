/*
 * Checks with two tables of worked cases how many distinct folders a list of places needs, and how
 * much room a file of a given size takes.
 */
#include "content/update/zip_util.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using Framework::FolderCount;
using Framework::PlaceOf;
using Framework::RoomOf;

TEST(FolderCountTest, EachFolderCountsOnceWhateverNamesItOrLiesInIt) {
    // The fourth row needs a, a/bc, a/b and a/b-c, hence 4; the fifth spells one folder three
    // ways.
    const std::vector<std::pair<std::vector<std::string>, std::uint64_t>> cases{
        {{"x", "y"}, 0},
        {{"a/b/x", "a/b/y"}, 2},
        {{PlaceOf("a/b", true), "a/b/x"}, 2},
        {{"a/bc/x", "a/b/y", "a/b-c/z"}, 4},
        {{PlaceOf("UI/Main.data", false), PlaceOf("ui\\other.data", false), PlaceOf("./ui/", true)}, 1},
        {{PlaceOf("a/", true), PlaceOf("b/c/", true)}, 3},
    };
    for (const auto& [places, count] : cases) EXPECT_EQ(FolderCount(places), count) << places.front();
}

TEST(RoomOfTest, AFileTakesWholeBlocks) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    // Rounding kMost up to a multiple of 4096 would overflow, so its room stays at kMost.
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> cases{
        {0, 0}, {1, 4096}, {4096, 4096}, {4097, 8192}, {kMost - 4096, kMost - 4095}, {kMost, kMost}};
    for (const auto& [size, room] : cases) EXPECT_EQ(RoomOf(size), room) << size;
}

}  // namespace
