#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <zlib.h>

#include "app/bounds/bounded_row.h"
#include "app/bounds/site_row.h"
#include "content/download/download_task.h"
#include "content/http/http_connection.h"
#include "content/http/http_download.h"
#include "content/update/updating_client.h"
#include "content/versions/manifest_request.h"
#include "core/logging/clogger.h"
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/assets/bundle_request.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"
#include "support/bundles.h"
#include "support/paced_http_server.h"
#include "support/process.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Framework::HotUpdate::VersionMgr;
using testing::HasSubstr;

constexpr double kMiB = 1024.0 * 1024.0;
const std::string kVersionManifest = "/manifest/game/version_v3.manifest";
const std::string kProjectManifest = "/manifest/game/project_v3.manifest";

/// The largest size of a folder's files while it lives, sampled every millisecond.
class FolderSizeSampler {
public:
    explicit FolderSizeSampler(std::string folder)
        : thread_([this, folder = std::move(folder)](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  std::int64_t size = 0;
                  try {
                      for (const std::string& file : Engine::Files::ListTree(folder))
                          size += Engine::Files::SizeOf(folder + file).value_or(0);
                  } catch (const Engine::Error&) {
                      // A file went while it was being listed.
                  }
                  peak_ = std::max<std::int64_t>(peak_, size);
                  std::this_thread::sleep_for(1ms);
              }
          }) {}

    double PeakMiB() const { return static_cast<double>(peak_) / kMiB; }

private:
    std::atomic<std::int64_t> peak_ = 0;
    std::jthread thread_;
};

/// A zip of `count` entries, each of which inflates to `size` zero bytes and declares `declared` bytes. It is small,
/// since all entries share one compressed stream.
std::string RepeatedZeros(int count, std::uint32_t size, std::uint32_t declared) {
    const std::string zeros(size, '\0');
    std::string deflated(compressBound(size), '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = size;
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_out = static_cast<uInt>(deflated.size());
    deflate(&stream, Z_FINISH);
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), size));

    const auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    std::string archive;
    std::string directory;
    for (int i = 0; i < count; ++i) {
        const std::string name = fmt::format("zeros/{:05}.data", i);
        const auto offset = static_cast<std::uint32_t>(archive.size());
        const auto common = [&](std::string& out) {
            put(out, 20, 2), put(out, 0, 2), put(out, 8, 2), put(out, 0, 2), put(out, 0x21, 2);
            put(out, crc, 4), put(out, static_cast<std::uint32_t>(deflated.size()), 4), put(out, declared, 4);
            put(out, static_cast<std::uint32_t>(name.size()), 2), put(out, 0, 2);
        };
        put(archive, 0x04034b50, 4), common(archive), archive += name, archive += deflated;
        put(directory, 0x02014b50, 4), put(directory, 20, 2), common(directory);
        put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 4);
        put(directory, offset, 4), directory += name;
    }
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    put(archive, 0x06054b50, 4), put(archive, 0, 2), put(archive, 0, 2);
    put(archive, static_cast<std::uint32_t>(count), 2), put(archive, static_cast<std::uint32_t>(count), 2);
    put(archive, static_cast<std::uint32_t>(directory.size()), 4), put(archive, directoryOffset, 4), put(archive, 0, 2);
    return archive;
}

