#include "core/core_test.h"
#include "core/native/crash_report_bridge.h"
#include "core/native/native_mgr.h"
#include "core/native/tandem_mgr.h"
#include "platform/java/java_bridge.h"
#include "platform/reporting/crash_reporter.h"
#include "platform/runtime/local.h"

namespace Framework {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct Native : Testing::CoreTest {
    // The fixture's base has already set up the client when this reference is bound. The bridge
    // records the calls made through it, and the tests compare that record.
    JavaBridge& java = Local<JavaBridge>();
};

TEST_F(Native, ScriptsCallJavaAndHearFromIt) {
    Place<NativeMgr>();
    // The method both answers and posts a message, so one call tests the two directions together.
    java.Register("Shop", "buy", [](const std::string& order) -> JavaValue {
        JavaBridge::PostToGame("paid " + order);
        return true;
    });
    // Nothing is heard until a frame has passed. The callback removes itself at the first message,
    // so "paid shield" is never recorded. A missing class, a missing method and a result of the
    // wrong type each raise an error of their own.
    Lua(R"lua(
        local native, heard = Framework.NativeMgr.Instance, {}
        native:SetCallback(function(self, text)
            native:SetCallback(nil, nil)
            self[#self + 1] = text
        end, heard)
        equal(native:CallStaticBool("Shop", "buy", "sword"), true)
        native:CallStatic("Shop", "buy", "shield")
        equal(heard, {})
        wait()
        equal(heard, {"paid sword"})

        assert(native:CallStaticLongDefault("com.corvane.wrap.StorageWrap", "getAvailableInternalSize", "{}", -1) > 0)
        fails("no Java class", native.CallStaticIntDefault, native, "Bank", "buy", "", 1)
        fails("no method", native.CallStatic, native, "Shop", "sell", "")
        fails("result type", native.CallStaticString, native, "Shop", "buy", "")
        fails("Windows", Framework.NativeMgr.GetDiskFreeSpaceEx, "/")
        Velk.AndroidHandler.StartLayoutParams()
    )lua");
    EXPECT_EQ(java.Calls().back().method, "FinishInitStartUp");
}

TEST_F(Native, AnalyticsKeepTheirMemberOrderAndNeverRaise) {
    // Without a NativeMgr the call logs an error and does not throw; it also leaves no Java call
    // behind, as the exact list below shows.
    TandemMgr::sensorsTrack("500866", "{}", true);
    EXPECT_TRUE(TakeError("TandemMgr sensorsTrack error: "));
    Place<NativeMgr>();
    TandemMgr::sensorsTrack("500866", R"({"a":1})", true);
    // The properties travel as a string, so their quotes are escaped, and the members must keep
    // this order.
    EXPECT_THAT(java.Calls(), ElementsAre(JavaCall{"com.corvane.wrap.TandemWrap", "sensorsTrack",
                                                   R"({"eventId":"500866","properties":"{\"a\":1}","isFlush":true})"}));
}

TEST_F(Native, CrashReportsSplitAtTheFirstLineEnd) {
    // Reports made before the handler is enabled are dropped.
    CrashReportBridge::ReportLuaError("too early");
    CrashReportBridge::EnableExceptionHandler();
    // "a\nb\nc" becomes "a" and "b\nc". If there is no line end, or nothing on one side of it, the
    // last field takes the whole text: "a\n" gives "a" and "a\n".
    for (const auto* text : {"a", "a\nb\nc", "a\n", "\nb"}) CrashReportBridge::ReportLuaError(text);
    Debug::LogException(ScriptError("uncaught", "stack"));
    EXPECT_THAT(Local<CrashReporter>().Reports(),
                ElementsAre(CrashReport{"LuaError", "", "a"}, CrashReport{"LuaError", "a", "b\nc"},
                            CrashReport{"LuaError", "a", "a\n"}, CrashReport{"LuaError", "", "\nb"},
                            CrashReport{"Exception", "uncaught", "stack"}));
    EXPECT_TRUE(TakeError("uncaught"));
}

}  // namespace
}  // namespace Framework
