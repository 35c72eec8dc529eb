#include <algorithm>
#include <filesystem>
#include <set>

#include "api_reference/reference.h"
#include "app/bindings.h"
#include "platform/binding/registry.h"
#include "platform/files/files.h"
#include "platform/math/vector.h"
#include "support/client_test.h"

// The reference in docs/api is written from the declarations; these make sure that it is complete and up to date.
namespace {

using namespace Engine;

const std::filesystem::path kReferenceFolder = "docs/api";

ApiReference::Pages Written() {
    return ApiReference::WriteReference(ApiReference::Collect(ApiReference::ReadClassComments("src")));
}

/// Each class's section of the committed pages, by the class's name.
std::map<std::string, std::string> CommittedSections() {
    std::map<std::string, std::string> sections;
    for (const auto& entry : std::filesystem::directory_iterator(kReferenceFolder)) {
        if (entry.path().extension() != ".md" || entry.path().filename() == "README.md") continue;
        const std::string page = Files::Read(entry.path());
        for (size_t start = page.find("\n## "); start != page.npos;) {
            const size_t end = page.find("\n## ", start + 1);
            const std::string section = page.substr(start + 4, end - start - 4);
            sections[section.substr(0, section.find('\n'))] = section;
            start = end;
        }
    }
    return sections;
}

TEST(ClassComments, EachNameGetsTheCommentAboveItsDeclaration) {
    ApiReference::ClassComments comments;
    ApiReference::AddClassComments(R"(
namespace Engine {
namespace Gpu { class Buffer; }

/// Not a comment of a class.
void Helper();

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
        int x = 0;  ///< Not a class's.
    };
    void Move() {
        if (x) { return; }
    }
    /// A way to turn.
    enum class Space { Self, World };
};

/// A template, with its parameters on a line of their own.
template <class T>
class Pool final
    : public Shared {
};

}  // namespace Engine

namespace Velk::Guide {
/// Shows the way. It says "{" in a string.
struct Arrow {};
}  // namespace Velk::Guide
)",
                                   comments);
    const ApiReference::ClassComments expected = {
        {"Engine.Debug", "The console log.\n"},
        {"Engine.Transform", "A place.\n\n    transform.position = v\n"},
        {"Engine.Transform.Pose", "Where it is.\n"},
        {"Engine.Transform.Space", "A way to turn.\n"},
        {"Engine.Pool", "A template, with its parameters on a line of their own.\n"},
        {"Velk.Guide.Arrow", "Shows the way. It says \"{\" in a string.\n"},
    };
    EXPECT_EQ(comments, expected);
}

/// Something of each kind that a declaration can hold.
struct Gadget final : Shared {
    std::tuple<bool, float, float> Probe(int tries) const { return {tries > 0, speed, speed}; }
    float speed = 1;
    Vector3 where;
    std::vector<int> marks;
    std::shared_ptr<Gadget> next;
    CallbackList<int> onTick;
};
struct Part {
    int size = 0;
};
struct Secret final : Shared {};
enum class Mode { Off, On = 5 };

void DeclareGadgets(Registry& registry) {
    Bindings::Platform(registry);
    registry.Enum<Mode>("Test.Mode", {{"Off", Mode::Off}, {"On", Mode::On}});
    registry.Class<Part>("Test.Part", kContent).Field("size", &Part::size, kScriptsAndContent);
    registry.Class<Secret>("Test.Secret", kContent);
    registry.Class<Gadget>("Test.Gadget")
        .Constructor<>()
        .Method("Probe", &Gadget::Probe, Defaults(2))
        .Method(
            "Set", [](Gadget&, Mode, const std::string&) {}, Defaults(Mode::On, "a\tb"))
        .Static("Count", [] { return 0; })
        .Static("Spare", [] { return Part(); })
        .Constant("kLimit", 7)
        .Field("speed", &Gadget::speed, kScriptsAndContent)
        .Field("where", &Gadget::where, kScripts)
        .LiveField("marks", &Gadget::marks, kScripts)
        .ReadOnly("next", &Gadget::next)
        .Event("onTick", &Gadget::onTick)
        .Method("__len", [](const Gadget&) { return 3; });
}

struct GadgetReferenceTest : Testing::ClientTest {
    GadgetReferenceTest() : ClientTest(DeclareGadgets) {}
};

