#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include <unistd.h>

#include "app/bindings.h"
#include "platform/binding/registry.h"
#include "platform/scene/scene_object.h"
#include "support/bundles.h"
#include "support/client_test.h"
#include "support/ui_test.h"

// Calls every member of every class that scripts see with values that fit it but are hostile: NaN, infinities, the
// ends of its range, vectors, rectangles and colours of those, huge strings and lists, lists of those, tables that hold
// themselves or that raise on a read, callbacks that raise, destroy everything, unload every bundle, close every
// connection and destroy the default font, make their call again inside it, make the last call of another member inside
// it, yield across it or are coroutines themselves, destroyed objects and objects of other classes. One instance of
// each class takes every call, so that what one call leaves the next one meets, and frames run on what they leave;
// members are reached through their class's table and through instances.
// Unlike the suite's quicker walk of the platform layer alone (tests/platform/bindings_test.cpp), it takes some
// minutes, and more under the address sanitizer, so it is left out of the suite:
//
//     build/asan/bin/app_tests --gtest_also_run_disabled_tests --gtest_filter='HostileWalk.*'
//
// The leak check may then report the Framework.Resource that a call made depend on itself: resources whose dependencies
// form a loop keep each other alive.
//
// WALK_HOT=1 repeats each call of the members that compiled script code calls through the FFI in a loop that the JIT
// compiles; WALK_JIT=off walks with the JIT off; WALK_ONLY=Text walks the classes whose names contain Text;
// WALK_TRACE=file writes each call before it is made, with its outcome and what it took in time and memory, so that the
// last line names the call that crashed or hung.
namespace Engine {
namespace {

struct HostileWalk : Testing::ClientTest {
    HostileWalk() : ClientTest(Bindings::App) {
        if (const char* jit = std::getenv("WALK_JIT"); jit && std::string_view(jit) == "off") Lua("jit.off()");
        Lua(R"lua(
            destroyed = Engine.SceneObject.New()
            Engine.Object.DestroyImmediate(destroyed)

            -- A callback that destroys what it is given, and every scene object.
            function destroyAll(...)
                for _, value in ipairs{...} do
                    if type(value) == "userdata" and Engine.Object.IsAlive(value) then
                        pcall(Engine.Object.DestroyImmediate, value)
                    end
                end
                for _, component in ipairs(Engine.Object.FindObjectsOfType(Engine.Component)) do
                    if component:IsAlive() then pcall(Engine.Object.DestroyImmediate, component.gameObject) end
                end
                collectgarbage()
            end

            -- A callback that makes the last call again, inside the call or in a frame after it, then destroys what it
            -- is given. The other makes it in a coroutine of its own, which goes before the outer call returns.
            local current, previous, depth = nil, nil, 0
            local function callAgain(made)
                made = made or current
                if depth < 2 and made then
                    depth = depth + 1
                    pcall(made.f, unpack(made.arguments, 1, made.count))
                    depth = depth - 1
                end
            end
            function reenter(...)
                callAgain()
                destroyAll(...)
            end
            function reenterInACoroutine(...)
                coroutine.wrap(callAgain)()
                destroyAll(...)
            end
            -- One that makes the last call of another member, mostly of the same class, and leaves the rest in place:
            -- a list that is filled is resized or refilled inside its own fill.
            function callAnother() callAgain(previous) end

            function raise() error("raised by a callback") end

            -- A table that holds itself, and one nested deeper than any stack.
            cyclic = {}
            cyclic[1], cyclic.x = cyclic, cyclic
            deep = {}
            for _ = 1, 100000 do deep = {deep, x = deep} end

            -- A member that copies an object under itself doubles it at each call: past some thousands of objects
            -- the copies go before the next call, so that the walk keeps to bounded memory.
            function trimCopies(object)
                pcall(function()
                    if #object:GetComponentsInChildren(Engine.Transform, true) > 2000 then
                        Framework.SceneObjectUtil.ClearChildren(object.gameObject)
                    end
                end)
            end

            -- A callback that yields the coroutine that made the call.
            function yieldAcross() coroutine.yield() end

            -- A callback that unloads every bundle, closes every connection and destroys the default font, so that
            -- texts laid out after it meet a new one, then destroys everything. Wrapped
            -- in a coroutine that yields, it returns at its first call, goes on at its second and raises after.
            function unloadAll(...)
                for _, bundle in ipairs(Engine.AssetBundle.GetAllLoaded()) do pcall(bundle.Unload, bundle, true) end
                pcall(function()
                    for _, name in ipairs(Velk.BundleManager.GetAllAssetBundles()) do
                        pcall(Velk.BundleManager.UnloadAssetBundle, name)
                    end
                end)
                for _, sockets in ipairs(Engine.Object.FindObjectsOfType(Framework.SocketMgr)) do
                    pcall(sockets.DisConnect, sockets)
                    pcall(sockets.Dispose, sockets)
                end
                pcall(Engine.Resources.UnloadUnusedAssets)
                pcall(Engine.Object.DestroyImmediate, Engine.Font.default)
                destroyAll(...)
            end

            -- A member reached through an instance rather than through its class's table; one that a call has
            -- destroyed comes as nil, and has nothing to reach through.
            function throughInstance(instance, name)
                return function(...) return instance[name](...) end
            end
            function throughSelf(name)
                return function(self, ...)
                    if self ~= nil then return self[name](self, ...) end
                end
            end

            -- Native code hands a destroyed object to Lua as nil, so it travels as a word. Each call runs in a
            -- coroutine of its own, which a callback that yields leaves suspended.
            function call(f, ...)
                local arguments, count = {...}, select("#", ...)
                for i = 1, count do
                    if arguments[i] == "destroyed" then arguments[i] = destroyed end
                    if type(arguments[i]) == "userdata" then trimCopies(arguments[i]) end
                end
                if current and current.f ~= f then previous = current end
                current = {f = f, arguments = arguments, count = count}
                local resumed, ok, message = coroutine.resume(coroutine.create(function()
                    return pcall(f, unpack(arguments, 1, count))
                end))
                if not resumed then return tostring(ok) end
                return (ok ~= false) and "no error" or tostring(message)
            end

            local loops = {}
            function hotCall(f, ...)
                local count = select("#", ...)
                if not loops[count] then
                    local names = {}
                    for i = 1, count do names[i] = "a" .. i end
                    local list = table.concat(names, ", ")
                    loops[count] = loadstring(("return function(f%s) for _ = 1, 150 do f(%s) end end"):format(
                        count > 0 and ", " .. list or "", list))()
                end
                return call(loops[count], f, ...)
            end
        )lua");
        hot = std::getenv("WALK_HOT") != nullptr;
        call = Eval<ScriptFunction>(hot ? "hotCall" : "call");
        if (const char* path = std::getenv("WALK_TRACE")) trace = std::fopen(path, "w");
        // What members write to a relative path lands in the test's folder, and what they load by the fitting name
        // is a bundle of a text, a template and a scene of that name.
        std::filesystem::current_path(folder.Path());
        folder.Write("a", Testing::BundleOf({{"a", "a"},
                                             {"a.prefab", R"({"children": [{"name": "a"}]})"},
                                             {"a.scene", R"({"children": [{"name": "a"}]})"}}));
    }

