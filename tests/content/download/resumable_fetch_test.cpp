#include "content/download/resumable_fetch.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/runtime/local.h"
#include "platform/web/http_session.h"
#include "support/http_server.h"
#include "support/paced_http_server.h"
#include "support/small_volume.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Framework::Download::Fetch;
using Framework::Download::ResumableFetch;

const std::string kBody = "0123456789abcdefghijklmnopqrstuv";

struct HostileReply {
    const char* name;
    std::string reply;
    std::string onDisk;  ///< What the file holds before a try that knows the length; without one, none resumes.
};

// A reply cut at any byte of its body or before fails the fetch, and leaves either a start of the file or the file
// as it was; whole, it succeeds.
TEST(ResumableFetch, AReplyCutAtAnyByteFailsAndLeavesNoWrongByte) {
    const HostileReply replies[] = {
        {"declared", "HTTP/1.1 200 OK\r\nContent-Length: 32\r\n\r\n" + kBody, ""},
        {"chunked",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n" + kBody.substr(0, 16) + "\r\n10\r\n" +
             kBody.substr(16) + "\r\n0\r\nX-Trailer: t\r\n\r\n",
         ""},
        {"resumed",
         "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 8-31/32\r\nContent-Length: 24\r\n\r\n" + kBody.substr(8),
         kBody.substr(0, 8)},
    };
    Testing::PacedHttpServer server;
    Engine::HttpSession session;
    const Testing::TempFolder folder;
    for (const HostileReply& hostile : replies) {
        for (const bool known : {true, false}) {
            if (!known && !hostile.onDisk.empty()) continue;
            for (std::size_t cut = 0; cut <= hostile.reply.size(); ++cut) {
                SCOPED_TRACE(fmt::format("{} {} cut at {}", hostile.name, known ? "known" : "unknown", cut));
                const std::string path = fmt::format("/{}/{}/{}", hostile.name, known, cut);
                server.Serve(path, [&, cut](Testing::PacedHttpServer::Connection& connection) {
                    connection.Send(std::string_view(hostile.reply).substr(0, cut));
                });
                const std::string file = folder.Write("file", known ? hostile.onDisk : "old");
                const ResumableFetch fetch{.url = server.Url(path),
                                           .path = file,
                                           .length = known ? std::optional<std::int64_t>(32) : std::nullopt,
                                           .timeout = 2s,
                                           .onProgress = [](std::int64_t) {}};
                bool failed = false;
                try {
                    Fetch(fetch, session, {});
                } catch (const std::exception&) {
                    failed = true;
                }
                const std::string onDisk = folder.Read("file");
                EXPECT_FALSE(failed && cut == hostile.reply.size());
                if (!failed) {
                    EXPECT_EQ(onDisk, kBody);
                } else if (known) {
                    EXPECT_TRUE(kBody.starts_with(onDisk) || onDisk == hostile.onDisk) << onDisk;
                } else {
                    EXPECT_EQ(onDisk, "old");
                }
            }
        }
    }
}

// A server that misplaces the range, refuses one within the file or answers with a part of another file, or with the
// whole of one, would do it again and again: the bytes on disk go, and the next try asks for all.
TEST(ResumableFetch, AResumeThatTheServerAnswersWronglyMakesTheNextTryStartOver) {
    const Testing::Reply wrongReplies[] = {
        {.body = kBody.substr(4), .status = 206, .headers = {"Content-Range: bytes 4-31/32"}, .honorsRange = false},
        {.status = 416, .headers = {"Content-Range: bytes */32"}, .honorsRange = false},
        // The rest of a longer file, or the start of one, at the place asked for: either would make 32 bytes.
        {.body = std::string(24, 'x'),
         .status = 206,
         .headers = {"Content-Range: bytes 8-31/40"},
         .honorsRange = false},
        {.body = std::string(32, 'x'),
         .status = 206,
         .headers = {"Content-Range: bytes 0-31/40"},
         .honorsRange = false},
        // A shorter file whole, its length declared or not: its bytes, resumed with the rest of the expected one,
        // would make 32 bytes too.
        {.body = std::string(24, 'x'), .honorsRange = false},
        {.body = std::string(24, 'x'), .honorsRange = false, .declaresLength = false},
    };
    Testing::HttpServer server;
    Engine::HttpSession session;
    const Testing::TempFolder folder;
    for (const Testing::Reply& wrong : wrongReplies) {
        SCOPED_TRACE(wrong.status);
        server.ServeOnce("/file", wrong);
        server.Serve("/file", kBody);
        const ResumableFetch fetch{.url = server.Url("/file"),
                                   .path = folder.Write("file", kBody.substr(0, 8)),
                                   .length = 32,
                                   .timeout = 2s,
                                   .onProgress = [](std::int64_t) {}};
        EXPECT_THROW(Fetch(fetch, session, {}), Engine::HttpError);
        EXPECT_EQ(folder.Read("file"), "");
        Fetch(fetch, session, {});
        EXPECT_EQ(folder.Read("file"), kBody);
        EXPECT_EQ(server.Requests().back().Header("range"), "bytes=0-");
    }
}

