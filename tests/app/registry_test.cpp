/*
 * Walks the declared classes and checks what scripts may rely on: wrong arguments are refused with
 * a message that names the member, record types taken by members are declared, and components
 * survive cloning. For the refusals, fitting arguments are built from the type information,
 * spoiled one at a time and sent through a Lua function that returns the error as text.
 */
#include "platform/binding/registry.h"

#include <algorithm>

#include "app/bindings.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"

// These walk whatever is declared, so a new class is covered as soon as it is bound.
namespace Engine {
namespace {

struct RegistryTest : Testing::ClientTest {
    RegistryTest() : ClientTest(Bindings::App) {
        // Native code hands a destroyed object to Lua as nil, so it travels as a word and is put in here.
        Lua(R"lua(
            destroyed = Engine.SceneObject.New()
            Engine.Object.DestroyImmediate(destroyed)
            function errorOf(f, ...)
                local arguments, count = {...}, select("#", ...)
                for i = 1, count do
                    if arguments[i] == "destroyed" then arguments[i] = destroyed end
                end
                local ok, message = pcall(f, unpack(arguments, 1, count))
                return ok and "no error" or message
            end
        )lua");
        errorOf = Eval<ScriptFunction>("errorOf");
        // Eight values of different kinds, among them nil, a destroyed object and a table holding
        // a userdata; a type may well accept some of them, so callers test the fit before they
        // expect a refusal.
        misfits = {Value(),       Eval("true"),      Eval("1.5"),      Eval("'text'"), Eval("{io.stdout}"),
                   Eval("print"), Eval("destroyed"), Eval("io.stdout")};
    }

    /// A value that the type takes, where one is easy to make.
    Value Fitting(const TypeInfo& type) {
        // Simple types come first; what remains is looked up by its native type, and an empty
        // value means that nothing could be made.
        if (auto simple = SimplyFitting(type)) return *simple;
        const ClassInfo* info = type.native ? Registry::Get().Find(*type.native) : nullptr;
        if (!info) return {};
        if (*type.native == typeid(SceneObject)) return ToValue(SceneObject::New());
        // On a template, where it never wakes.
        if (info->component) return ToValue(SceneObject::NewTemplate("").AddComponent(*info->component));
        return info->create ? info->create() : Value();
    }

    /// Spoils each position of each form in turn, and calls with every result that fits no form.
    void ExpectRefusals(const ScriptFunction& call, const std::string& member, std::span<const Overload> forms) {
        // A form with two parameters gives up to 2 x 8 = 16 calls, each with one wrong argument
        // among fitting ones.
        for (const Overload& form : forms) {
            Value::List fitting;
            for (const TypeInfo* parameter : form.parameters) fitting.push_back(Fitting(*parameter));
            for (size_t position = 0; position < fitting.size(); ++position) {
                for (const Value& misfit : misfits) {
                    Value::List arguments = fitting;
                    arguments[position] = misfit;
                    // A value that spoils this form may suit another overload, and that call would
                    // be accepted and really run.
                    if (!FitsAny(forms, arguments)) ExpectRefusal(call, member, arguments);
                }
            }
        }
    }

    static bool FitsAny(std::span<const Overload> forms, const Value::List& arguments) {
        std::vector<const Value*> pointers;
        for (const Value& argument : arguments) pointers.push_back(&argument);
        return std::ranges::any_of(forms, [&](const Overload& form) { return form.Fits(pointers); });
    }

    // Calls through errorOf, which counts its arguments with select and so passes trailing nils
    // on.
    void ExpectRefusal(const ScriptFunction& call, const std::string& member, const Value::List& arguments) {
        Value::List sent{ToValue(call)};
        for (const Value& argument : arguments) {
            // A handle whose object is gone is sent as the word, which errorOf swaps for the
            // destroyed object on the Lua side.
            sent.push_back(argument.If<Handle<Object>>() && !argument.AsObject() ? ToValue("destroyed") : argument);
        }
        const std::string message = errorOf.CallForAllResults(sent).at(0).ToText();
        // An accepted call returns "no error", which lacks both parts and so fails here.
        EXPECT_TRUE(message.find(member + ": ") != message.npos && message.find("expected") != message.npos)
            << member << " gave: " << message;
        ++refusals;
    }

    ScriptFunction errorOf;
    Value::List misfits;
    int refusals = 0;
};

TEST_F(RegistryTest, EveryMemberRefusesWhatFitsNoneOfItsForms) {
    for (const ClassInfo& info : Registry::Get().Classes()) {
        if (!(info.access & kScripts)) continue;
        for (const MethodInfo& method : info.methods) {
            const std::string member = info.name + "." + method.name;
            ExpectRefusals(Eval<ScriptFunction>(member), member, method.overloads);
            // One nil more than any form can have parameters, so the count alone must cause the
            // refusal.
            ExpectRefusal(Eval<ScriptFunction>(member), member, Value::List(Overload::kMaxParameters + 1));
        }
        for (const PropertyInfo& property : info.properties) {
            if (!(property.access & kScripts) || !property.setter) continue;
            // A setter's first parameter is the object itself; a static property is assigned on
            // the class.
            const Value self = property.isStatic ? ToValue(info) : Fitting(*property.setter.parameters[0]);
            const auto assign = Eval<ScriptFunction>("function(self, value) self['" + property.name + "'] = value end");
            for (const Value& misfit : misfits) {
                // Without an object to assign to, the property is skipped. The message is matched
                // from the dot on, so the class name before it is left open.
                if (!self.IsNil() && !property.Type().Fits(misfit))
                    ExpectRefusal(assign, "." + property.name, {self, misfit});
            }
        }
    }
    // Guards against a pass in which the loops found nothing to call.
    EXPECT_GT(refusals, 0);
}

// Follows element types down, so a record inside a list, or a list of lists, is found as well.
void CollectUndeclared(const TypeInfo& type, std::vector<std::string>& undeclared) {
    if (type.kind == TypeInfo::Kind::Record && !Registry::Get().Find(*type.native))
        undeclared.push_back(type.Describe());
    if (type.element) CollectUndeclared(*type.element, undeclared);
}

TEST_F(RegistryTest, EveryRecordThatAMemberTakesIsDeclared) {
    std::vector<std::string> undeclared;
    for (const ClassInfo& info : Registry::Get().Classes()) {
        for (const PropertyInfo& property : info.properties) {
            // A property without a setter takes no value from a script, so its type is not
            // checked.
            if (property.setter) CollectUndeclared(property.Type(), undeclared);
        }
        for (const MethodInfo& method : info.methods) {
            for (const Overload& form : method.overloads) {
                for (const TypeInfo* parameter : form.parameters) CollectUndeclared(*parameter, undeclared);
            }
        }
    }
    // Comparing with an empty list makes a failure print the undeclared types.
    EXPECT_EQ(undeclared, std::vector<std::string>());
}

TEST_F(RegistryTest, EveryComponentCanBeCloned) {
    for (const ClassInfo& info : Registry::Get().Classes()) {
        if (!info.component) continue;
        // A property called "type" could not be told apart from the key that selects the
        // component's class.
        EXPECT_FALSE(info.FindProperty("type", kContent)) << info.name << ": in content, that word names the class";
        SceneObject& original = SceneObject::NewTemplate(info.name);
        original.AddComponent(*info.component);
        // Only the number of components is compared, not their contents.
        EXPECT_EQ(CopyAsTemplate(original).Components().size(), original.Components().size()) << info.name;
    }
}

}  // namespace
}  // namespace Engine