    ~HostileWalk() override {
        std::filesystem::current_path(projectRoot);
        if (trace) std::fclose(trace);
    }

    /// A new instance of the class or of one derived from it, a component on a scene object of its own.
    Value Make(const ClassInfo& info) {
        const std::map<std::string, std::string> made = {
            {"Engine.Shader", "Engine.Shader.Find('Unlit')"},
            {"Engine.Font", "Engine.Font.default"},
            {"Engine.View", "Framework.AStarPathFinder().dx"},
            {"Engine.NativeEvent", "Engine.SceneObject.New():AddComponent(Engine.Toggle).onValueChanged"}};
        if (made.contains(info.name)) return Eval(made.at(info.name));
        for (const ClassInfo& candidate : Registry::Get().Classes()) {
            if (!candidate.DerivesFrom(info)) continue;
            if (candidate.type && *candidate.type->native == typeid(SceneObject)) return ToValue(SceneObject::New());
            if (candidate.component) return ToValue(SceneObject::New().AddComponent(*candidate.component));
            if (candidate.create) return candidate.create();
        }
        return MadeByAFactory(info);
    }

    /// What a static member that gives an instance of the class gives for fitting arguments.
    Value MadeByAFactory(const ClassInfo& info) {
        for (const ClassInfo& owner : Registry::Get().Classes()) {
            if (!(owner.access & kScripts)) continue;
            for (const MethodInfo& method : owner.methods) {
                for (const Overload& form : method.overloads) {
                    const TypeInfo* result = form.results.empty() ? nullptr : form.results.front();
                    const ClassInfo* made = result && result->native ? Registry::Get().Find(*result->native) : nullptr;
                    if (!method.isStatic || !made || !made->DerivesFrom(info)) continue;
                    Value::List arguments{ToValue(Eval<ScriptFunction>(owner.name + "." + method.name))};
                    for (const TypeInfo* parameter : form.parameters) arguments.push_back(Fitting(*parameter));
                    const Value::List results = Eval<ScriptFunction>("pcall").CallForAllResults(arguments);
                    if (results.size() > 1 && results[0].If<bool>() && *results[0].If<bool>()) return results[1];
                }
            }
        }
        return {};
    }

