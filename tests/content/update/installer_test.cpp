#include "content/update/installer.h"

#include <algorithm>
#include <ctime>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/update/updating_client.h"
#include "content/versions/cache_layout.h"
#include "content/versions/version_mgr.h"

namespace Testing {
namespace {

using Framework::HotUpdate::Installer;
using Framework::HotUpdate::VersionMgr;

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A pass that finds a download gone looks at all the others, and every one may be gone, as when the downloads were
// deleted: each is looked for among those found so far once, not by a walk over them all, which took minutes over a
// large manifest.
TEST(Installer, APassThatFindsManyDownloadsGoneTakesTimeInProportionToThem) {
    const Device device;
    const HttpServer server;
    const UpdatingClient client(device, server);
    VersionMgr::Instance().LoadLocalCacheVersionData();
    const auto secondsFor = [](int count) {
        const auto layout = Framework::HotUpdate::CacheLayout::Current();
        Installer::Job job{
            .layout = layout, .tempRoot = layout.tempRoot, .listVersion = "1.0.2", .freeBytes = 1L << 40};
        for (int i = 0; i < count; ++i)
            job.files.push_back({fmt::format("assets/characters/heroes/textures/file{:07}.data", i),
                                 "0123456789abcdef0123456789abcdef", 1000, 1});
        const double start = ProcessSeconds();
        const Installer installer(std::move(job), VersionMgr::Instance());
        while (installer.IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const double seconds = ProcessSeconds() - start;
        EXPECT_EQ(installer.ChangedDownloads().size(), count);
        return seconds;
    };
    const double once = std::min({secondsFor(10'000), secondsFor(10'000), secondsFor(10'000)});
    const double fourTimes = std::min({secondsFor(40'000), secondsFor(40'000), secondsFor(40'000)});
    // Each file costs a failed open besides, which keeps the ratio of a walk below sixteen. The best of three runs of
    // each size keeps a busy machine's pauses out of the ratio.
    EXPECT_LT(fourTimes, 6 * once) << once << " s for 10,000, " << fourTimes << " s for four times that";
}

}  // namespace
}  // namespace Testing
