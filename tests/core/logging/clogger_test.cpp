/*
 * Exercises the logger from C++ and from scripts: which calls reach which file, in what form, and
 * how the files behave when lines are huge, repeated, concurrent or impossible to write. The
 * fixtures differ in build kind and in whether CLogger::Init has hooked the engine's log. Most
 * tests log first and then compare the whole file, whose entries end in "\r\n"; an entry may hold
 * bare "\n" inside, so splitting at '\r' counts entries and splitting at '\n' counts lines.
 */
#include "core/logging/clogger.h"

#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include <sys/resource.h>

#include "core/core_test.h"
#include "core/logging/file_log_recorder.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/files/file_error.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"
#include "platform/script/script_environment.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Framework {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

struct Logger : Testing::CoreTest {
    using CoreTest::CoreTest;
    std::string GeneralFile() const { return folder.Read("data/nimcorax.log"); }
};

// In a debug build plain Log, LogWarn and LogResource calls are written too; the release fixture
// above drops them.
struct DebugLogger : Logger {
    DebugLogger() : Logger({.debugBuild = true}) {}
};

TEST_F(DebugLogger, FilesStartEmptyAndGetBareTimedLines) {
    // The old text is put there before the logger first opens the file. The expression below must
    // match the whole file, so any remainder of it would fail the test.
    folder.Write("data/nimcorax.log", "the last run");
    // The blank colour given with 12 adds no markup, and a colour never reaches the file, just the
    // console message. A nil warning is written as "null", whereas a nil plain line raises an
    // error. The time stamp has a file of its own, and the last line goes to no file.
    Lua(R"lua(
        local CLogger = Framework.CLogger
        CLogger.Log("中", "#00ff00")
        CLogger.ForceLog(12, "  ")
        CLogger.LogWarn(nil)
        CLogger.LogTimeStamp("boot")
        fails("nil", CLogger.Log, nil)
        CLogger.enableWriteToFile = false
        CLogger.Log("console only")
    )lua");
    const std::string time = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}]";
    EXPECT_THAT(GeneralFile(),
                MatchesRegex(fmt::format("\\[INFO：{0}中\r\n\\[INFO：{0}12\r\n\\[WARN：{0}null\r\n", time)));
    EXPECT_THAT(folder.Read("data/time.log"), HasSubstr("]boot[elapsedMs=0]\r\n"));
    EXPECT_EQ(log.at(0).message, "<color=#00ff00>中</color>");
    EXPECT_EQ(log.at(1).message, "12");
}

TEST_F(Logger, AScriptKeepsALogOfItsOwnUnderAPlainName) {
    // supportMTR can be set to true but not to false. Names with separators, parent steps, control
    // characters or nothing in them are refused, as they could lead out of the data folder or to
    // another file. The logger's own names are refused since two writers would then share a file.
    Lua(R"lua(
        local Recorder = Framework.FileLogRecorder
        local quests = Recorder.New("quests")
        assert(quests.LogFilePath:sub(-11) == "/quests.log" and quests.supportMTR)
        quests:Log("found the key")
        quests.supportMTR = true
        fails("always takes its lock", function() quests.supportMTR = false end)
        quests:LogError({})
        assert(quests:GetContent():find("^%[INFO：[^]]+%]found the key\r\n%[ERROR：[^]]+%]table"))
        for _, name in ipairs({"", "..", "../quests", "a/b", "a\\b", "preferences\0", "a\nb"}) do
            fails("plain file name", Recorder.New, name)
        end
        for _, name in ipairs({"nimcorax", "time", "resource", "hotupdate"}) do
            fails("the logger's own files", Recorder.New, name)
        end
    )lua");
    EXPECT_THAT(folder.Read("data/quests.log"), HasSubstr("found the key"));
}

// A second recorder of a name in use would empty the file under the first, and both would write over each other.
TEST_F(Logger, TwoRecordersOfOneNameShareTheFileUntilBothAreGone) {
    // Both calls return the same object. Had the second emptied the file, the first would go on
    // writing at its old offset and leave a gap of zero bytes, which is what the search for "\0"
    // would find. Once both references are collected the name is free, and the next recorder
    // starts with an empty file.
    Lua(R"lua(
        local Recorder = Framework.FileLogRecorder
        local first = Recorder.New("battle")
        first:Log("one")
        local second = Recorder.New("battle")
        second:Log("two")
        first:Log("three")
        assert(rawequal(first, second))
        local _, lines = first:GetContent():gsub("%]%a+\r\n", "")
        assert(lines == 3 and not first:GetContent():find("\0", 1, true))
        first, second = nil, nil
        collectgarbage()
        Recorder.New("battle"):Log("four")
    )lua");
    EXPECT_THAT(folder.Read("data/battle.log"), MatchesRegex("\\[INFO：[^]]+\\]four\r\n"));
}