    /// The instance that takes the calls, made again once it is destroyed.
    Value Kept(const ClassInfo& info) {
        if (making.contains(&info)) return {};
        const auto found = instances.find(&info);
        const bool gone = found != instances.end() && found->second.If<Handle<Object>>() && !found->second.AsObject();
        if (found != instances.end() && !gone) return found->second;
        making.insert(&info);
        const Value instance = Make(info);
        making.erase(&info);
        return instances[&info] = instance;
    }

    Value Fitting(const TypeInfo& type) {
        if (auto simple = SimplyFitting(type)) return *simple;
        const ClassInfo* info = type.native ? Registry::Get().Find(*type.native) : nullptr;
        if (!info) return {};
        return Kept(*info);
    }

    std::vector<Value> Hostile(const TypeInfo& type) {
        std::vector<Value> values;
        const auto add = [&](const Value& value) {
            if (type.Fits(value)) values.push_back(value);
        };
        for (const char* expression : {"nil",
                                       "0/0",
                                       "1/0",
                                       "-1/0",
                                       "1e308",
                                       "-1e308",
                                       "-1",
                                       "0",
                                       "1e-320",
                                       "2^31 - 1",
                                       "-2^31",
                                       "2^32",
                                       "1e9",
                                       "''",
                                       "string.rep('x', 1e6)",
                                       "'\\0\\255/../../..%s%n'",
                                       "{}",
                                       "{x = 1}",
                                       "cyclic",
                                       "deep",
                                       "setmetatable({}, {__index = destroyAll, __newindex = destroyAll})",
                                       "setmetatable({}, {__index = raise, __newindex = raise, __len = raise})",
                                       "function() error('raised by a callback') end",
                                       "destroyAll",
                                       "reenter",
                                       "reenterInACoroutine",
                                       "callAnother",
                                       "yieldAcross",
                                       "unloadAll",
                                       "coroutine.wrap(function(...) unloadAll(...); coroutine.yield() end)",
                                       "Engine.Component",
                                       "Engine.Object",
                                       "Engine.SceneObject",
                                       "Engine.Vector3",
                                       "Engine.Vector2(0/0, 1/0)",
                                       "Engine.Vector2(1e9, -1e9)",
                                       "Engine.Vector3(0/0, 1/0, -1/0)",
                                       "Engine.Vector3(1e9, -1e9, 1e9)",
                                       "Engine.Vector4(0/0, 1/0, -1/0, 1e9)",
                                       "Engine.Quaternion(0/0, 0, 0, 0)",
                                       "Engine.Quaternion(0, 0, 0, 0)",
                                       "Engine.Rect(0/0, 0, 1/0, -1)",
                                       "Engine.Rect(-1e9, -1e9, 1e9, 1e9)",
                                       "Engine.Rect(0, 0, 1e5, 1e5)",
                                       "Engine.Bounds(Engine.Vector3(0/0, 0, 0), Engine.Vector3(1e9, 1/0, -1))",
                                       "Engine.Color(0/0, 1/0, -1, 1e9)",
                                       "Engine.Debug",
                                       "true",
                                       "false"}) {
            add(Eval(expression));
        }
        if (type.kind == TypeInfo::Kind::Integer || type.kind == TypeInfo::Kind::WideInteger) {
            add(ToValue(static_cast<double>(type.least)));
            add(ToValue(static_cast<double>(type.most)));
        }
        if (type.absence == TypeInfo::Absence::NilOrDestroyed) values.push_back(ToValue("destroyed"));
        const ClassInfo* info = type.native ? Registry::Get().Find(*type.native) : nullptr;
        if (info && !info->enumerators.empty()) add(ToValue(info->enumerators.back().second));
        if (type.kind == TypeInfo::Kind::List) {
            const Value element = Fitting(*type.element);
            add(ToValue(Value::List(3, element)));
            add(ToValue(Value::List(10000, element)));
            for (const Value& hostile : Hostile(*type.element)) add(ToValue(Value::List{hostile, hostile}));
        }
        if (type.kind == TypeInfo::Kind::Map) {
            for (const Value& key : Hostile(*type.key)) {
                if (!key.IsNil()) add(ToValue(Value::Map{{key, Fitting(*type.element)}}));
            }
        }
        if (type.kind == TypeInfo::Kind::Object || type.kind == TypeInfo::Kind::Shared) {
            for (const auto& [other, instance] : instances) {
                if (values.size() < 12) add(instance);
            }
        }
        if (values.empty()) values.push_back(Fitting(type));
        return values;
    }

