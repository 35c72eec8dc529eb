#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "content/update/updating_client.h"
#include "core/logging/clogger.h"
#include "platform/archive/zip_writer.h"
#include "platform/files/files.h"
#include "support/paced_http_server.h"

namespace Testing {

/// A device on version 1.0.0 whose client updates from `site`, as a row makes it hostile. The good release is what a
/// later try finds there.
class SiteRow {
public:
    SiteRow() {
        client.Lua(fmt::format("site = '{}'", site.Url()));
        // As in a release build, where a manifest's text does not go to the log.
        Framework::CLogger::Switches().enableLog = false;
    }

    /// Serves the release's manifests and files, the files from `root`.
    void Publish(const Release& release, const std::string& root) {
        for (auto& [path, bytes] : release.Site(root)) site.Serve(path, PacedHttpServer::Whole(std::move(bytes)));
    }
    void Publish(const Release& release) { Publish(release, site.Url()); }

    /// Publishes the good release, takes `step` as the later try, and expects the new version in place.
    void ExpectALaterGoodTry(const std::function<int()>& step, const std::string& root) {
        Publish(good, root);
        ASSERT_EQ(step(), 15);
        EXPECT_EQ(device.StoredVersion(), "1.0.2");
        EXPECT_EQ(Engine::Files::Read(device.Cache("ui/main.data")), "new");
        EXPECT_EQ(Engine::Files::Read(device.Cache("video.mp4")), good.files[1].bytes);
    }
    void ExpectALaterGoodTry(const std::function<int()>& step) { ExpectALaterGoodTry(step, site.Url()); }

    std::string LastError(int event) { return client.Eval<std::string>(fmt::format("last({})[1]", event)); }

    Device device;
    HttpServer unused;
    PacedHttpServer site;
    Release good{
        "1.0.2",
        {{"patch.zip", Engine::WriteZip({{"ui/main.data", "new"}}), 1}, {"video.mp4", NoiseBytes(100'000), 2}}};
    UpdatingClient client{device, unused};
};

}  // namespace Testing
