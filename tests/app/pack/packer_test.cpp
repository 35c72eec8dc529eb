/*
 * Packs small projects written to a temporary folder and examines the result as maps from entry
 * name to bytes. A bundle is itself a zip inside the package, so the tests unzip twice to reach an
 * asset. Further tests read the warnings from the error stream and match the messages of the
 * errors thrown for faulty projects.
 */
#include "app/pack/packer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/archive/zip_reader.h"
#include "platform/assets/hash128.h"
#include "platform/diagnostics/error.h"
#include "support/bundles.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using Testing::FileMap;
using testing::HasSubstr;
using testing::Key;

// This stands in for the binding layer's scripts: its path turns up below the binding bundle's
// folder, and a project file at the same path is an error.
constexpr Engine::EmbeddedFile kBindingScripts[] = {{"engine/event.lua", "-- events"}};

// Works for the package and for a bundle taken out of it, as both are zips held in memory.
FileMap Unzip(const std::string& bytes) {
    const auto zip = Engine::ZipReader::FromMemory(bytes);
    FileMap files;
    for (const auto& entry : zip.Entries()) files[entry.name] = zip.Read(entry);
    return files;
}

/// Packs the two entry scripts and these files.
std::string Pack(FileMap files) {
    const Testing::TempFolder project;
    // emplace leaves an entry that the caller gave under the same path, so a test can replace
    // either entry script.
    files.emplace("Scripts/Lua/bootstrap/HotUpdate.lua", "-- update");
    files.emplace("Scripts/Lua/logic/Main.lua", "-- main");
    for (const auto& [path, bytes] : files) {
        // The word "absent" as content keeps a file from being written, which is how a test leaves
        // out an entry script that would otherwise be added.
        if (bytes != "absent") project.Write(path, bytes);
    }
    return Nimcorax::PackProject(project.Path(), kBindingScripts);
}

// Makes a prefab with one renderer that refers to the given material; the path goes into the JSON
// unescaped, so it must hold no quotes or backslashes.
std::string Using(const std::string& material) {
    return R"({"components": [{"type": "Engine.MeshRenderer", "sharedMaterials": [{"asset": ")" + material +
           R"("}]}]})";
}

constexpr const char* kMaterial = R"({"shader": "Unlit"})";

TEST(PackerTest, TheSmallestProjectGetsItsDefaultsAndBothScriptSets) {
    // notes.md must leave no trace in the logic bundle, which takes the Lua script alone. The
    // movie lies outside the Android folder and keeps its path and its capitals.
    const FileMap package =
        Unzip(Pack({{"Scripts/Lua/logic/notes.md", ""}, {"StreamingAssets/Movies/Intro.mp4", "film"}}));
    EXPECT_THAT(
        package,
        ElementsAre(Key("assets/Android/luascripts/64/binding.data"),
                    Key("assets/Android/luascripts/64/bootstrap.data"),
                    Key("assets/Android/luascripts/64/framework.data"), Key("assets/Android/luascripts/64/logic.data"),
                    Key("assets/Android/luascripts/binding.data"), Key("assets/Android/luascripts/bootstrap.data"),
                    Key("assets/Android/luascripts/framework.data"), Key("assets/Android/luascripts/logic.data"),
                    Key("assets/Android/main_manifest.data"), Key("assets/Movies/Intro.mp4"),
                    Key("resources/prefabs/luamanager.prefab"), Key("resources/startup.scene"),
                    Key("resources/version.manifest")));
    // Script paths are lower-cased and get ".bytes" appended, so logic/Main.lua becomes
    // logic/main.lua.bytes. The framework bundle exists even though the project has no framework
    // scripts.
    const std::pair<const char*, FileMap> bundles[] = {
        {"64/logic", {{"assets/gameassets/luabytes/64/logic/main.lua.bytes", "-- main"}}},
        {"bootstrap", {{"assets/gameassets/luabytes/bootstrap/hotupdate.lua.bytes", "-- update"}}},
        {"binding", {{"assets/gameassets/luabytes/binding/engine/event.lua.bytes", "-- events"}}},
        {"framework", {}},
    };
    for (const auto& [name, assets] : bundles)
        EXPECT_EQ(Unzip(package.at(fmt::format("assets/Android/luascripts/{}.data", name))), assets);
}

TEST(PackerTest, ReferencesBecomeDependenciesAndPackingIsReproducible) {
    // Knight.prefab has no marker above it and becomes a bundle of its own, while Shared takes in
    // its subfolder too. The two references to Steel.mat differ in case and must both find it.
    const FileMap project{{"GameAssets/Heroes/Knight.prefab", Using("Shared/Deep/Steel.mat")},
                          {"GameAssets/Shared/.bundle", ""},
                          {"GameAssets/Shared/Deep/Steel.mat", kMaterial},
                          {"GameAssets/Shared/Anvil.prefab", Using("shared/deep/steel.mat")},
                          {"GameAssets/Skin.hd/.bundle", ""},
                          {"GameAssets/Skin.hd/skin.txt", ""},
                          {"Resources/version.manifest", R"({"version": "2.3.4"})"}};
    const std::string bytes = Pack(project);
    // Each call packs from a temporary folder of its own, so neither the folder's path nor the
    // time of packing may find its way into the bytes.
    EXPECT_EQ(bytes, Pack(project));

    const FileMap package = Unzip(bytes);
    // The manifest is JSON, stored as the single asset "assetbundlemanifest" in a bundle of its
    // own.
    const auto manifest = nlohmann::json::parse(
        Unzip(package.at("assets/Android/main_manifest.data")).at("assetbundlemanifest"))["bundles"];
    EXPECT_EQ(manifest["heroes/knight.prefab.data"]["dependencies"], nlohmann::json{"shared.data"});
    // The whole entry is compared, so it must hold nothing but the hash of the bundle's bytes:
    // Anvil's reference to Steel.mat stays within the bundle and adds no dependency.
    EXPECT_EQ(manifest["shared.data"],
              (nlohmann::json{{"hash", Engine::Hash128::Of(package.at("assets/Android/shared.data")).ToString()}}));
    // The dot in the folder's name, Skin.hd, is what marks this bundle as a variant.
    EXPECT_EQ(manifest["skin.hd.data"]["variant"], true);
    // The .bundle marker itself is not packed.
    EXPECT_THAT(
        Unzip(package.at("assets/Android/shared.data")),
        ElementsAre(Key("assets/gameassets/shared/anvil.prefab"), Key("assets/gameassets/shared/deep/steel.mat")));
    EXPECT_THAT(package.at("resources/version.manifest"), HasSubstr("2.3.4"));
}

