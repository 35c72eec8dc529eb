#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"
#include "support/http_server.h"
#include "support/nginx.h"
#include "support/process.h"
#include "support/update_site.h"

namespace {

namespace Files = Engine::Files;
using Testing::NoiseBytes;
using Testing::Process;
using Testing::Reply;

constexpr std::size_t kHalf = 150'000;
const std::string kLogicBundle = sizeof(void*) == 8 ? "luascripts/64/logic.data" : "luascripts/logic.data";
const std::string kFullUpdate = "<2><4><6><7><9><10><12><16><14><15><new logic>";

/// Runs the `nimcorax` command on a package of version 1.0.0, against a server that offers 1.0.2.
class HotUpdateCommand : public testing::Test {
protected:
    HotUpdateCommand() {
        const auto newPackage = Engine::ZipReader::FromFile(Pack("new"));
        const std::string logic = newPackage.Read(*newPackage.Find("assets/Android/" + kLogicBundle));
        release = {"1.0.2",
                   {{"patch 2.zip", Engine::WriteZip({{kLogicBundle, logic}, {"art/last.data", "last"}}), 2},
                    {"video/intro.mp4", NoiseBytes(2 * kHalf), 1}}};
        release.PublishOn(server);
    }

    std::string Pack(const std::string& name) const {
        folder.Write(name + "/Scripts/Lua/bootstrap/HotUpdate.lua", Testing::kUpdatingBootstrap);
        folder.Write(name + "/Scripts/Lua/logic/Main.lua", fmt::format(R"(
            Velk.Main = {{OnLevelWasLoaded = function() end}}
            function Velk.Main.Main()
                io.write("<{} logic>\n")
                Engine.Application.Quit(0)
            end)",
                                                                       name));
        const std::string packed = folder / (name + ".zip");
        const auto result = Process({Testing::NimcoraxCommand(), "pack", folder / name, "-o", packed}).Finish();
        EXPECT_EQ(result.status, 0) << result.output;
        return packed;
    }

    /// With a `holdBeforeInstall` pipe, the client waits between its downloads and its install until it is written.
    std::vector<std::string> Command(const std::string& data, const std::string& site,
                                     const std::string& holdBeforeInstall = {}) const {
        std::vector<std::string> command = {"env",
                                            "UPDATE_SERVER=" + site,
                                            Testing::NimcoraxCommand(),
                                            "run",
                                            package,
                                            "--data",
                                            folder / data,
                                            "--headless",
                                            "--strict",
                                            "--step",
                                            "0.02"};
        if (!holdBeforeInstall.empty()) command.insert(command.begin() + 2, "HOLD_BEFORE_INSTALL=" + holdBeforeInstall);
        return command;
    }

    /// The marks that the scripts printed.
    std::string Run(const std::string& data, const std::string& site) const {
        const auto result = Process(Command(data, site)).Finish();
        EXPECT_EQ(result.status, 0) << result.output;
        std::string marks;
        for (const std::string& line : Engine::Strings::SplitLines(result.output)) {
            if (line.starts_with('<') && line.find("color") == std::string::npos) marks += line;
        }
        return marks;
    }

    std::string CacheOf(const std::string& data) const { return folder / (data + "/StreamingAssets/Android/"); }

    std::map<std::string, std::string> FilesOf(const std::string& data) const {
        std::map<std::string, std::string> files;
        for (const std::string& name : Files::ListTree(CacheOf(data))) files[name] = Files::Read(CacheOf(data) + name);
        return files;
    }

    /// Starts a client and returns when the server holds back the second half of the video.
    std::unique_ptr<Process> StartAndStopHalfway(const std::string& data, const std::string& holdBeforeInstall = {}) {
        server.ServeOnce("/files/video/intro.mp4", Reply{.body = release.files[1].bytes, .holdAfter = kHalf});
        auto client = std::make_unique<Process>(Command(data, server.Url(), holdBeforeInstall));
        WaitUntil([&] { return Files::SizeOf(CacheOf(data) + "Temp/video/intro.mp4") == kHalf; });
        return client;
    }