    /// What the process holds in memory, where the system tells it.
    static long ResidentMegabytes() {
        long pages = 0, resident = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
            std::fclose(statm);
        }
        return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
    }

    void Trace(const std::string& line) {
        if (!trace) return;
        std::fprintf(trace, "%s\n", line.c_str());
        std::fflush(trace);
    }

    /// An error names the member, or is a callback's own; a view's or an event's names the member that handed it out.
    void Send(const ScriptFunction& function, const std::string& member, const Value::List& arguments) {
        std::string shown;
        for (const Value& argument : arguments) shown += argument.Describe().substr(0, 40) + ", ";
        Trace(member + "(" + shown + ")");
        Value::List sent{ToValue(function)};
        sent.insert(sent.end(), arguments.begin(), arguments.end());
        const auto began = std::chrono::steady_clock::now();
        const long before = ResidentMegabytes();
        const std::string message = call.CallForAllResults(sent).at(0).ToText();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - began;
        const long grown = ResidentMegabytes() - before;
        Trace("  -> " + message.substr(0, 200) + (taken.count() > 0.1 ? " in " + std::to_string(taken.count()) : "") +
              (grown > 50 ? ", " + std::to_string(grown) + " MB more" : ""));
        const std::string name = member.substr(member.rfind('.', member.size() - 2) + 1);
        const bool handedOut = member.starts_with("Engine.View.") || member.starts_with("Engine.NativeEvent.");
        EXPECT_TRUE(message == "no error" || handedOut ||
                    message.find("." + name.substr(0, name.find('='))) != message.npos ||
                    message.find("raised by a callback") != message.npos ||
                    message.find("attempt to yield across") != message.npos)
            << member << " gave: " << message;
    }

