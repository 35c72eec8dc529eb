/*
 * Feeds every script-visible class in the binding registry, apart from a short list of exclusions,
 * with values of the right type but absurd content, and passes if the client keeps running. The
 * fixture sets up a small scene, Lua helpers that swallow errors and a list of hostile values.
 * Fitting and Constructed call each other to build the ordinary objects and arguments that
 * surround each hostile one. The three tests then spoil method arguments and properties, spoil
 * component templates read from JSON, and destroy objects that components still refer to. Frames
 * are run in between, so that bad state also reaches drawing.
 */
#include "platform/bindings.h"

#include <nlohmann/json.hpp>

#include "platform/binding/registry.h"
#include "platform/scene/object_reader.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"

// Walks whatever this layer declares, so a new member is covered as soon as it is bound.
namespace Engine {
namespace {

/// Values of the right type that make no sense: a member must refuse them or cope, and the frames after must draw.
constexpr const char* kHostile[] = {"-1",
                                    "1e9",
                                    "-1e9",
                                    "0/0",
                                    "1/0",
                                    "-1/0",
                                    "2^31",
                                    "''",
                                    "('\\255\\254x'):rep(20000)",
                                    "{0/0, 1e9}",
                                    "Engine.Vector2(0/0, 1/0)",
                                    "Engine.Vector3(0/0, 1/0, -1/0)",
                                    "Engine.Vector3(1e30, 1e30, -1e30)",
                                    "Engine.Vector4(0/0, 1/0, 0, 0)",
                                    "Engine.Rect(0, 0, -5, -5)",
                                    "Engine.Rect(0/0, 1/0, 1e9, 1e9)",
                                    "Engine.Color(0/0, 2, -1, 1/0)",
                                    "Engine.Quaternion(0, 0, 0, 0)",
                                    "Engine.Quaternion(0/0, 0, 0, 1)"};

/// The same for content, which is read by type too but may hold anything.
constexpr const char* kHostileContent[] = {"null",
                                           "-1",
                                           "1e30",
                                           "-1e30",
                                           "1e18",
                                           "\"x\"",
                                           "[]",
                                           "{}",
                                           "[1e30, -1e30, 1e30]",
                                           "[-1, -1]",
                                           "[0, 0, -5, -5]",
                                           "[[]]",
                                           "[{}]",
                                           "[null]",
                                           "{\"asset\": \"missing\"}",
                                           "{\"object\": \"nowhere\"}",
                                           "[{\"time\": -1e30, \"value\": 1e30}]",
                                           "true"};

/// Objects that scripts make otherwise than by their own constructor.
constexpr std::pair<const char*, const char*> kMadeByScripts[] = {{"Engine.Texture", "Engine.Texture2D.New(4, 4)"},
                                                                  {"Engine.Material", "Engine.Material.New('Lit')"},
                                                                  {"Engine.Shader", "Engine.Shader.Find('Unlit')"},
                                                                  {"Engine.Font", "Engine.Font.default"}};

/// Members whose purpose is to end or reach beyond the client.
bool IsLeftOut(const std::string& member) {
    // Matches by prefix, so one entry covers a class, its members and longer names: "Engine.Debug"
    // also leaves out anything that begins with "Engine.DebugDraw". The caller may therefore pass
    // either a class name or a full member name.
    for (const char* prefix : {"Engine.Application", "Engine.WebRequest", "Engine.WebForm", "Engine.Binding",
                               "Engine.SceneManager", "Engine.Debug", "Engine.Resources"}) {
        if (member.starts_with(prefix)) return true;
    }
    return member.ends_with(".DestroyImmediate");
}

struct BindingsTest : Testing::ClientTest {
    BindingsTest() {
        // Something for every kind of drawing to happen in.
        Lua(R"lua(
            Engine.SceneObject.New("Eye"):AddComponent(Engine.Camera).transform.position = Engine.Vector3(0, 0, -10)
            Engine.SceneObject.New("Sun"):AddComponent(Engine.Light)
            Engine.SceneObject.CreatePrimitive(Engine.Primitive.Cube)
            Engine.SceneObject.New("Canvas"):AddComponent(Engine.Canvas)
            function attempt(f, ...) pcall(f, ...) end
            function construct(f, ...)
                local ok, made = pcall(f, ...)
                return ok and made or nil
            end
            function attemptToSet(self, name, value) pcall(function() self[name] = value end) end
        )lua");
        // The helpers are Lua globals, so the script above has to run before they can be fetched
        // by name.
        attempt = Eval<ScriptFunction>("attempt");
        attemptToSet = Eval<ScriptFunction>("attemptToSet");
        construct = Eval<ScriptFunction>("construct");
        // Evaluated as Lua, where 0/0 gives NaN, 1/0 infinity and 2^31 is 2147483648, one more
        // than a 32-bit signed integer holds. The repeated string is 60000 bytes that are not
        // valid UTF-8.
        for (const char* expression : kHostile) hostile.push_back(Eval(expression));
    }