TEST_F(GadgetReferenceTest, SaysWhatKindEachMemberIsAndHowItHandsOutValues) {
    const ApiReference::Pages pages =
        ApiReference::WriteReference(ApiReference::Collect({{"Test.Gadget", "Ticks.\n"}}));
    const std::string& page = pages.at("Test.md");
    for (const char* expected : {
             "## Test.Gadget\n\nTicks.\n\nCalling the class, `Test.Gadget(...)`, is `New`.",
             "| `Count` | static | `()` → `integer` |",
             "| `New` | static | `()` → `Test.Gadget?` live |",
             "| `Probe` | method | `(integer = 2)` → `boolean`, out `number`, `number` |",
             "| `Set` | method | `(Test.Mode = Test.Mode.On, string = \"a\\009b\")` |",
             "| `Spare` | static | `()` → `Test.Part` copy |",
             "| `__len` (`#`) | operator | `()` → `integer` |",
             "| `kLimit` | constant | `integer` = `7` |",
             "| `marks` | property | live view of `integer[]` |",
             "| `next` | read-only | `Test.Gadget?` live |",
             "| `onTick` | event | `Engine.NativeEvent` |",
             "| `speed` | property | `number` |",
             "| `where` | property | `Engine.Vector3` copy |",
             "| `On` | 5 |",
             "## Test.Part\n\nScripts have no table of this class",
         }) {
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\nis not in\n" << page;
    }
    EXPECT_EQ(page.find("Test.Secret"), std::string::npos) << "it has nothing for scripts";

    const std::string& annotations = pages.at("nimcorax.lua");
    for (const char* expected : {
             "\nTest = {}\n",
             "---@class Test.Gadget\n---@operator len: integer\n---@field kLimit integer # constant 7\n"
             "---@field marks integer[] # live view\n---@field next Test.Gadget? # live read-only\n"
             "---@field onTick Engine.NativeEvent # event\n---@field speed number\n"
             "---@field where Engine.Vector3 # copy\n---@overload fun(): Test.Gadget?\nTest.Gadget = {}\n",
             "---@param p1? integer # default 2\n---@return boolean\n---@return number # out\n"
             "---@return number # out\nfunction Test.Gadget:Probe(p1) end\n",
             "---@enum Test.Mode\nTest.Mode = {\n    Off = 0,\n    On = 5,\n}\n",
             "---@class Test.Part\n---@field size integer\nlocal Test_Part = {}\n",
         }) {
        EXPECT_NE(annotations.find(expected), std::string::npos) << expected;
    }
}

struct ApiReferenceTest : Testing::ClientTest {
    ApiReferenceTest() : ClientTest(Bindings::App) {}
};

TEST_F(ApiReferenceTest, IsWhatTheDeclarationsWrite) {
#ifdef NIMCORAX_EMULATED
    GTEST_SKIP() << "the reference is compared on the native build";
#endif
    const ApiReference::Pages pages = Written();
    std::set<std::string> committed;
    for (const auto& entry : std::filesystem::directory_iterator(kReferenceFolder))
        committed.insert(entry.path().filename().string());
    for (const auto& [name, text] : pages) {
        const std::filesystem::path file = kReferenceFolder / name;
        const std::string old = committed.erase(name) ? Files::Read(file) : "";
        EXPECT_TRUE(old == text) << file << " differs from what the declarations write. Run `"
                                 << ApiReference::kRegenerateCommand << "` and commit the result.";
    }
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
    const auto reached = Eval<std::vector<std::string>>("reached");
    const std::map<std::string, std::string> sections = CommittedSections();
    for (const std::string& name : reached) EXPECT_TRUE(sections.contains(name)) << name << " is not in the reference";
    EXPECT_GT(reached.size(), 300u);
    EXPECT_TRUE(std::ranges::count(reached, "RuntimeConsole.RuntimeConsole"));

    // Scripts may also be handed objects of a class that has no table but members of its own.
    for (const ClassInfo& info : Registry::Get().Classes()) {
        std::vector<std::string> names;
        for (const MethodInfo& method : info.methods) names.push_back("| `" + method.name + "`");
        for (const PropertyInfo& property : info.properties) {
            if (property.access & kScripts)
                names.push_back(property.name == kIndexer ? "| `[integer]`" : "| `" + property.name + "`");
        }
        if (!(info.access & kScripts) && names.empty()) continue;
        const auto section = sections.find(info.name);
        ASSERT_NE(section, sections.end()) << info.name << " is not in the reference";
        for (const auto& [constant, number] : info.enumerators)
            names.push_back(fmt::format("| `{}` | {} |", constant, number));
        for (const std::string& name : names)
            EXPECT_NE(section->second.find(name), std::string::npos) << info.name << " lacks " << name;
    }
}

TEST_F(ApiReferenceTest, TheAnnotationsAreLua) {
    SetGlobal("annotations", Files::Read(kReferenceFolder / "nimcorax.lua"));
    Lua(R"lua(
        assert(loadstring(annotations, "nimcorax.lua"))
        for _, line in ipairs({"---@class Engine.Transform : Engine.Component", "---@field position Engine.Vector3",
                               "---@enum Engine.Alignment", "function Engine.SceneObject.Find(p1) end"}) do
            assert(annotations:find(line, 1, true), line)
        end
    )lua");
}

}  // namespace