TEST(PackerTest, ASceneWhoseOwnNameIsNotItsFilesIsPackedWithAWarning) {
    // Capturing has to begin before Pack, which writes its warnings to the error stream while it
    // runs.
    testing::internal::CaptureStderr();
    Pack({{"GameAssets/Maps/Town.scene", R"({"name": "Village"})"},
          {"GameAssets/Maps/Port.scene", R"({"name": "port"})"}});
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_THAT(output, HasSubstr("Town.scene: name: the scene is called 'Town' after its file; its name 'Village' is "
                                  "not used"));
    EXPECT_THAT(output, testing::Not(HasSubstr("Port.scene"))) << "names are compared in any case";
}

TEST(PackerTest, ErrorsNameTheFileAndTheField) {
    // Each case pairs a project with a part of the message it must cause. Indexes in field paths
    // count from 0, so children[1] is the second child. In the last case no asset refers back to
    // itself, but a.prefab needs bundle b and b.prefab needs bundle a, and such a circle between
    // bundles is refused.
    const std::pair<FileMap, const char*> cases[] = {
        {{{"Scripts/Lua/logic/Main.lua", "absent"}}, "logic/Main.lua: this entry script is missing"},
        {{{"Scripts/Lua/logic/ui/Login.lua", "local ok = true\nlocal x = = 1"}},
         "logic/ui/Login.lua:2: unexpected symbol"},
        {{{"nimcorax-framework/Scripts/Lua/Tools.lua", "return {"}},
         "Scripts/Lua/Tools.lua:1: unexpected symbol near '<eof>'"},
        {{{"GameAssets/A.prefab", "{,"}}, "GameAssets/A.prefab: "},
        {{{"GameAssets/A.scene", R"({"children": [{"components": [{"type": "Nope"}]}]})"}},
         "A.scene: children[0].components[0]: unknown class 'Nope'"},
        {{{"Resources/A.prefab", R"({"components": [{"type": "Engine.Transform", "size": 1}]})"}},
         "Resources/A.prefab: components[0].size: "},
        {{{"GameAssets/A.prefab",
           R"({"children": [{}, {"components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Transform"}]}]})"}},
         "A.prefab: children[1].components[1]: a scene object has one Transform, and this is a second"},
        {{{"GameAssets/A.prefab", Using("Gone.mat")}},
         "A.prefab: components[0].sharedMaterials.0: there is no asset 'Gone.mat'"},
        {{{"Resources/version.manifest", R"({"version": "1.2"})"}}, "version.manifest: version: "},
        {{{"GameAssets/a.txt", ""}, {"GameAssets/A.txt", ""}}, "GameAssets/a.txt: it would be packed as"},
        {{{"StreamingAssets/Android/main_manifest.data", ""}}, "and so would the main manifest"},
        {{{"GameAssets/x\\..\\y.txt", ""}}, "x\\..\\y.txt: its bundle would be called \"x\\..\\y.txt.data\", a name"},
        {{{"GameAssets/Art/" + std::string(240, 'a'), ""}}, "a name that the client refuses"},
        {{{"GameAssets/c:x.txt", ""}}, "a name that the client refuses"},
        {{{"Scripts/Lua/framework/Tools.lua", ""}, {"nimcorax-framework/Scripts/Lua/tools.lua", ""}},
         "Scripts/Lua/tools.lua: it would be packed as \"assets/gameassets/luabytes/framework/tools.lua.bytes\", and "
         "so would"},
        {{{"Scripts/Lua/binding/engine/event.lua", ""}},
         "binding/engine/event.lua: it would be packed as "
         "\"assets/gameassets/luabytes/binding/engine/event.lua.bytes\", "
         "and so would the binding layer's own engine/event.lua"},
        {{{"GameAssets/A/.bundle", ""},
          {"GameAssets/A/a.mat", kMaterial},
          {"GameAssets/A/a.prefab", Using("B/b.mat")},
          {"GameAssets/B/.bundle", ""},
          {"GameAssets/B/b.mat", kMaterial},
          {"GameAssets/B/b.prefab", Using("A/a.mat")}},
         "B/b.prefab refers into a.data"},
    };
    for (const auto& [files, error] : cases) {
        // The init-capture gives the lambda a plain name to hold, as not every compiler lets it
        // capture a structured binding directly.
        EXPECT_THAT([&files = files] { Pack(files); }, testing::ThrowsMessage<Engine::Error>(HasSubstr(error)));
    }
}

}  // namespace
