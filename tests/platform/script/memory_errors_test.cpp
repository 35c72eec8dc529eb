#include <gmock/gmock.h>

#include "platform/math/vector.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

using MemoryErrorTest = Testing::ClientTest;

// Native code that hands scripts a text, a record, a list or an object, or that makes or writes a table, meets a
// lack of memory outside any script's call; it gets the script error that every other use of a script gives. So it
// does while it handles another error, as a logger that tells the scripts of one does.
TEST_F(MemoryErrorTest, NativeCodeThatPushesWithoutMemoryGetsAScriptError) {
    Lua("function keep(...) kept = {...} end");
    const auto keep = Eval<ScriptFunction>("keep");
    const auto table = Eval<ScriptTable>("{}");
    SceneObject& hero = SceneObject::New("Hero");
    const std::vector<std::pair<std::string, std::function<void()>>> roads{
        {"a text", [&] { keep(std::string("a text that the state has not seen before")); }},
        {"a record", [&] { keep(ToValue(Vector3(1, 2, 3))); }},
        {"a list", [&] { keep(Value::Of(Value::List{Value::Of(1.0)})); }},
        {"an object", [&] { keep(ToValue(&hero)); }},
        {"a key", [&] { table.Set("a key that the state has not seen before", 1); }},
        {"a new table", [&] { state->NewTable(); }},
    };
    const auto expectScriptError = [&](const std::string& name, const std::function<void()>& road) {
        state->LimitMemory(0);
        EXPECT_THAT(road, ThrowsMessage<ScriptError>(HasSubstr("not enough memory"))) << name;
        state->LimitMemory(std::nullopt);
    };
    for (const auto& [name, road] : roads) {
        expectScriptError(name, road);
        try {
            throw Error("handled meanwhile");
        } catch (const Error&) {
            expectScriptError(name + " while an error is handled", road);
        }
        EXPECT_NO_THROW(road()) << name;
    }
    EXPECT_EQ(Eval<std::string>("kept[1].name"), "Hero");
}

// The frame's guard logs it as it logs a script's error, and the frames go on.
TEST_F(MemoryErrorTest, AGuardLogsALackOfMemoryAsAScriptError) {
    Lua("function keep(...) kept = {...} end");
    const auto keep = Eval<ScriptFunction>("keep");
    state->LimitMemory(0);
    EXPECT_FALSE(Guard([&] { keep(std::string("one more text that the state has not seen")); }));
    state->LimitMemory(std::nullopt);
    EXPECT_TRUE(TakeError("not enough memory"));
    RunFrames(2);
    EXPECT_EQ(Eval<int>("1 + 1"), 2);
}

}  // namespace