    static void WaitUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the client never got there");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Opens `pipe` to write once its reader has opened it; gives up as `WaitUntil` does.
    static Engine::File OpenOnceRead(const std::string& pipe) {
        int probe = -1;
        WaitUntil([&] { return (probe = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0; });
        Engine::File file = Engine::File::Create(pipe);
        close(probe);
        return file;
    }

    static void Kill(Process& client) {
        client.Signal(SIGKILL);
        EXPECT_EQ(client.Finish().status, -SIGKILL);
    }

    Testing::TempFolder folder;
    Testing::HttpServer server;
    std::string package = Pack("old");
    Testing::Release release;
};

TEST_F(HotUpdateCommand, UpdatesFromNginxAndThenRunsTheNewScripts) {
    const Testing::Nginx nginx;
    for (const auto& [path, bytes] : release.Site(nginx.Url())) nginx.Serve(path, bytes);
    // nginx is also the one to serve the rest of a half-fetched file.
    Kill(*StartAndStopHalfway("data"));

    EXPECT_EQ(Run("data", nginx.Url()), kFullUpdate);
    EXPECT_EQ(Run("data", nginx.Url()), "<2><15><new logic>");
}

TEST_F(HotUpdateCommand, AHalfFetchedFileIsResumedAfterAKillOrAQuit) {
    EXPECT_EQ(Run("undisturbed", server.Url()), kFullUpdate);
    for (const int signal : {SIGKILL, SIGTERM}) {
        const std::string data = std::to_string(signal);
        const auto client = StartAndStopHalfway(data);
        client->Signal(signal);
        EXPECT_EQ(client->Finish().status, signal == SIGKILL ? -SIGKILL : 0);
        const std::size_t requestsForPatch = server.Requests("/files/patch 2.zip").size();

        EXPECT_EQ(Run(data, server.Url()), kFullUpdate);
        EXPECT_EQ(server.Requests("/files/video/intro.mp4").back().Header("range"), "bytes=150000-300000");
        EXPECT_EQ(server.Requests("/files/patch 2.zip").size(), requestsForPatch);
        EXPECT_TRUE(FilesOf(data) == FilesOf("undisturbed"));
    }
}

TEST_F(HotUpdateCommand, AKillWhileInstallingLeavesTheOldVersionAndTheNextStartFinishes) {
    // A video long enough that its copy, the first that the install makes, leaves the time to lay the pipe below.
    release.files[1].bytes = NoiseBytes(16 << 20);
    release.PublishOn(server);
    Run("undisturbed", server.Url());
    const std::string cacheList = "6a298f0958e31d5580515c1d97981909";
    const std::string installFolder = "c8b1a3d4e5f60718293a4b5c6d7e8f90/";
    // Opening a pipe that nobody reads blocks the installer, at the file that it would write next: the files and
    // records are made ready in the install folder, and the journal of the switch comes last. An install first clears
    // that folder, so the pipe is laid once it has, while the client is stopped as it copies the video.
    const std::pair<std::string, std::string> writtenAndNext[] = {{kLogicBundle, "staged/art/last.data"},
                                                                  {"art/last.data", "staged/" + cacheList},
                                                                  {cacheList, "staged/version"},
                                                                  {"version", "journal"}};
    for (const auto& [written, next] : writtenAndNext) {
        SCOPED_TRACE(next);
        const std::string data = "before " + next.substr(next.rfind('/') + 1);
        const std::string install = CacheOf(data) + installFolder;
        const std::string pipe = install + next + ".replacement~";
        const std::string stagedVideo = install + "staged/video/intro.mp4";
        const std::string holdBeforeInstall = folder / (data + " hold");
        ASSERT_EQ(mkfifo(holdBeforeInstall.c_str(), 0600), 0);
        const auto client = StartAndStopHalfway(data, holdBeforeInstall);
        server.Release("/files/video/intro.mp4");
        // Opened once the client has fetched and checked every file; it begins the install when this closes.
        OpenOnceRead(holdBeforeInstall).Close();
        WaitUntil([&] { return Files::IsFile(stagedVideo + ".replacement~") || Files::IsFile(stagedVideo); });
        client->Signal(SIGSTOP);
        ASSERT_FALSE(Files::IsFile(install + next)) << "the installer was past the pipe before it was laid";
        Files::CreateFoldersAbove(pipe);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        client->Signal(SIGCONT);
        WaitUntil([&, &written = written] { return Files::IsFile(install + "staged/" + written); });
        Kill(*client);
        struct stat status {};
        ASSERT_EQ(stat(pipe.c_str(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the installer went past the pipe";
        Files::Delete(pipe);
        Files::Write(pipe, "what a killed writer leaves");
        EXPECT_THAT(Files::Read(CacheOf(data) + "version"), testing::HasSubstr("1.0.0"));
        EXPECT_FALSE(Files::IsFile(CacheOf(data) + kLogicBundle));
        // The record calls this download complete, as it would one that was killed during its check.
        Files::Write(CacheOf(data) + "Temp/video/intro.mp4", NoiseBytes(release.files[1].bytes.size(), 99));

        EXPECT_THAT(Run(data, server.Url()), testing::EndsWith("<14><15><new logic>"));
        EXPECT_TRUE(FilesOf(data) == FilesOf("undisturbed"));
    }
}

}  // namespace