    /// A sensible value of the type, where one is easy to make. Components are made under the canvas, where both
    /// the world's and the UI's drawing reach them.
    Value Fitting(const TypeInfo& type) {
        if (auto simple = SimplyFitting(type)) return *simple;
        const ClassInfo* info = type.native ? Registry::Get().Find(*type.native) : nullptr;
        // An empty value tells the callers that nothing could be made; the property helpers then
        // skip the class.
        if (!info) return {};
        if (*type.native == typeid(SceneObject)) return ToValue(SceneObject::New());
        if (info->component) {
            // Each component gets a holder of its own, so destroying one holder leaves other
            // components made here alive. The lookup is dereferenced unchecked and relies on the
            // "Canvas" made by the constructor.
            SceneObject& holder = SceneObject::New("Holder", &SceneObject::Find("Canvas")->GetTransform());
            return ToValue(holder.AddComponent(*info->component));
        }
        if (info->create) return info->create();
        for (const auto& [name, expression] : kMadeByScripts) {
            if (info->name == name) return Eval(expression);
        }
        return Constructed(*info, type);
    }

    /// Made by the class's first constructor that takes sensible values. A constructor that takes another object
    /// has that made first, but not without end.
    Value Constructed(const ClassInfo& info, const TypeInfo& type) {
        const MethodInfo* constructor = info.FindMethod("New");
        if (!constructor || ++nesting_ > 2) return {};
        Value made;
        for (const Overload& form : constructor->overloads) {
            // The function to call goes first, because construct takes it as f and passes the rest
            // on.
            Value::List sent{ToValue(Eval<ScriptFunction>(info.name + ".New"))};
            for (const TypeInfo* parameter : form.parameters) sent.push_back(Fitting(*parameter));
            // The helper returns exactly one value even when the call fails, so at(0) is there to
            // read. A failed call gives nil, and the next overload gets its turn.
            const Value result = construct.CallForAllResults(sent).at(0);
            if (type.Fits(result)) {
                made = result;
                break;
            }
        }
        --nesting_;
        return made;
    }

    // Spoils one argument at a time and keeps the others sensible, so that a call is not turned
    // down early because of a different argument. With two parameters and three hostile values
    // that fit each, it makes six calls. An overload without parameters is not called at all.
    void SpoilEachArgument(const std::string& member, const Overload& form) {
        Value::List fitting;
        for (const TypeInfo* parameter : form.parameters) fitting.push_back(Fitting(*parameter));
        for (size_t position = 0; position < fitting.size(); ++position) {
            for (const Value& bad : hostile) {
                if (!form.parameters[position]->Fits(bad)) continue;
                Value::List sent{ToValue(Eval<ScriptFunction>(member))};
                sent.insert(sent.end(), fitting.begin(), fitting.end());
                // Position 0 holds the function, so argument 0 sits at index 1.
                sent[position + 1] = bad;
                attempt.CallForAllResults(sent);
            }
        }
    }

    void SpoilProperty(const PropertyInfo& property) {
        // A setter's first parameter is the object it acts on, which is why the caller must pass
        // only non-static properties that have a setter.
        const Value self = Fitting(*property.setter.parameters[0]);
        if (self.IsNil()) return;
        for (const Value& bad : hostile) {
            if (property.Type().Fits(bad)) attemptToSet.CallForAllResults({self, ToValue(property.name), bad});
        }
    }