// A server may answer an open range with a part of the file that names the whole length: that part is never the file.
TEST(ResumableFetch, APartThatNamesTheWholeLengthIsNeverTakenForTheFile) {
    Testing::PacedHttpServer server;
    server.Serve("/part", [](Testing::PacedHttpServer::Connection& connection) {
        connection.Send("HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-9/32\r\nContent-Length: 10\r\n\r\n" +
                        kBody.substr(0, 10));
    });
    Engine::HttpSession session;
    const Testing::TempFolder folder;
    for (const std::optional<std::int64_t> length : {std::optional<std::int64_t>(32), std::optional<std::int64_t>()}) {
        SCOPED_TRACE(length ? "known" : "unknown");
        const ResumableFetch fetch{.url = server.Url("/part"),
                                   .path = folder.Write("file", "old"),
                                   .length = length,
                                   .timeout = 2s,
                                   .onProgress = [](std::int64_t) {}};
        try {
            Fetch(fetch, session, {});
            ADD_FAILURE() << "a part was taken for the file";
        } catch (const Engine::HttpError& error) {
            EXPECT_EQ(error.Failure(), Engine::HttpFailure::WrongLength);
            EXPECT_STREQ(error.what(), "Download length not fit Error:10/32, expected 32 bytes, received 10");
        }
        EXPECT_EQ(folder.Read("file"), length ? kBody.substr(0, 10) : "old");
    }
}

}  // namespace

// A download's file is the same file by another name of its folder: a link's, which its claim resolves, or one that no
// path tells, such as another case where the disk ignores case, or a second mount of the folder, which stands in for
// it here. A deletion, a clean-up and an install leave it alone by either name, and a deletion bars the folder by
// either.
TEST(PathClaim, AFileThatADownloadHoldsStaysByAnyNameOfItsFolder) {
    const auto found = Testing::OnSmallVolume(1 << 20, [](const std::string& root) -> std::string {
        using namespace Framework::Download;
        const std::string cache = root + "/cache", folder = cache + "/sub", alias = root + "/alias";
        Engine::Files::Write(folder + "/held", "bytes");
        Engine::Files::Write(folder + "/other", "bytes");
        Engine::Files::CreateFolders(alias);
        if (mount(cache.c_str(), alias.c_str(), nullptr, MS_BIND, nullptr) < 0) return "cannot mount the cache again";
        const PathClaim claim(alias + "/sub/held");
        if (DeleteUnlessClaimed(folder)) return "the folder was deleted";
        try {
            WhileUnclaimed({folder}, [] {});
            return "the install went on";
        } catch (const Engine::Error&) {
        }
        // Nor does a download claim a file in the folder by the other name while the deletion goes on.
        bool claimed = false;
        Engine::Local<Engine::FileFaults>().SetRule([&](std::string_view operation, const std::string& path) {
            if (operation == "delete" && path.ends_with("/other")) {
                try {
                    const PathClaim meanwhile(alias + "/sub/new");
                    claimed = true;
                } catch (const Engine::Error&) {
                }
            }
            return 0;
        });
        DeleteUnclaimed(cache);
        Engine::Local<Engine::FileFaults>().SetRule({});
        if (claimed) return "a file in the folder was claimed during its deletion";
        if (!Engine::Files::IsFile(folder + "/held")) return "the held file was deleted";
        if (Engine::Files::IsFile(folder + "/other")) return "the other file stayed";
        return "";
    });
    if (!found) GTEST_SKIP() << "this machine lets no process mount a volume";
    EXPECT_EQ(*found, "");
}
