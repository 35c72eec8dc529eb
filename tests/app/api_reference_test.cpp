/*
 * Holds the scripting reference in docs/api to the declarations it is written from. Two plain
 * tests feed header and binding text to the note parsers and compare the maps that come out. A
 * fixture then registers a few made-up classes and looks for the exact rows and annotations they
 * give. The other tests run on the real bindings: they collect the reference anew from src or read
 * the committed pages, and check it against the registry, the tables that Lua can reach and
 * objects made on the spot. Collect describes what the registry holds, so it runs inside a fixture
 * that has filled it.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "api_reference/reference.h"
#include "app/bindings.h"
#include "platform/binding/registry.h"
#include "platform/files/files.h"
#include "platform/math/vector.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"

// The reference in docs/api is written from the declarations; these make sure that it is complete and up to date.
namespace {

using namespace Engine;

// Relative, like the "src" given to ReadHeaderNotes, so the tests have to run from the project's
// root folder.
const std::filesystem::path kReferenceFolder = "docs/api";

// Builds the pages in memory and writes nothing to disk. The result maps a file name to its text,
// so it can be compared with the folder entry by entry.
ApiReference::Pages Written() {
    return ApiReference::WriteReference(ApiReference::Collect(ApiReference::ReadHeaderNotes("src")));
}

/// Each class's section of the committed pages, by the class's name.
std::map<std::string, std::string> CommittedSections() {
    // The key is the heading's text, such as "Engine.Transform", and the value is the section from
    // that name on, up to the next heading of the same level. If two pages had a section of the
    // same name, the one read later would replace the other.
    std::map<std::string, std::string> sections;
    for (const auto& entry : std::filesystem::directory_iterator(kReferenceFolder)) {
        // The index page holds no class sections, and the extension test leaves out the Lua
        // annotations, which lie in the same folder.
        if (entry.path().extension() != ".md" || entry.path().filename() == "README.md") continue;
        const std::string page = Files::Read(entry.path());
        // The newline and the space in the pattern keep deeper headings such as "###" out. They
        // also mean that a heading on the very first line of a page would not be found.
        for (size_t start = page.find("\n## "); start != page.npos;) {
            const size_t end = page.find("\n## ", start + 1);
            // The 4 is the pattern's length, which the section leaves out: with headings at 10 and
            // 50 it is the 36 characters from 14 on. For the last section end is npos, the count
            // becomes huge and substr stops at the page's end; start then becomes npos too, which
            // ends the loop.
            const std::string section = page.substr(start + 4, end - start - 4);
            sections[section.substr(0, section.find('\n'))] = section;
            start = end;
        }
    }
    return sections;
}

// The sample is only text for the parser and is never compiled. It mixes what gives notes with
// what must give none: a forward declaration, the comment of a free function, statements inside
// bodies, a constructor's initializer list and a std::function member whose type looks like a
// parameter list.
TEST(ClassComments, EachNameGetsTheCommentOfItsDeclarationAndEachFunctionItsParameters) {
    ApiReference::HeaderNotes notes;
    ApiReference::AddHeaderNotes(R"(
namespace Engine {
namespace Gpu { class Buffer; }

/// Not a comment of a class.
void Helper(int count, const Camera*);

/// The console log.
namespace Debug {
void Write();
}

/// A place.
///
///     transform.position = v
class Transform : public Component {
public:
    /// Where it is.
    struct Pose {
        float x = 0, y = 0;  ///< Across.
        static constexpr int kAxes = 2;
    };
    /// Moves by so much, in the space given.
    void Move(Vector3 by,
              Space space = Space(1)) {
        if (x) { return; }
    }
    Transform(int parts)
        : parts_(parts) {}
    /// A way to turn.
    enum class Space {
        Self,   ///< Its own.
        /// The scene's.
        World,
    };
    std::function<void(int)> onMoved;  ///< (how far)
};

/// A template, with its parameters on a line of their own.
template <class T>
class Pool final
    : public Shared {
};

}  // namespace Engine

namespace Velk::Guide {
/// Shows the way. It says "{" in a string.
struct Arrow final : Framework::Marker {};
}  // namespace Velk::Guide

namespace {
template <auto kSetter>
void Spread(Transform& transform, float x) {
    (transform.*kSetter)(x);
}
}  // namespace
)",
                                 notes);
    // Nested names are joined with dots, enumerators and fields included. A comment behind a
    // member ("///<") counts for that member just as one above it does, and an indented example
    // keeps its indentation and the blank line before it.
    const std::map<std::string, std::string> comments = {
        {"Engine.Debug", "The console log.\n"},
        {"Engine.Transform", "A place.\n\n    transform.position = v\n"},
        {"Engine.Transform.Pose", "Where it is.\n"},
        {"Engine.Transform.Pose.x", "Across.\n"},
        {"Engine.Transform.Move", "Moves by so much, in the space given.\n"},
        {"Engine.Transform.Space", "A way to turn.\n"},
        {"Engine.Transform.Space.Self", "Its own.\n"},
        {"Engine.Transform.Space.World", "The scene's.\n"},
        {"Engine.Transform.onMoved", "(how far)\n"},
        {"Engine.Pool", "A template, with its parameters on a line of their own.\n"},
        {"Velk.Guide.Arrow", "Shows the way. It says \"{\" in a string.\n"},
    };
    // The whole map is compared, so a note too many fails as well as one that is missing.
    // Engine.Helper is absent although a comment stands above it.
    EXPECT_EQ(notes.comments, comments);
    // Each name has a list of forms, one for each overload, and each form lists its parameter
    // names. A parameter without a name keeps its place as an empty string, as the Camera pointer
    // of Helper does. Write has one form with no parameters, which is not the same as having no
    // form. Spread has no prefix, since an unnamed namespace adds nothing to a name.
    const std::map<std::string, std::vector<std::vector<std::string>>> parameters = {
        {"Engine.Helper", {{"count", ""}}},
        {"Engine.Debug.Write", {{}}},
        {"Engine.Transform.Move", {{"by", "space"}}},
        {"Engine.Transform.Transform", {{"parts"}}},
        {"Spread", {{"transform", "x"}}},
    };
    EXPECT_EQ(notes.parameters, parameters);
    // The order is that of the declaration, not of the alphabet, and both names of "float x = 0, y
    // = 0" count. The static constant is no field.
    EXPECT_EQ(notes.fields.at("Engine.Transform.Pose"), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(notes.initials,
              (std::map<std::string, std::string>{{"Engine.Transform.Pose.x", "0"}, {"Engine.Transform.Pose.y", "0"}}))
        << "a constant is no member's initial value";
    // The base is kept as the header spells it, with dots for "::" and without "final" or the
    // access keyword. No namespace is added, so Component stays Component and does not become
    // Engine.Component.
    const std::map<std::string, std::string> bases = {
        {"Engine.Transform", "Component"}, {"Engine.Pool", "Shared"}, {"Velk.Guide.Arrow", "Framework.Marker"}};
    EXPECT_EQ(notes.bases, bases);
}

// Binding code is read as text here too. What matters is which class a chain of calls belongs to,
// whether a function is a method or a static, and what a shared helper declares on behalf of the
// class that calls it.
TEST(ClassComments, ADeclarationForScriptsNamesWhatEachFunctionIsBoundTo) {
    ApiReference::HeaderNotes notes;
    ApiReference::AddBindingNotes(R"(
template <class T>
void DeclareShared(ClassBuilder<T>& builder) {
    builder.Method("Clear", [](T& self, bool all) { self.Clear(all); });
}

template <class T>
void DeclareListener(ClassBuilder<T>& builder, const std::string& name) {
    /// (fn, param)
    /// Calls `fn(cell: Velk.Cell, param: any)`.
    builder.Method("Add" + name + "Listener", [](T& self, Function fn, Value param) { self.Listen(fn, param); });
    /// The directions, as numbers.
    registry.StaticClass(name + ".Direction");
}

void Bindings::Lists(Registry& registry) {
    /// Cells in rows.
    registry.Class<Grid, Component>("Velk.Grid")
        .Static("Get", &Attach<Grid>)
        .With(DeclareListener<Grid>(builder, "Tap"))
        /// (cells, fill)
        /// Calls `fill(cell: Velk.Cell, index: integer)` for each.
        // Not for scripts: .Method("Hidden", &Grid::Hidden)
        .Method("Fill",
                [](Grid& self, int count, Function fill) { self.Fill(count, fill); })
        .Static("Make", [](std::string_view name, int) { return Grid(name); })
        .Static(
            "Cast",
            [](Ray ray, float length) { return Cast(ray, length); });
    registry.StaticClass("Velk.Colors").Static("Parse", &Framework::ColorUtil::Parse);
}
)",
                                  notes);
    using Bound = ApiReference::HeaderNotes::Bound;
    // Reduces a name's bound functions to pairs of target and parameter names, which can be
    // compared in one go. A lambda has an empty target. A name that was not found makes at()
    // throw, which fails the test.
    const auto of = [&](const std::string& name) {
        std::vector<std::pair<std::string, std::vector<std::string>>> forms;
        for (const Bound& bound : notes.bound.at(name)) forms.emplace_back(bound.target, bound.parameters);
        return forms;
    };
    using Forms = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // DeclareShared is called by no class in the sample, so its method stays under a name with an
    // empty class part.
    EXPECT_EQ(of(".Clear"), (Forms{{"", {"all"}}})) << "a method's lambda drops the instance";
    EXPECT_EQ(of("Velk.Grid.Get"), (Forms{{"Attach", {}}})) << "a template's arguments are left out";
    // Both parameters stay, the Ray too: a static function has no instance to drop, unlike the
    // lambda given to Method.
    EXPECT_EQ(of("Velk.Grid.Cast"), (Forms{{"", {"ray", "length"}}}));
    // Two forms come from one declaration. The line "(cells, fill)" in the comment gives the
    // first, and the lambda gives the second, which is count and fill once self is dropped.
    EXPECT_EQ(of("Velk.Grid.Fill"), (Forms{{"", {"cells", "fill"}}, {"", {"count", "fill"}}}))
        << "a comment's names come before the lambda's";
    EXPECT_FALSE(notes.bound.contains("Velk.Grid.Hidden")) << "a plain comment declares nothing";
    // The line with the names in parentheses has gone into the forms, so it is no longer part of
    // the description.
    EXPECT_EQ(notes.declared.at("Velk.Grid.Fill"), "Calls `fill(cell: Velk.Cell, index: integer)` for each.\n");
    // A comment above a class goes to comments, where the notes from headers are also kept, while
    // one above a member goes to declared.
    EXPECT_EQ(notes.comments.at("Velk.Grid"), "Cells in rows.\n");
    // What a function declares for any class is the class's that calls it, with the name's part that it is given.
    EXPECT_EQ(of("Velk.Grid.AddTapListener"), (Forms{{"", {"fn", "param"}}, {"", {"fn", "param"}}}));
    // The name is put together from "Add", the "Tap" given at the call and "Listener". As with
    // Fill, one of the two forms is the comment's and the other the lambda's.
    EXPECT_EQ(notes.declared.at("Velk.Grid.AddTapListener"), "Calls `fn(cell: Velk.Cell, param: any)`.\n");
    // A class that the helper registers gets its comment under the calling class's full name.
    EXPECT_EQ(notes.comments.at("Velk.Grid.Direction"), "The directions, as numbers.\n");
    EXPECT_FALSE(notes.declared.contains(".Add*Listener")) << "nor is it any other class's";
    // The unnamed int keeps its place as an empty name, so the position of a parameter still tells
    // which one it is.
    EXPECT_EQ(of("Velk.Grid.Make"), (Forms{{"", {"name", ""}}}));
    // A function bound by its address shows no parameter names at this spot, so only the target is
    // noted. That name is the link to the parameters found in a header.
    EXPECT_EQ(of("Velk.Colors.Parse"), (Forms{{"Framework.ColorUtil.Parse", {}}}));
}

/// Something of each kind that a declaration can hold.
struct Core : Shared {};
// Core itself is never registered and Sprocket, which derives from it, is. A list of Core
// therefore has to be described by the derived class.
struct Sprocket final : Core {
    int teeth = 0;
};
// Its members cover the ways a value reaches a script: a plain number, a copied record, a live
// list, a shared object and an event.
struct Gadget final : Shared {
    // The tuple becomes three separate results in Lua, and the page lists them as boolean, number,
    // number.
    std::tuple<bool, float, float> Probe(int tries) const { return {tries > 0, speed, speed}; }
    // The notes of the fixture give 1.5f for this member, and the page is expected to show 1.5.
    // What the page calls new is thus the header's text and not a value read from an object.
    float speed = 1;
    Vector3 where;
    std::vector<int> marks;
    std::shared_ptr<Gadget> next;
    CallbackList<int> onTick;
};
// Registered for content only, yet its field is open to scripts and Spare returns one. It needs a
// section, but has no table that a script could call.
struct Part {
    int size = 0;
};
// Registered for content only, without members, and used by no other declaration, so it must not
// turn up on the page.
struct Secret final : Shared {};
// Never registered at all. It becomes known only as the result of Fit and still has to get an
// entry.
struct Token final : Shared {};
// The gap between 0 and 5 shows whether the written numbers are the enumerators' own and not their
// positions.
enum class Mode { Off, On = 5 };

// The platform's classes are declared first, since the gadget's members refer to some of them,
// such as Engine.Vector3.
void DeclareGadgets(Registry& registry) {
    Bindings::Platform(registry);
    registry.Enum<Mode>("Test.Mode", {{"Off", Mode::Off}, {"On", Mode::On}});
    registry.Class<Part>("Test.Part", kContent).Field("size", &Part::size, kScriptsAndContent);
    registry.Class<Secret>("Test.Secret", kContent);
    registry.Class<Sprocket>("Test.Sprocket").Field("teeth", &Sprocket::teeth, kScripts);
    // Defaults leave the instance out of the count: Set is given two, for the mode and the text
    // after Gadget&. The tab in "a\tb" is there to see that a default is escaped when it is
    // written as a Lua literal. Fit takes a list of the unregistered Core and returns the
    // unregistered Token.
    registry.Class<Gadget>("Test.Gadget")
        .Constructor<>()
        .Method("Probe", &Gadget::Probe, Defaults(2))
        .Method(
            "Set", [](Gadget&, Mode, const std::string&) {}, Defaults(Mode::On, "a\tb"))
        .Method("Every", [](Gadget&, float, Callback<int, const std::string&>) {})
        .Static("Count", [] { return 0; })
        .Static("Spare", [] { return Part(); })
        .Static("Fit", [](std::vector<std::shared_ptr<Core>>) { return std::make_shared<Token>(); })
        .Constant("kLimit", 7)
        .Field("speed", &Gadget::speed, kScriptsAndContent)
        .Field("where", &Gadget::where, kScripts)
        .LiveField("marks", &Gadget::marks, kScripts)
        .ReadOnly("next", &Gadget::next)
        .Event("onTick", &Gadget::onTick)
        .Method("__len", [](const Gadget&) { return 3; });
}

// Runs a client whose registry holds the gadget's declarations in place of the application's, so
// that the expected pages depend on nothing but this file and the platform's bindings.
struct GadgetReferenceTest : Testing::ClientTest {
    GadgetReferenceTest() : ClientTest(DeclareGadgets) {}

    /// What the headers would say of the gadget.
    static ApiReference::HeaderNotes Notes() {
        // Written by hand and not parsed, so that a failure here points at collecting or writing
        // and not at the reading of source text.
        ApiReference::HeaderNotes notes;
        // SetMode is no member of the class, but its name begins with "Set". The row expected for
        // Set has an empty description, which shows that names are matched whole.
        notes.comments = {{"Test.Gadget", "Ticks.\n"},
                          {"Test.Gadget.speed", "Turns a second.\n"},
                          {"Test.Gadget.SetMode", "Not what \"Set\" is.\n"},
                          {"Test.Gadget.onTick", "(count)\n"},
                          {"Test.Mode.On", "Running.\n"}};
        // Two overloads are on offer and the bound method takes one parameter. The form with as
        // many names as the method has parameters is the one to use, so Probe gets "tries" and not
        // "first".
        notes.parameters = {{"Test.Gadget.Probe", {{"first", "second"}, {"tries"}}}};
        // The "!" behind a name says that the function refuses nil. It turns the optional callback
        // type into a plain one and is not shown as part of the name.
        notes.bound = {{"Test.Gadget.Set", {{"", {"mode", "label"}}}},
                       {"Test.Gadget.Every", {{"", {"seconds", "onTick!"}}}}};
        // The argument names of a callback come from such a description: "onTick(count: integer,
        // label: string)" is what gives the parameter its type fun(count: integer, label: string).
        notes.declared = {{"Test.Gadget.Every", "Calls `onTick(count: integer, label: string)` now and then.\n"},
                          {"Test.Gadget.onTick", "`onTick(count: integer)`\n"}};
        // Both sides are C++ type names and not script names, because Core has no script name.
        // This pair is the link by which a list of Core is written as one of Test.Sprocket.
        notes.bases = {{TypeName(typeid(Sprocket)), TypeName(typeid(Core))}};
        // What the header sets each member to: a number, a record, and what is no literal.
        notes.initials = {{"Test.Gadget.speed", "1.5f"},
                          {"Test.Gadget.where", "{0, 2.5f, -1}"},
                          {"Test.Sprocket.teeth", "kTeeth * 2"}};
        return notes;
    }
};

TEST_F(GadgetReferenceTest, SaysWhatKindEachMemberIsAndHowItHandsOutValues) {
    const ApiReference::Pages pages = ApiReference::WriteReference(ApiReference::Collect(Notes()));
    // A page holds one namespace and is named after it, so the classes registered as "Test." and
    // something share Test.md.
    const std::string& page = pages.at("Test.md");
    // Token has no registered name, so the expected text is built from what TypeName makes of it
    // and not spelled out.
    const std::string token = TypeName(typeid(Token));
    // The texts are looked for one by one, so their order on the page does not matter, only their
    // exact wording. Some show a conversion: "1.5f" loses its suffix, "{0, 2.5f, -1}" becomes a
    // call of Engine.Vector3, and the tab becomes "\009", the three-digit form that Lua reads. The
    // row of teeth has no "new:", since "kTeeth * 2" is no literal.
    for (const std::string& expected : {
             std::string("## Test.Gadget\n\nTicks.\n\nCalling the class, `Test.Gadget(...)`, is `New`."),
             std::string("| `Count` | static | `()` → `integer` |  |"),
             // A list of the base that scripts know only by the class derived from it.
             "| `Fit` | static | `(p1: (Test.Sprocket?)[])` → `" + token + "?` live |  |",
             std::string("| `New` | static | `()` → `Test.Gadget` live |  |"),
             std::string("| `Probe` | method | `(tries: integer = 2)` → `boolean`, `number`, `number` |  |"),
             std::string("| `Set` | method | `(mode: Test.Mode = Test.Mode.On, label: string = \"a\\009b\")` |  |"),
             std::string("| `Spare` | static | `()` → `Test.Part` copy |  |"),
             std::string("| `__len` (`#`) | operator | `()` → `integer` |  |"),
             std::string("| `kLimit` | constant | `integer` = `7` |  |"),
             std::string("| `marks` | property | live view of `integer[]` |  |"),
             std::string("| `next` | read-only | `Test.Gadget?` live |  |"),
             std::string("| `onTick` | event | `Engine.NativeEvent`, listeners `fun(count: integer)` | (count) "
                         "`onTick(count: integer)` |"),
             // The declaration says that the function refuses nil, which its type allows.
             std::string("| `Every` | method | `(seconds: number, onTick: fun(count: integer, label: string))` | "
                         "Calls `onTick(count: integer, label: string)` now and then. |"),
             std::string("| `speed` | property | `number`, new: `1.5` | Turns a second. |"),
             std::string("| `where` | property | `Engine.Vector3` copy, new: `Engine.Vector3(0, 2.5, -1)` |  |"),
             std::string("| `teeth` | property | `integer` |  |"),
             std::string("| `On` | 5 | Running. |"),
             std::string("## Test.Part\n\nScripts have no table of this class"),
         }) {
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\nis not in\n" << page;
    }
    EXPECT_EQ(page.find("Test.Secret"), std::string::npos) << "it has nothing for scripts, and nothing names it";
    // The entry lies on the page of the type's own namespace: the part of the name before its last
    // dot, with ".md" added.
    const std::string opaque = pages.at(token.substr(0, token.rfind('.')) + ".md");
    EXPECT_NE(opaque.find("## " + token + "\n\nScripts see no members of this type itself"), std::string::npos)
        << "a type that a member gives has an entry of its own\n"
        << opaque;

    // The annotations for Lua editors are one more page of the same result, under a fixed name and
    // for all namespaces together.
    const std::string& annotations = pages.at("nimcorax.lua");
    // The same facts in another notation. A method is written with a colon and a static function
    // with a dot, as scripts call them. Test.Part becomes a local, Test_Part, because scripts have
    // no global table of that name, and Token gets a bare class line.
    for (const std::string& expected : {
             std::string("\nTest = {}\n"),
             std::string("---@class Test.Gadget\n---@operator len: integer\n---@field kLimit integer # constant 7\n"
                         "---@field marks integer[] # live view\n---@field next Test.Gadget? # live read-only\n"
                         "---@field onTick Engine.NativeEvent|fun(count: integer) # event (count) "
                         "`onTick(count: integer)`\n"
                         "---@field speed number # new: 1.5 Turns a second.\n"
                         "---@field where Engine.Vector3 # copy new: Engine.Vector3(0, 2.5, -1)\n"
                         "---@overload fun(): Test.Gadget\nTest.Gadget = {}\n"),
             std::string("---@param tries? integer # default 2\n---@return boolean\n---@return number\n"
                         "---@return number\nfunction Test.Gadget:Probe(tries) end\n"),
             std::string("---@param seconds number\n---@param onTick fun(count: integer, label: string)\n"),
             "---@param p1 (Test.Sprocket?)[]\n---@return " + token + "? # live\nfunction Test.Gadget.Fit(p1) end\n",
             std::string("---@enum Test.Mode\nTest.Mode = {\n    Off = 0,\n    --- Running.\n    On = 5,\n}\n"),
             std::string("---@class Test.Part\n---@field size integer\nlocal Test_Part = {}\n"),
             "---@class " + token + "\n",
         }) {
        EXPECT_NE(annotations.find(expected), std::string::npos) << expected;
    }
}

// Runs a client with the application's real bindings, so the tests below see the same registry as
// the game.
struct ApiReferenceTest : Testing::ClientTest {
    ApiReferenceTest() : ClientTest(Bindings::App) {}
};

TEST_F(ApiReferenceTest, IsWhatTheDeclarationsWrite) {
#ifdef NIMCORAX_EMULATED
    GTEST_SKIP() << "the reference is compared on the native build";
#endif
    const ApiReference::Pages pages = Written();
    // README.md and the annotations are in this set as well, so WriteReference has to write them
    // too or they count as leftovers below.
    std::set<std::string> committed;
    for (const auto& entry : std::filesystem::directory_iterator(kReferenceFolder))
        committed.insert(entry.path().filename().string());
    for (const auto& [name, text] : pages) {
        const std::filesystem::path file = kReferenceFolder / name;
        // erase gives 1 if the file is there and takes it off the set in the same step. For a page
        // that was never committed the old text is empty, so the comparison fails and names the
        // file.
        const std::string old = committed.erase(name) ? Files::Read(file) : "";
        // Compares inside EXPECT_TRUE because EXPECT_EQ would print both pages in full.
        EXPECT_TRUE(old == text) << file << " differs from what the declarations write. Run `"
                                 << ApiReference::kRegenerateCommand << "` and commit the result.";
    }
    // What is left was in the folder but is no longer among the written pages.
    EXPECT_EQ(committed, std::set<std::string>())
        << "pages that are no longer written; `" << ApiReference::kRegenerateCommand << "` removes them";
}

TEST_F(ApiReferenceTest, HoldsEveryClassThatScriptsReachAndEveryMember) {
    // Class tables answer getmetatable with their name; namespaces are plain tables, which may nest.
    Lua(R"lua(
        reached = {}
        local function walk(space, seen)
            if seen[space] then return end
            seen[space] = true
            for _, value in pairs(space) do
                if type(value) == "table" then
                    local name = getmetatable(value)
                    if type(name) == "string" then reached[#reached + 1] = name end
                    walk(value, seen)
                end
            end
        end
        local seen = {}
        for _, root in ipairs({"Engine", "Framework", "Velk", "RuntimeConsole"}) do walk(_G[root], seen) end
    )lua");
    // The walk above notes each table whose getmetatable answers with a string and goes on into
    // its values. Marking a table as seen before going into it keeps tables that refer to one
    // another from sending the walk round for ever.
    const auto reached = Eval<std::vector<std::string>>("reached");
    const std::map<std::string, std::string> sections = CommittedSections();
    for (const std::string& name : reached) EXPECT_TRUE(sections.contains(name)) << name << " is not in the reference";
    // Without a lower bound, a walk that found next to nothing would pass. The check after it
    // looks for a class that has the same name as its namespace.
    EXPECT_GT(reached.size(), 300u);
    EXPECT_TRUE(std::ranges::count(reached, "RuntimeConsole.RuntimeConsole"));

    // Scripts may also be handed objects of a class that has no table but members of its own.
    for (const ClassInfo& info : Registry::Get().Classes()) {
        // The texts are the beginnings of table rows. They end at the closing backtick and not at
        // the next bar, because an operator's row has its sign after the name, as in "`__len`
        // (`#`)".
        std::vector<std::string> names;
        for (const MethodInfo& method : info.methods) names.push_back("| `" + method.name + "`");
        for (const PropertyInfo& property : info.properties) {
            if (property.access & kScripts)
                names.push_back(property.name == kIndexer ? "| `[integer]`" : "| `" + property.name + "`");
        }
        // Tested before the enumerators are added: a class without a table counts only if it has
        // methods, or properties that scripts may use.
        if (!(info.access & kScripts) && names.empty()) continue;
        const auto section = sections.find(info.name);
        ASSERT_NE(section, sections.end()) << info.name << " is not in the reference";
        // An enumerator's number is part of the text, so a changed value is found as well as a
        // missing name.
        for (const auto& [constant, number] : info.enumerators)
            names.push_back(fmt::format("| `{}` | {} |", constant, number));
        for (const std::string& name : names)
            EXPECT_NE(section->second.find(name), std::string::npos) << info.name << " lacks " << name;
    }
}

TEST_F(ApiReferenceTest, EveryComponentThatScriptsAreHandedHasAnEntry) {
    // GetComponents hands a script each component as what it is, also one of a class that only content adds and
    // that scripts have no table or member of. The object stays inactive, so that none of them wakes.
    SceneObject& held = SceneObject::New("held");
    held.SetActive(false);
    size_t added = 0;
    for (const ClassInfo& info : Registry::Get().Classes()) {
        // Classes that scripts have a table for are left out here, since the walk over the tables
        // already covers those.
        if (info.component && !(info.access & kScripts)) {
            held.AddComponent(*info.component);
            ++added;
        }
    }
    // Makes sure that the loop has found classes to add; with none, the comparison below would
    // hold without saying anything.
    ASSERT_GT(added, 50u);
    SetGlobal("held", &held);
    Lua(R"lua(
        handed = {}
        for _, component in ipairs(held:GetComponents(Engine.Component)) do
            handed[#handed + 1] = tostring(component):match("%((.-)%)$")
        end
    )lua");
    // The script cuts the class name out of tostring, which ends with it in parentheses: "held
    // (Velk.Grid)" gives "Velk.Grid".
    const auto handed = Eval<std::vector<std::string>>("handed");
    // One more than were added, for the transform that the object has from the start. A component
    // that brought another one along would upset this count.
    EXPECT_EQ(handed.size(), added + 1);
    const std::map<std::string, std::string> sections = CommittedSections();
    for (const std::string& name : handed) EXPECT_TRUE(sections.contains(name)) << name << " is not in the reference";
}

TEST_F(ApiReferenceTest, EveryTypeThatAFormNamesHasAnEntry) {
    const ApiReference::Api api = ApiReference::Collect(ApiReference::ReadHeaderNotes("src"));
    // Gathered in full before the check starts, because a member may name a class of a later
    // namespace.
    std::set<std::string> entries;
    for (const auto& space : api.namespaces) {
        for (const auto& described : space.classes) entries.insert(described.name);
    }
    // A std::function and not auto, since the lambda calls itself by name to follow nested types.
    const std::function<void(const TypeInfo*, const std::string&)> check = [&](const TypeInfo* type,
                                                                               const std::string& where) {
        if (!type) return;
        // A list or map has no entry of its own and is judged by what it holds. For
        // (Test.Sprocket?)[] the list is passed over, and the call for its element asks for
        // Test.Sprocket.
        if (type->native && type->kind != TypeInfo::Kind::List && type->kind != TypeInfo::Kind::Map &&
            *type->native != typeid(EventView)) {
            const std::string name = api.names.NameOf(*type->native);
            EXPECT_TRUE(entries.contains(name)) << where << " names " << name << ", which has no entry";
        }
        // Either may be null, as for a plain number, and the first line of the lambda ends the
        // descent there.
        check(type->element, where);
        check(type->key, where);
    };
    for (const auto& space : api.namespaces) {
        for (const auto& described : space.classes) {
            if (!described.base.empty()) {
                EXPECT_TRUE(entries.contains(described.base)) << described.name << "'s base has no entry";
            }
            for (const auto& member : described.members) {
                const std::string where = described.name + "." + member.name;
                for (const auto& form : member.forms) {
                    for (const auto& parameter : form.parameters) check(parameter.type, where);
                    for (const TypeInfo* result : form.results) check(result, where);
                }
                // Null for a member that is no view, which check accepts.
                check(member.viewOf, where);
            }
        }
    }
}

TEST_F(ApiReferenceTest, DescriptionsSpeakToScripts) {
    // What the reference shows of a class is written for a Lua writer, not in terms of C++ or its files.
    for (const auto& space : ApiReference::Collect(ApiReference::ReadHeaderNotes("src")).namespaces) {
        for (const auto& described : space.classes) {
            // The ending ".h" is listed with what may follow it, so that a word which merely
            // begins with h after a dot is not taken for a header's name.
            for (const char* forbidden : {"::", ".h ", ".h,", ".h.", ".h)", ".h`"}) {
                // The added space lets a description that ends in ".h" match the first of these
                // forms.
                EXPECT_EQ((described.description + " ").find(forbidden), std::string::npos)
                    << described.name << " speaks of C++: " << described.description;
            }
        }
    }
}

/// Each "see" of the reference names a class, or a member of one, that the reference holds: "See Advance", "see
/// `Engine.Transform.SetParent`".
TEST_F(ApiReferenceTest, EverySeeNamesWhatTheReferenceHolds) {
    const ApiReference::Api api = ApiReference::Collect(ApiReference::ReadHeaderNotes("src"));
    // Holds classes and members in one set, as "Engine.Transform" and
    // "Engine.Transform.SetParent", since a "see" may name either.
    std::set<std::string> names;
    for (const auto& space : api.namespaces) {
        for (const auto& described : space.classes) {
            names.insert(described.name);
            for (const auto& member : described.members) names.insert(described.name + "." + member.name);
        }
    }
    const auto check = [&](const std::string& text, const std::string& owner, const std::string& where) {
        for (const std::string& name : ApiReference::SeenNames(text)) {
            const std::string space = owner.substr(0, owner.rfind('.'));
            // A name may be given in full, as a member of the class that speaks, or relative to
            // its namespace. In the text of Engine.Transform, "SetParent" is found as
            // Engine.Transform.SetParent and "SceneObject.Find" as Engine.SceneObject.Find.
            const bool held =
                names.contains(name) || names.contains(owner + "." + name) || names.contains(space + "." + name);
            EXPECT_TRUE(held) << where << " says to see " << name << ", which the reference does not hold";
        }
    };
    for (const auto& space : api.namespaces) {
        for (const auto& described : space.classes) {
            check(described.description, described.name, described.name);
            // The owner stays the class and not the member, so a member can point to its neighbour
            // by the bare name.
            for (const auto& member : described.members)
                check(member.description, described.name, described.name + "." + member.name);
        }
    }
}

/// What a reader needs of each form: a name for every parameter, and what every function is called with.
TEST_F(ApiReferenceTest, EveryParameterIsNamedAndEveryCallbackGivesItsArguments) {
    const ApiReference::Api api = ApiReference::Collect(ApiReference::ReadHeaderNotes("src"));
    for (const auto& space : api.namespaces) {
        for (const auto& described : space.classes) {
            for (const auto& member : described.members) {
                const std::string where = described.name + "." + member.name;
                // Members that store a function. Methods and statics get theirs as parameters,
                // which the loop over the forms looks at.
                const bool held = member.kind == ApiReference::MemberKind::Event ||
                                  member.kind == ApiReference::MemberKind::Property ||
                                  member.kind == ApiReference::MemberKind::ReadOnly;
                if (held && ApiReference::TakesFunction(member)) {
                    EXPECT_FALSE(member.callback.empty())
                        << where << " holds functions, but its description gives no `" << member.name << "(...)`";
                }
                for (const auto& form : member.forms) {
                    for (const auto& parameter : form.parameters) {
                        // The writer names a nameless parameter by its place, as in the "p1" of
                        // the gadget's Fit. The length is tested because all_of holds for an empty
                        // rest, so a parameter really called "p" would otherwise count.
                        const bool placeholder = parameter.name.size() > 1 && parameter.name[0] == 'p' &&
                                                 std::ranges::all_of(parameter.name.substr(1), ::isdigit);
                        EXPECT_FALSE(placeholder) << where << " has a parameter without a name";
                        if (parameter.type->kind != TypeInfo::Kind::Function) continue;
                        EXPECT_FALSE(parameter.callback.empty())
                            << where << " takes a function, but its description gives no `" << parameter.name
                            << "(...)`";
                    }
                }
            }
        }
    }
}

/// Each "new:" of the reference is what a new component or object holds: the reference takes it from the declarations,
/// and a constructor or Awake that sets another would make it wrong.
TEST_F(ApiReferenceTest, ANewObjectHoldsTheValuesThatTheReferenceGives) {
    // Each entry is one line of text for the Lua part, as "Test.Gadget|false|speed|1.5". The
    // literal comes last, so it may contain a bar itself.
    std::vector<std::string> checks;
    for (const auto& space : ApiReference::Collect(ApiReference::ReadHeaderNotes("src")).namespaces) {
        for (const auto& described : space.classes) {
            // Null for a type that has an entry only because some member names it, which is why
            // the next test looks at info first.
            const ClassInfo* info = Registry::Get().Find(described.name);
            const ClassInfo* component = Registry::Get().Find("Engine.Component");
            const bool isComponent = info && info->component && info->DerivesFrom(*component);
            // Looks for a static New that can be called without arguments, the only way the script
            // below makes an object that is no component.
            const bool makes = std::ranges::any_of(described.members, [](const auto& member) {
                return member.name == "New" && member.kind == ApiReference::MemberKind::Static &&
                       std::ranges::any_of(member.forms, [](const auto& form) { return form.parameters.empty(); });
            });
            // Without a table a script cannot name the class, and without one of the two ways it
            // cannot get a fresh object to look at.
            if (!described.hasTable || (!isComponent && !makes)) continue;
            for (const auto& member : described.members) {
                if (!member.initial.empty())
                    checks.push_back(
                        fmt::format("{}|{}|{}|{}", described.name, isComponent, member.name, member.initial));
            }
        }
    }
    // Guards against a reference that has lost its initial values, for which the loop in the
    // script would have nothing to compare.
    ASSERT_GT(checks.size(), 100u);
    SetGlobal("checks", checks);
    // A component goes onto a new object of its own, so that no two of them affect each other.
    // Both the class and the expected value are read by running "return ..." as Lua. Numbers may
    // differ by less than 1e-6, since a C++ float such as 0.1f is not quite the double that Lua
    // makes of 0.1. Differences are collected first, so one run names them all.
    Lua(R"lua(
        local wrong = {}
        local holder = Engine.SceneObject.New("holder")
        for _, check in ipairs(checks) do
            local class, isComponent, member, literal = check:match("^(.-)|(.-)|(.-)|(.*)$")
            local classTable = assert(load("return " .. class))()
            local object = isComponent == "true" and Engine.SceneObject.New(class, holder.transform):AddComponent(classTable)
                or classTable.New()
            local expected = assert(load("return " .. literal))()
            local actual = object[member]
            if actual ~= expected and not (type(actual) == "number" and math.abs(actual - expected) < 1e-6) then
                wrong[#wrong + 1] = string.format("%s.%s is %s, not %s", class, member, tostring(actual), literal)
            end
        end
        assert(#wrong == 0, table.concat(wrong, "\n"))
    )lua");
    // An effect's component wants its prefab from the start.
    EXPECT_TRUE(TakeError("EffectPrefab can't be null"));
}

TEST_F(ApiReferenceTest, EveryClassSaysWhatItIsForAndEverySingletonWhenItExists) {
    // A singleton's members come from a base that its header may name without the namespace that holds it.
    for (const auto& space : ApiReference::Collect(ApiReference::ReadHeaderNotes("src")).namespaces) {
        for (const auto& described : space.classes) {
            EXPECT_FALSE(described.description.empty()) << described.name << " has no description";
            for (const auto& member : described.members) {
                // These two names mark a class as a singleton here. Other members may go without a
                // description.
                const bool singleton = member.name == "Instance" || member.name == "Exists";
                EXPECT_FALSE(singleton && member.description.empty()) << described.name << "." << member.name;
            }
        }
    }
}

TEST_F(ApiReferenceTest, TheAnnotationsAreLua) {
    // Reads the committed file and not a fresh one; that both are the same is the matter of
    // IsWhatTheDeclarationsWrite.
    SetGlobal("annotations", Files::Read(kReferenceFolder / "nimcorax.lua"));
    // loadstring only compiles the text, so a syntax error shows but nothing is run. The true
    // given to find turns patterns off, without which the dots, brackets and "..." of these lines
    // would have a meaning of their own.
    Lua(R"lua(
        assert(loadstring(annotations, "nimcorax.lua"))
        for _, line in ipairs({"---@class Engine.Transform : Engine.Component", "---@field position Engine.Vector3",
                               "---@enum Engine.Alignment", "function Engine.SceneObject.Find(path) end",
                               "---@generic T : Engine.Component\n---@param type T\n---@return T # live",
                               "function Engine.Routine.Start(body, ...) end", "---@class Velk.Main"}) do
            assert(annotations:find(line, 1, true), line)
        end
    )lua");
}

}  // namespace