    /// Refers `info` to an object through `property`, then destroys that object and draws.
    void ForgetWhatIsReferred(const ClassInfo& info, const PropertyInfo& property) {
        // Made from the class under test, not from the class that declares the property, so
        // inherited properties are tried on the derived component.
        const Value self = Fitting(*info.type);
        const Value referred = Fitting(property.Type());
        Object* object = referred.AsObject();
        if (self.IsNil() || !object) return;
        attemptToSet.CallForAllResults({self, ToValue(property.name), referred});
        // Lets the component draw with the reference while the object still exists, so anything it
        // keeps from that is in place before the object goes.
        RunFrames();
        auto* component = dynamic_cast<Component*>(object);
        // A component goes together with its whole scene object. The component under test sits on
        // another holder and outlives it.
        DestroyImmediate(component ? &component->GetSceneObject() : object);
        RunFrames();
        // Reads the property back through Lua, since the getter too may meet the destroyed object.
        // The result is ignored.
        attempt.CallForAllResults({Eval("function(self, name) return self[name] end"), self, ToValue(property.name)});
    }

    ScriptFunction attempt, attemptToSet, construct;
    std::vector<Value> hostile;
    int nesting_ = 0;
};

TEST_F(BindingsTest, EveryMemberSurvivesNonsenseOfTheRightType) {
    for (const ClassInfo& info : Registry::Get().Classes()) {
        if (!(info.access & kScripts) || IsLeftOut(info.name)) continue;
        for (const MethodInfo& method : info.methods) {
            const std::string member = info.name + "." + method.name;
            if (IsLeftOut(member)) continue;
            for (const Overload& form : method.overloads) SpoilEachArgument(member, form);
        }
        // Draws after the methods and again after the properties, so a crash while drawing points
        // to one class and one of the two steps.
        RunFrames();
        for (const PropertyInfo& property : info.properties) {
            if (property.access & kScripts && property.setter && !property.isStatic) SpoilProperty(property);
        }
        RunFrames();
    }
    RunFrames(2);
    // What was refused was logged, as it should be; the point is that the client is still running.
    TakeError("");
}

TEST_F(BindingsTest, EveryComponentSurvivesNonsenseInItsTemplate) {
    for (const ClassInfo& info : Registry::Get().Classes()) {
        // Access by scripts is not asked for here, so components that only content can create are
        // covered too.
        if (!info.component) continue;
        for (const PropertyInfo* property : info.ContentProperties()) {
            for (const char* value : kHostileContent) {
                // Parsing happens outside the try block, so each entry of kHostileContent must be
                // valid JSON. JSON has no NaN or infinity, hence huge finite numbers such as 1e30.
                // Each template spoils a single property.
                nlohmann::json component{{"type", info.name}, {property->name, nlohmann::json::parse(value)}};
                // Only Error counts as a refusal; an exception of an unrelated type leaves the
                // test body and fails the test.
                try {
                    Instantiate(ReadTemplate({{"components", {component}}}, {}))
                        .GetTransform()
                        .SetParent(&SceneObject::Find("Canvas")->GetTransform());
                } catch (const Error&) {
                    // Refusing it is as good as coping with it.
                }
            }
        }
        RunFrames();
    }
    RunFrames(2);
    TakeError("");
}

TEST_F(BindingsTest, EveryComponentOutlivesTheObjectsThatItRefersTo) {
    for (const ClassInfo& info : Registry::Get().Classes()) {
        if (!info.component || !(info.access & kScripts)) continue;
        // Climbs to the base classes, so a property declared in a base is tried again for each
        // component class derived from it.
        for (const ClassInfo* owner = &info; owner; owner = owner->base) {
            for (const PropertyInfo& property : owner->properties) {
                if (!(property.access & kScripts) || !property.setter || property.isStatic) continue;
                if (property.Type().kind == TypeInfo::Kind::Object) ForgetWhatIsReferred(info, property);
            }
        }
    }
    RunFrames(2);
    TakeError("");
}

}  // namespace
}  // namespace Engine