/// A site row that also times its steps and knows the old version.
class UpdateRow : public SiteRow {
public:
    /// Runs `step` and gives the event at which the update stopped, and the seconds it took to get there.
    std::pair<int, double> Timed(const std::function<int()>& step) {
        const auto start = std::chrono::steady_clock::now();
        const int event = step();
        return {event, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    }

    void ExpectOldVersion() {
        EXPECT_EQ(device.StoredVersion(), "1.0.0");
        EXPECT_EQ(VersionMgr::Instance().LocalVersion(), "1.0.0");
        EXPECT_FALSE(Engine::Files::IsFile(device.Cache("ui/main.data")));
    }
};

/// A project manifest of `count` small assets, written as it goes, so that only the client holds it whole. Without
/// `size`, it goes in chunks and declares no length.
PacedHttpServer::Writer ManifestOfManyAssets(int count, const std::string& root, std::size_t* size = nullptr) {
    const std::string head = fmt::format(R"({{"version":"1.0.2","appUrl":"a","packageUrl":"{}","assets":[)", root);
    const auto entry = [](int i) {
        return fmt::format(R"({}{{"path":"assets/file{:07}.data","md5":"0123456789abcdef0123456789abcdef",)"
                           R"("size":1000,"ver":1}})",
                           i == 0 ? "" : ",", i);
    };
    const std::size_t length = head.size() + entry(0).size() + (entry(1).size() * (count - 1)) + 2;
    if (size) *size = length;
    return [=, chunked = !size](PacedHttpServer::Connection& connection) {
        const auto send = [&](std::string piece) {
            return connection.Send(chunked ? fmt::format("{:x}\r\n{}\r\n", piece.size(), piece) : piece);
        };
        if (!connection.Send(chunked ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                     : fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", length)))
            return;
        std::string piece = head;
        for (int i = 0; i < count; ++i) {
            piece += entry(i);
            if (piece.size() > 64 * 1024 && !send(std::exchange(piece, {}))) return;
        }
        if (send(piece + "]}") && chunked) connection.Send("0\r\n\r\n");
    };
}

/// The client command on a package of version 1.0.0, whose bootstrap updates from UPDATE_SERVER and prints the events
/// as "<N>"; the package of 1.0.2 prints "<new logic>".
class KilledClients {
public:
    KilledClients() {
        const auto newPackage = Engine::ZipReader::FromFile(Pack("new"));
        const std::string logicBundle = sizeof(void*) == 8 ? "luascripts/64/logic.data" : "luascripts/logic.data";
        const std::string logic = newPackage.Read(*newPackage.Find("assets/Android/" + logicBundle));
        release = {"1.0.2",
                   {{"patch.zip", Engine::WriteZip({{logicBundle, logic}}), 1}, {"video.mp4", NoiseBytes(100'000), 2}}};
    }

    std::unique_ptr<Process> Start(const std::string& data, const std::string& site) const {
        return std::make_unique<Process>(std::vector<std::string>{"env", "UPDATE_SERVER=" + site, NimcoraxCommand(),
                                                                  "run", package, "--data", folder / data, "--headless",
                                                                  "--step", "0.02"});
    }

    std::string Temp(const std::string& data, const std::string& name) const { return Cache(data, "Temp/" + name); }
    std::string Cache(const std::string& data, const std::string& name) const {
        return folder / (data + "/StreamingAssets/Android/" + name);
    }

    Release release;
    TempFolder folder;
    std::string package = Pack("old");

private:
    std::string Pack(const std::string& name) const {
        folder.Write(name + "/Scripts/Lua/bootstrap/HotUpdate.lua", kUpdatingBootstrap);
        folder.Write(name + "/Scripts/Lua/logic/Main.lua",
                     fmt::format(R"(Velk.Main = {{OnLevelWasLoaded = function() end}}
                                    function Velk.Main.Main() io.write("<{} logic>\n") Engine.Application.Quit(0) end)",
                                 name));
        const std::string packed = folder / (name + ".zip");
        const auto result = Process({NimcoraxCommand(), "pack", folder / name, "-o", packed}).Finish();
        EXPECT_EQ(result.status, 0) << result.output;
        return packed;
    }
};

/// The events and the marks that the scripts printed.
std::string MarksIn(const std::string& output) {
    std::string marks;
    for (const std::string& line : Engine::Strings::SplitLines(output)) {
        if (line.starts_with('<') && line.find("color") == std::string::npos) marks += line;
    }
    return marks;
}

void WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the client never got there");
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace

std::vector<BoundedRow> UpdateRows() {
    return {
        {"EndlessVersionManifest",
         {64, 10},
         [] {
             UpdateRow row;
             row.site.Serve(kVersionManifest, PacedHttpServer::EndlessChunks(std::string(4096, ' ')));
             EXPECT_EQ(row.client.Update(), 1);
             EXPECT_THAT(row.LastError(1), HasSubstr("longer than 16777216 bytes"));
             row.ExpectOldVersion();
             row.ExpectALaterGoodTry([&] { return row.client.Retry(); });
         }},
        {"MillionAssetManifest",
         {64, 10},
         [] {
             UpdateRow row;
             row.Publish(row.good);
             row.site.Serve(kProjectManifest, ManifestOfManyAssets(1'000'000, row.site.Url("/files")));
             EXPECT_EQ(row.client.Update(), 3);
             EXPECT_THAT(row.LastError(3), HasSubstr("longer than 16777216 bytes"));
             row.ExpectOldVersion();
             row.ExpectALaterGoodTry([&] { return row.client.Retry(); });
         }},
        {"TricklingProjectManifest",
         {64, 10},
         [] {
             UpdateRow row;
             Engine::Local<Framework::HotUpdate::ManifestLimits>().stallSeconds = 0.5f;
             row.Publish(row.good);
             const std::string manifest = row.good.Site(row.site.Url()).at(kProjectManifest);
             row.site.Serve(kProjectManifest, PacedHttpServer::Trickle(manifest, 1, 20ms));
             const auto [event, seconds] = row.Timed([&] { return row.client.Update(); });
             EXPECT_EQ(event, 3);
             EXPECT_LT(seconds, 3);
             EXPECT_THAT(row.LastError(3), HasSubstr("fewer than 1024 bytes"));
             row.ExpectOldVersion();
             row.ExpectALaterGoodTry([&] { return row.client.Retry(); });
         }},
        {"SteadyManifestPastItsDeadline",
         {64, 10},
         [] {
             UpdateRow row;
             Engine::Local<Framework::HotUpdate::ManifestLimits>().deadlineSeconds = 0.5f;
             row.site.Serve(kVersionManifest, PacedHttpServer::Trickle(std::string(10 << 20, ' '), 4096, 5ms));
             const auto [event, seconds] = row.Timed([&] { return row.client.Update(); });
             EXPECT_EQ(event, 1);
             EXPECT_LT(seconds, 3);
             row.ExpectOldVersion();
             row.ExpectALaterGoodTry([&] { return row.client.Retry(); });
         }},
        {"TricklingDownload",
         {64, 10},
         [] {
             UpdateRow row;
             Engine::Local<Framework::Download::DownloadTiming>().timeout = 500ms;
             row.Publish(row.good);
             row.site.Serve("/files/video.mp4", PacedHttpServer::Trickle(row.good.files[1].bytes, 1, 20ms));
             const auto [event, seconds] = row.Timed([&] { return row.client.Update(); });
             EXPECT_EQ(event, 8);
             EXPECT_LT(seconds, 4);
             EXPECT_EQ(row.client.Eval<int>("last(8)[2]"), 5) << "a time-out";
             row.ExpectOldVersion();
             row.ExpectALaterGoodTry([&] { return row.client.Retry(); });
         }},
        {"EndlessScriptResponses",
         {160, 10},
         [] {
             UpdateRow row;
             Engine::SceneObject::New("Http").AddComponent<Framework::HttpConnnection>();
             row.site.Serve("/endless", PacedHttpServer::EndlessChunks(std::string(64 * 1024, 'x')));
             row.site.Serve("/hello", PacedHttpServer::Whole("world"));
             row.client.Lua(R"lua(
                 local small, http = Framework.HttpConnnection.Instance, Velk.HttpConnection.Instance
                 local form = Engine.WebForm.New()
                 form:AddField("a", "b")
                 local got = outcomeOf(function(done) http:RequestWithForm(site .. "/endless", nil, done, 60) end)
                 equal({got[1], got[2]:find("longer than 67108864 bytes", 1, true) ~= nil}, {false, true})
                 got = outcomeOf(function(done) small:RequestWithForm(site .. "/endless", form, done, 60) end)
                 equal({got[1], got[2]:find("longer than 67108864 bytes", 1, true) ~= nil}, {false, true})
                 got = outcomeOf(function(done) http:Upload(site .. "/endless", form, 60, done) end)
                 equal(got[1], false)
                 equal(outcomeOf(function(done) small:RequestWithForm(site .. "/hello", nil, done, 60) end),
                       {true, "world"})
             )lua");
         }},
        {"EndlessScriptDownload",
         {64, 10},
         [] {
             UpdateRow row;
             Engine::Local<Velk::HttpDownloadLimits>().maxFileBytes = 8 << 20;
             row.site.Serve("/endless", PacedHttpServer::EndlessChunks(std::string(64 * 1024, 'x')));
             row.site.Serve("/hello", PacedHttpServer::Whole("world"));
             const std::string file = row.device.folder.Write("downloads/file", "");
             row.client.Lua(fmt::format("file = '{}'", file));
             {
                 const FolderSizeSampler disk(row.device.folder / "downloads/");
                 row.client.Lua(R"lua(
                     local http = Velk.HttpConnection.Instance
                     equal(outcomeOf(function(done) http:DownLoadFile(site .. "/endless", file, done) end),
                           {0, -1, "the file is longer than 8388608 bytes"})
                 )lua");
                 EXPECT_LE(disk.PeakMiB(), 8) << "MiB on the disk";
             }
             EXPECT_EQ(Engine::Files::SizeOf(file), 0);
             row.client.Lua(R"lua(
                 local http = Velk.HttpConnection.Instance
                 equal(outcomeOf(function(done) http:DownLoadFile(site .. "/hello", file, done) end), {1, 1})
             )lua");
             EXPECT_EQ(Engine::Files::Read(file), "world");
         }},
        {"EndlessRemoteBundle",
         {64, 10},
         [] {
             UpdateRow row;
             Engine::Local<Engine::BundleRequestLimits>().maxBytes = 4 << 20;
             row.site.Serve("/Android/hero.data", PacedHttpServer::EndlessChunks(std::string(64 * 1024, 'x')));
             row.client.Lua(R"lua(
                 cache = Framework.ResourceCache.Instance
                 Framework.FileUtils.Instance:SetRemoteResRootPath(site)
                 cache:Init(Engine.SceneObject.New("Root"), Framework.ResourceLoadMode.RemoteAssetBundle, false)
                 local res = outcomeOf(function(done) cache:GetResource("hero", done) end)[1]
                 equal(res.ErrorText, "the reply is longer than 4194304 bytes")
             )lua");
             row.site.Serve("/Android/hero.data", PacedHttpServer::Whole(BundleOf({{"hero.txt", "hero"}})));
             row.client.Lua(R"lua(
                 local res = outcomeOf(function(done) cache:GetResource("hero", done) end)[1]
                 assert(res.IsSuccess, res.ErrorText)
             )lua");
         }},
        {"ArchiveOfEightGiBInNineMegabytes",
         {64, 20},
         [] {
             UpdateRow row;
             Release bomb = row.good;
             bomb.files[0].bytes = RepeatedZeros(8192, 1 << 20, 1 << 20);
             row.Publish(bomb);
             {
                 const FolderSizeSampler cache(row.device.Cache());
                 EXPECT_EQ(row.client.Update(), 13);
                 EXPECT_LT(cache.PeakMiB(), 16) << "MiB in the cache, downloads included";
             }
             EXPECT_EQ(row.client.Eval<int>("last(13)[1]"), 6) << "a damaged archive, with room to spare";
             row.ExpectOldVersion();
             row.ExpectALaterGoodTry([&] { return row.client.Update(); });
         }},
        {"EntryLongerThanDeclared",
         {64, 20},
         [] {
             UpdateRow row;
             Release bomb = row.good;
             bomb.files[0].bytes = RepeatedZeros(1, 8 << 20, 1024);
             row.Publish(bomb);
             {
                 const FolderSizeSampler cache(row.device.Cache());
                 EXPECT_EQ(row.client.Update(), 13);
                 EXPECT_LT(cache.PeakMiB(), 2) << "MiB in the cache, downloads included";
             }
             EXPECT_EQ(row.client.Eval<int>("last(13)[1]"), 6) << "a damaged archive";
             row.ExpectOldVersion();
             row.ExpectALaterGoodTry([&] { return row.client.Update(); });
         }},
        {"EntryNamedTwice",
         {64, 10},
         [] {
             UpdateRow row;
             Release twice = row.good;
             twice.files[0].bytes = Engine::WriteZip({{"ui/main.data", "new"}, {"UI\\Main.data", "garbage"}});
             row.Publish(twice);
             EXPECT_EQ(row.client.Update(), 13);
             EXPECT_EQ(row.client.Eval<int>("last(13)[1]"), 6) << "a damaged archive";
             row.ExpectOldVersion();
             row.ExpectALaterGoodTry([&] { return row.client.Update(); });
         }},
        {"ManifestNamingAFileTwice",
         {64, 10},
         [] {
             UpdateRow row;
             const Release twice{"1.0.2", {{"ui/main.data", "new", 1}, {"UI/Main.data", "garbage", 2}}};
             row.Publish(twice);
             EXPECT_EQ(row.client.Update(), 3);
             EXPECT_THAT(row.LastError(3), HasSubstr("\"UI/Main.data\" is repeated"));
             row.ExpectOldVersion();
             row.ExpectALaterGoodTry([&] { return row.client.Retry(); });
         }},
        {"KilledAtAnyMoment",
         {64, 30},
         [] {
             const KilledClients clients;
             PacedHttpServer trickling;
             for (auto& [path, bytes] : clients.release.Site(trickling.Url()))
                 trickling.Serve(path, PacedHttpServer::Trickle(std::move(bytes), 1024, 5ms));
             HttpServer good;
             clients.release.PublishOn(good);

             const auto videoHas = [&](const std::string& data, std::int64_t bytes) {
                 return [&clients, data, bytes] {
                     return Engine::Files::SizeOf(clients.Temp(data, "video.mp4")).value_or(0) >= bytes;
                 };
             };
             // The install and the switch pass in a few milliseconds, so the kill may land on either side of them;
             // the steps in between are killed one by one by the switch's own tests. Either way the next start ends
             // with the new version whole.
             const std::string staging = "c8b1a3d4e5f60718293a4b5c6d7e8f90/staged/";
             const auto stagedOrDone = [&](const std::string& data, const std::string& name) {
                 return [&clients, data, name = staging + name] {
                     return Engine::Files::IsFile(clients.Cache(data, name)) ||
                            Engine::Files::ReadIfPresent(clients.Cache(data, "version")).value_or("").find("1.0.2") !=
                                std::string::npos;
                 };
             };
             const std::pair<std::string, std::function<bool()>> moments[] = {
                 {"version", [&] { return trickling.RequestsFor(kVersionManifest) >= 1; }},
                 {"project", [&] { return trickling.RequestsFor(kProjectManifest) >= 1; }},
                 {"archive", [&] { return trickling.RequestsFor("/files/patch.zip") >= 1; }},
                 {"video start", videoHas("video start", 1)},
                 {"video middle", videoHas("video middle", 50'000)},
                 {"video end", videoHas("video end", 99'000)},
                 {"install", stagedOrDone("install", "video.mp4")},
                 {"switch", stagedOrDone("switch", "version")},
             };
             for (const auto& [data, isCome] : moments) {
                 SCOPED_TRACE(data);
                 auto client = clients.Start(data, trickling.Url());
                 WaitFor(isCome);
                 client->Signal(SIGKILL);
                 client->Finish();

                 const auto result = clients.Start(data, good.Url())->Finish();
                 EXPECT_EQ(result.status, 0) << result.output;
                 EXPECT_THAT(MarksIn(result.output), testing::EndsWith("<new logic>")) << result.output;
                 EXPECT_FALSE(Engine::Files::IsFolder(clients.folder / (data + "/StreamingAssets/Android/Temp")));
             }
         }},
        {"ManifestOfManyAssets",
         {.memoryMiB = 64, .seconds = 20, .ofProcessor = true},
         [] {
             UpdateRow row;
             row.Publish(row.good);
             std::size_t size = 0;
             row.site.Serve(kProjectManifest, ManifestOfManyAssets(150'000, row.site.Url("/files"), &size));
             UpdatingClient::ReportFreeSpace(1);
             const double start = MemoryMiB();
             EXPECT_EQ(row.client.Update(), 11);
             const double manifestMiB = static_cast<double>(size) / kMiB;
             const double grown = PeakMemoryMiB() - start;
             EXPECT_LE(grown, 5 * manifestMiB + BuildAllowance().memoryMiB) << "MiB for a manifest of " << manifestMiB;
             testing::Test::RecordProperty("memory_per_manifest_byte", std::to_string(grown / manifestMiB));
             row.ExpectOldVersion();
             UpdatingClient::ReportFreeSpace(-1);
             row.ExpectALaterGoodTry([&] { return row.client.Update(); });
         }},
    };
}

}  // namespace Testing