    /// Each argument hostile in turn, then all at once; `self`, where given, stays in place of the first.
    void Walk(const ScriptFunction& function, const std::string& member, const Overload& form,
              const Value* self = nullptr) {
        Value::List fitting;
        for (const TypeInfo* parameter : form.parameters) fitting.push_back(Fitting(*parameter));
        const size_t first = self ? 1 : 0;
        if (self) fitting.at(0) = *self;
        Send(function, member, fitting);
        std::vector<std::vector<Value>> hostiles;
        size_t most = 0;
        for (size_t position = 0; position < fitting.size(); ++position) {
            hostiles.push_back(position < first ? std::vector{fitting[0]} : Hostile(*form.parameters[position]));
            most = std::max(most, hostiles.back().size());
            for (const Value& hostile : hostiles.back()) {
                Value::List arguments = fitting;
                arguments[position] = hostile;
                Send(function, member, arguments);
            }
        }
        // And every argument hostile at once.
        for (size_t round = 0; fitting.size() > 1 && round < most; ++round) {
            Value::List arguments;
            for (const std::vector<Value>& values : hostiles) arguments.push_back(values[round % values.size()]);
            Send(function, member, arguments);
        }
    }

    /// A hot walk takes only the forms that compiled code calls through the FFI.
    bool IsWalked(const Overload& form) const { return !hot || (form.callsNoScripts && form.direct); }

    void WalkMembers(const ClassInfo& info) {
        for (const MethodInfo& method : info.methods) {
            const auto function = Eval<ScriptFunction>(info.name + "." + method.name);
            for (const Overload& form : method.overloads) {
                if (IsWalked(form)) Walk(function, info.name + "." + method.name, form);
            }
        }
        for (const PropertyInfo& property : info.properties) {
            if (!(property.access & kScripts) || property.name == kIndexer) continue;
            const Value self = property.isStatic ? ToValue(info) : Fitting(*property.getter.parameters[0]);
            if (self.IsNil()) continue;
            WalkProperty(property, info.name + "." + property.name, self);
        }
    }

    /// The members that `owner` declares, reached through the instance of `info`, which derives from it.
    void WalkThroughAnInstance(const ClassInfo& info, const ClassInfo& owner) {
        for (const MethodInfo& method : owner.methods) {
            const Value self = Kept(info);
            if (self.IsNil()) return;
            if (method.isStatic && &owner != &info) continue;
            const std::string member = info.name + "." + method.name;
            const auto function = method.isStatic
                                      ? Eval<ScriptFunction>("throughInstance").Call<ScriptFunction>(self, method.name)
                                      : Eval<ScriptFunction>("throughSelf").Call<ScriptFunction>(method.name);
            for (const Overload& form : method.overloads) {
                if (IsWalked(form)) Walk(function, member, form, method.isStatic ? nullptr : &self);
            }
        }
        for (const PropertyInfo& property : owner.properties) {
            const Value self = Kept(info);
            if (!property.isStatic || !(property.access & kScripts) || self.IsNil()) continue;
            WalkProperty(property, info.name + "." + property.name, self);
        }
    }

    /// Reads the property through `self`, and writes hostile values to it where it can be written.
    void WalkProperty(const PropertyInfo& property, const std::string& member, const Value& self) {
        const std::string key = "self['" + property.name + "']";
        if (!hot || property.getter.callsNoScripts)
            Send(Eval<ScriptFunction>("function(self) return " + key + " end"), member, {self});
        if (!property.setter || (hot && !property.setter.callsNoScripts)) return;
        const auto assign = Eval<ScriptFunction>("function(self, value) " + key + " = value end");
        for (const Value& hostile : Hostile(property.Type())) Send(assign, member + "=", {self, hostile});
    }