// Whatever member writes it, a line that quotes a huge value keeps its start and its end, whole characters, and says
// what was left out.
TEST_F(Logger, ALineQuotesABoundedPartOfAHugeValue) {
    // The value is 400000 characters of 3 bytes and a full stop, 1,200,001 bytes. The different
    // full stop marks its end, so that finding it proves the tail was kept.
    Lua(R"lua(
        huge = ("名"):rep(400000) .. "."
        local target = Engine.SceneObject.New("Target")
        target:SendMessage(huge)
        assert(Engine.Resources.Load(huge, Engine.TextAsset) == nil)
        print(huge)
        Framework.CLogger.LogWarn(huge)
        Framework.CLogger.generalRecorder:Log(huge)
        Framework.CLogger.LogException(huge)
        Engine.Binding.ReportError("reported", huge)
    )lua");
    EXPECT_TRUE(TakeError("名名名"));
    // The count of bytes left out begins with 1183, which leaves roughly 16,000 to 17,000 of them.
    // The 40 spare bytes cover the header of a file line, 28 bytes for "[INFO：", the time and "]".
    // Valid UTF-8 shows that no character was cut in two.
    const auto isBounded = [](std::string_view line) {
        return line.size() <= Debug::kMaxLoggedBytes + 40 && line.find("名.") != line.npos &&
               line.find("[1183") != line.npos && Utf8::IsValid(line);
    };
    ASSERT_GE(log.size(), 4u);
    for (const LogLine& line : log) {
        // ReportError has the huge value in its stack and a short message, so there the stack is
        // measured.
        EXPECT_TRUE(isBounded(line.message == "reported" ? line.stack : line.message)) << line.message.size();
    }
    EXPECT_THAT(log.front().message, HasSubstr(".' has no receiver on 'Target'"));
    const std::vector<std::string> fileLines = Strings::Split(GeneralFile(), '\n');
    EXPECT_GE(fileLines.size(), 3u);
    for (const std::string& line : fileLines) {
        if (line.empty()) continue;
        EXPECT_TRUE(isBounded(line)) << line.size();
    }
}

TEST_F(Logger, AReleaseBuildKeepsForcedLinesAndMainThreadErrors) {
    CLogger::Init();
    CLogger::Init();
    CLogger::Log("quiet");
    CLogger::LogWarn("quiet");
    CLogger::LogResource("quiet");
    Debug::LogWarning("quiet");
    CLogger::ForceLog("forced");
    // Joined at once, so the worker has finished before the file is read. Its error must leave no
    // line, unlike one from the main thread.
    std::jthread([] { CLogger::LogError("quiet"); }).join();
    Guard([&] { state->Run("local function faulty() error('broken') end faulty()", "game.lua"); });
    // A ScriptError that arrives here adds no line, while a plain Error is written with its
    // message and an empty stack.
    Local<LogListeners>().uncaughtError(ScriptError("quiet", ""));
    Local<LogListeners>().uncaughtError(Error("escaped"));

    EXPECT_THAT(GeneralFile(), AllOf(Not(HasSubstr("quiet")), HasSubstr("]forced\r\n"),
                                     HasSubstr("in function 'faulty'"), HasSubstr("]escaped\n\r\n")));
    EXPECT_EQ(Strings::Split(GeneralFile(), '\r').size(), 5u + 1) << "a second Init must not hook the log twice";
    EXPECT_EQ(folder.Read("data/resource.log"), "");
    EXPECT_TRUE(TakeError("broken"));
}

TEST_F(Logger, AnErrorThatAScriptLogsCarriesTheScriptsStack) {
    // Init connects the file to the engine's log; the line from Engine.Debug.LogError gets there
    // by that route.
    CLogger::Init();
    Lua(R"lua(
        local function report(log, message) log(message) end
        report(Framework.CLogger.LogError, "lost the map")
        report(Framework.CLogger.LogException, "no compass")
        report(Engine.Debug.LogError, "no boots")
    )lua");
    // No script is running here, so the stack is empty and the message is followed by a bare line
    // end.
    CLogger::LogError("from native code");
    for (const char* message : {"lost the map", "no compass", "no boots"}) {
        EXPECT_THAT(GeneralFile(), ContainsRegex(fmt::format("]{}\n+stack traceback:\n[^\r]+in function 'report'[^\r]+"
                                                             "clogger_test.cpp:[0-9]+: in main chunk",
                                                             message)));
        EXPECT_TRUE(TakeError(message));
    }
    EXPECT_THAT(GeneralFile(), HasSubstr("]from native code\n\r\n"));
    EXPECT_TRUE(TakeError("from native code"));
}

struct PacedLogger : Logger {
    // Members are built before this body runs, so the script environment exists by the time the
    // log is hooked.
    PacedLogger() { CLogger::Init(); }

    /// The sum of the counts of repeats of `message`, and how many times it was written in full.
    std::pair<int, int> Tally(const std::string& message) const {
        int repeats = 0, inFull = 0;
        for (const std::string& line : Strings::Split(GeneralFile(), '\r')) {
            // The stack follows directly in a full entry. A count has no stack, so the two kinds
            // cannot be mixed up.
            if (line.find(message + "\nstack traceback") != std::string::npos) ++inFull;
            const size_t at = line.find("]Repeated ");
            // "]Repeated " is 10 characters long, so the number starts at `at + 10`, and stoi
            // stops at the blank after it: "]Repeated 59 more times: ..." adds 59.
            if (at != std::string::npos && line.ends_with(message + "\n")) repeats += std::stoi(line.substr(at + 10));
        }
        return {repeats, inFull};
    }

    ScriptEnvironment scripts{SceneObject::New("Scripts").GetTransform()};
};

// Two listeners fail with the same text: each is a place of its own, written in full once and then counted.
TEST_F(PacedLogger, AnErrorThatComesBackEveryFrameIsCountedAtMostOnceASecond) {
    scripts.State().Run(R"lua(
        failing = true
        local function think() if failing then error("no brain") end end
        Engine.UpdateEvent:Add(think)
        Engine.UpdateEvent:Add(function() think() end)
    )lua",
                        "enemy.lua");
    RunFrames(20000);
    EXPECT_LT(GeneralFile().size(), 100'000u);
    // The conversion drops a part of a second. The lower bound allows 5 percent fewer counts but
    // fails if they stop coming during the run.
    const size_t lines = Strings::Split(GeneralFile(), '\r').size() - 1, seconds = 20000 * kFrameTime;
    EXPECT_LE(lines, 3 + 2 * seconds) << "at most one count a second for each";
    EXPECT_GE(lines, 3 + 2 * seconds * 95 / 100);

    scripts.State().Run("failing = false", "enemy.lua");
    // Repeats are held back for up to a second, so the pause must be longer for the last count to
    // be written. Each listener failed 20000 times: once in full and 19999 times counted.
    RunSeconds(1.1f);
    EXPECT_EQ(Tally("enemy.lua:3: no brain"), std::pair(2 * 19999, 2)) << "the last counts come when it stops";

    // A further quiet second ends the bout. The three frames that follow give each listener one
    // full entry and two repeats, hence 2 * 2 more repeats and 4 full entries in all.
    RunSeconds(1);
    scripts.State().Run("failing = true", "enemy.lua");
    RunFrames(3);
    scripts.State().Run("failing = false", "enemy.lua");
    RunSeconds(1.1f);
    EXPECT_EQ(Tally("enemy.lua:3: no brain"), std::pair(2 * 19999 + 2 * 2, 4)) << "a new bout is written in full";
    EXPECT_TRUE(TakeError("no brain"));
}

TEST_F(PacedLogger, AnErrorWhoseNumbersChangeIsStillTheSameError) {
    // The frame number and the table's address differ in every frame. If they counted as part of
    // the error's identity, all 2000 entries would be written in full.
    scripts.State().Run(R"lua(
        Engine.UpdateEvent:Add(function()
            error(("no brain in frame %d at %s"):format(Engine.Time.frameCount, tostring({})))
        end)
    )lua",
                        "enemy.lua");
    RunFrames(2000);
    EXPECT_LT(GeneralFile().size(), 20'000u);
    EXPECT_EQ(Strings::Split(GeneralFile(), '\r').size() - 1, 1 + 2000 * kFrameTime);
    // Each count gives the first text and the last of the repeats that it counts.
    EXPECT_THAT(GeneralFile(),
                ContainsRegex("Repeated [0-9]+ more times: enemy.lua:3: no brain in frame [0-9]+ at table: "
                              "0x[0-9a-f]+\nwith other numbers; the last: enemy.lua:3: no brain in "
                              "frame [0-9]+ at table: 0x[0-9a-f]+\n"));
    EXPECT_TRUE(TakeError("no brain in frame"));
}

TEST_F(Logger, UploadsNeedAnAddressAndMostNeedTheLogSwitch) {
    std::vector<std::string> fields;
    // The file is read inside the callback, so each line logged so far must already be on disk
    // when the upload starts.
    CLogger::SetUploader([&](const LogUpload& upload) {
        fields.push_back(upload.field);
        EXPECT_EQ(upload.url, "http://logs");
        EXPECT_EQ(upload.content, folder.Read(upload.field == "log" ? "data/nimcorax.log" : "data/resource.log"));
    });
    // The first send has no address yet and uploads nothing. Once enableLog is off the time log is
    // held back, but the general log still goes out, which gives the second "log".
    Lua(R"lua(
        local CLogger = Framework.CLogger
        CLogger.Log("first")
        CLogger.LogResource("dump")
        CLogger.SendGeneralLogToWeb()
        CLogger.SetWebLogUrl("http://logs")
        CLogger.SendGeneralLogToWeb()
        CLogger.SendResourceLogToWeb()
        CLogger.Log("second")
        CLogger.enableLog = false
        CLogger.SendTimeLogToWeb()
        CLogger.SendGeneralLogToWeb()
        assert(CLogger.generalRecorder:GetContent():find("first.*second"))
    )lua");
    EXPECT_THAT(fields, ElementsAre("log", "resource", "log"));
}