    const std::filesystem::path projectRoot = std::filesystem::current_path();
    std::map<const ClassInfo*, Value> instances;
    std::set<const ClassInfo*> making;
    ScriptFunction call;
    std::FILE* trace = nullptr;
    bool hot = false;
};

TEST_F(HostileWalk, DISABLED_InheritedMethodsTakeHostileValuesOnEveryDerivedClass) {
    const char* only = std::getenv("WALK_ONLY");
    for (const ClassInfo& info : Registry::Get().Classes()) {
        if (!(info.access & kScripts) || (only && info.name.find(only) == std::string::npos)) continue;
        for (const ClassInfo* base = info.base; base; base = base->base) {
            for (const MethodInfo& method : base->methods) {
                const Value self = Kept(info);
                if (method.isStatic || self.IsNil() || !(base->access & kScripts)) continue;
                const auto function = Eval<ScriptFunction>(base->name + "." + method.name);
                for (const Overload& form : method.overloads) {
                    if (IsWalked(form)) Walk(function, info.name + "." + method.name, form, &self);
                }
            }
        }
        Trace("frames after " + info.name);
        RunFrames(3);
    }
    TakeError("");
}

// Twice, so that the second round meets the instances as the first left them.
TEST_F(HostileWalk, DISABLED_EveryMemberTakesHostileValuesThatFitIt) {
    const char* only = std::getenv("WALK_ONLY");
    for (int round = 0; round < 2; ++round) {
        for (const ClassInfo& info : Registry::Get().Classes()) {
            if (!(info.access & kScripts) || (only && info.name.find(only) == std::string::npos)) continue;
            WalkMembers(info);
            Trace("frames after " + info.name);
            RunFrames(3);
        }
    }
    for (const std::string& error : ErrorsSince(0)) Trace("logged: " + error.substr(0, 300));
    TakeError("");
}

// Members reached through an instance, as scripts mostly reach them, rather than through their class's table: each
// method through the instance of every class that has it, a class's own statics through its instance, and each static
// property through an instance.
TEST_F(HostileWalk, DISABLED_MembersReachedThroughAnInstanceTakeHostileValues) {
    const char* only = std::getenv("WALK_ONLY");
    for (const ClassInfo& info : Registry::Get().Classes()) {
        if (!(info.access & kScripts) || (only && info.name.find(only) == std::string::npos)) continue;
        for (const ClassInfo* owner = &info; owner; owner = owner->base) {
            if (owner->access & kScripts) WalkThroughAnInstance(info, *owner);
        }
        Trace("frames after " + info.name);
        RunFrames(3);
    }
    TakeError("");
}

// Every component that scripts can add takes touches on an element of its own and on a child of that element: taps,
// drags, two fingers, touches past the screen, and touches that go on while the component, the child and the element
// are turned off or destroyed under them.
struct TouchWalk : Testing::UiTest<Bindings::App> {};

TEST_F(TouchWalk, EveryComponentTakesTouchesWhileItsObjectsGo) {
    Lua(R"lua(
        local function quietly(f, ...) pcall(f, ...) end

        function touch(class)
            local panel = element(Engine.Image, 0, 0, 300, 300)
            local inner = element(Engine.Image, 50, 50, 100, 100, panel.transform)
            local ok, added = pcall(panel.gameObject.AddComponent, panel.gameObject, class)
            quietly(inner.gameObject.AddComponent, inner.gameObject, class)
            wait()
            tap(100, 100)
            drag(100, 100, 250, 20, 4)
            press(100, 100); press(120, 120, 1); moveTo(10, 290); moveTo(290, 10, 1); wait(2)
            release(10, 290); release(200, 200, 1)
            drag(100, 100, 100, 100, 1)
            tap(1e9, -1e9)
            press(100, 100)
            quietly(function() panel.gameObject:SetActive(false) end)
            moveTo(120, 120)
            quietly(function() panel.gameObject:SetActive(true) end)
            release(120, 120)
            press(100, 100)
            if ok then quietly(Engine.Object.DestroyImmediate, added) end
            moveTo(130, 130)
            quietly(function() Engine.Object.DestroyImmediate(inner.gameObject) end)
            moveTo(150, 150)
            release(150, 150)
            press(100, 100)
            quietly(function() Engine.Object.DestroyImmediate(panel.gameObject) end)
            moveTo(150, 150)
            release(150, 150)
            wait()
        end
    )lua");
    for (const ClassInfo& info : Registry::Get().Classes()) {
        if (info.component && (info.access & kScripts)) Lua("touch(" + info.name + ")");
    }
    TakeError("");
}

}  // namespace
}  // namespace Engine