TEST_F(DebugLogger, AFullDiskDropsLinesAndOtherFailuresAreRaisedOnlyWhereThatIsSafe) {
    // Each write to /dev/full fails as on a full disk. The link must be there before the first
    // line opens the log.
    std::filesystem::create_symlink("/dev/full", folder / "data/nimcorax.log");
    EXPECT_NO_THROW(CLogger::Log("on the main thread"));
    Lua("print('from a script') Framework.CLogger.LogWarn('a warning') Framework.CLogger.generalRecorder:Log('a "
        "line')");

    // A directory in the file's place makes opening fail for a reason other than space. The main
    // thread gets an exception. A worker must not, because one that leaves a thread's function
    // ends the process, and neither must code that is already handling another exception.
    std::filesystem::create_directory(folder / "data/resource.log");
    EXPECT_THROW(CLogger::LogResource("on the main thread"), Error);
    std::jthread([] { CLogger::LogResource("on a worker"); }).join();
    try {
        throw Error("another failure");
    } catch (const Error&) {
        EXPECT_NO_THROW(CLogger::LogResource("in a handler"));
    }
}

// The file may grow only a little way into the second line, which fails with the file too large, as at a quota.
TEST_F(Logger, ALineThatFailsPartWayLeavesNoneOfItsBytes) {
    const auto recorder = CLogger::OpenScriptLog("cut");
    recorder->Log("whole");
    const auto lineEnd = static_cast<rlim_t>(recorder->GetContent().size());
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Just the soft limit is lowered, so it can be raised again afterwards. The first 100 bytes of
    // the long line still fit, which produces a partial write.
    const rlimit cut{lineEnd + 100, before.rlim_max};
    // By default this signal ends the process. When it is ignored, the write fails with an error
    // that the recorder can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cut);
    EXPECT_THROW(recorder->Log(std::string(1000, 'x')), FileError);
    // Limit and signal handler belong to the whole process, so both are restored before anything
    // else is written.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    // The new line must follow "whole" directly: the bytes of the failed line have been taken
    // back.
    recorder->Log("after");
    EXPECT_THAT(recorder->GetContent(), MatchesRegex("\\[INFO：[^]]+\\]whole\r\n\\[INFO：[^]]+\\]after\r\n"));
}

// Workers and the main thread log at once, and one reads the file meanwhile: every line arrives whole, none twice.
TEST_F(DebugLogger, LinesFromManyThreadsAtOnceStayWhole) {
    constexpr int kThreads = 6, kLines = 500, kLinesToAWarning = 50;
    {
        // The block joins the workers at its end, so the file is complete before it is counted
        // below. The reads further down run while the workers are still writing.
        std::vector<std::jthread> workers;
        for (int thread = 0; thread < kThreads; ++thread) {
            workers.emplace_back([thread] {
                for (int line = 0; line < kLines; ++line) {
                    // Thread and line number make each text unique, so a line written twice fails
                    // to insert below. The changing length, 0 to 96 characters, makes mixed lines
                    // easier to notice.
                    CLogger::ForceLog(fmt::format("t{} l{} {}", thread, line, std::string(line % 97, 'x')));
                    if (line % kLinesToAWarning == 0) CLogger::LogWarn("a warning");
                }
            });
        }
        for (int read = 0; read < 20; ++read) {
            const std::string content = CLogger::GeneralRecorder()->GetContent();
            EXPECT_TRUE(content.empty() || content.ends_with("\r\n"));
        }
    }
    std::set<std::string> lines;
    int warnings = 0;
    for (const std::string& line : Strings::Split(GeneralFile(), '\n')) {
        const size_t end = line.find(']');
        if (line.empty() || end == line.npos) continue;
        const std::string message = line.substr(end + 1);
        if (message == "a warning\r") {
            ++warnings;
        } else if (message.starts_with("t")) {
            EXPECT_THAT(message, MatchesRegex("t[0-9]+ l[0-9]+ x*\r"));
            EXPECT_TRUE(lines.insert(message).second) << message;
        }
    }
    EXPECT_EQ(lines.size(), size_t{kThreads * kLines});
    // 6 threads with 500 lines each, and a warning at every 50th, make 60.
    EXPECT_EQ(warnings, kThreads * kLines / kLinesToAWarning);
}

}  // namespace
}  // namespace Framework
