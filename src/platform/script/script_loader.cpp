/*
 * Turns a script's name into paths by filling it into search patterns, and gives the bytes of the
 * first file found. Reading and the error text build their paths through one helper, so the places
 * reported match the patterns tried. The current loader sits in a Local slot that starts out with
 * a plain loader.
 */
#include "platform/script/script_loader.h"

#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/runtime/local.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Engine {

namespace {

struct InstalledLoader {
    std::shared_ptr<ScriptLoader> loader = std::make_shared<ScriptLoader>();
};

bool IsAbsolute(std::string_view path) {
    // AddSearchFolder turns the slashes forward beforehand, so "C:\game" arrives as "C:/game" and
    // passes, while "C:game" does not.
    const bool hasDrive = path.size() >= 3 && path.substr(1, 2) == ":/";
    return path.starts_with('/') || hasDrive;
}

std::string Candidate(std::string_view pattern, std::string_view fileName) {
    // With the pattern "/game/?.lua", "ui/menu" and "ui/menu.lua" both give "/game/ui/menu.lua".
    return Strings::Replace(pattern, "?", WithoutLuaExtension(fileName));
}

}  // namespace

std::string_view WithoutLuaExtension(std::string_view fileName) {
    constexpr std::string_view kExtension = ".lua";
    if (fileName.ends_with(kExtension)) fileName.remove_suffix(kExtension.size());
    return fileName;
}

ScriptLoader& ScriptLoader::Current() {
    // The slot owns the loader, so the reference may dangle once another is installed.
    return *Local<InstalledLoader>().loader;
}

void ScriptLoader::SetCurrent(std::shared_ptr<ScriptLoader> loader) {
    Local<InstalledLoader>().loader = std::move(loader);
}

std::optional<std::string> ScriptLoader::ReadFile(std::string_view fileName) {
    for (const std::string& pattern : searchPatterns_) {
        const std::string path = Candidate(pattern, fileName);
        // The first match wins: a folder added earlier hides the same script in a later one.
        if (Files::IsFile(path)) return std::string(Utf8::WithoutByteOrderMark(Files::Read(path)));
    }
    return std::nullopt;
}

std::string ScriptLoader::FindFileError(std::string_view fileName) const {
    if (fromBundles)
        return fmt::format("\n\tno script '{}.lua' in the loaded script bundles", WithoutLuaExtension(fileName));
    std::string places;
    // Each place starts with its own line break, so the text can directly follow a message;
    // without patterns it is empty.
    for (const std::string& pattern : searchPatterns_)
        places += fmt::format("\n\tno file '{}'", Candidate(pattern, fileName));
    return places;
}

void ScriptLoader::AddSearchFolder(std::string_view folder) {
    const std::string path = Paths::WithForwardSlashes(folder);
    if (!IsAbsolute(path)) throw Error("{} is not a full path", folder);
    AddSearchPattern(Paths::Join(path, "?.lua"));
}

void ScriptLoader::AddSearchBundle(std::string name, Handle<AssetBundle> bundle) {
    // A second bundle under the same name replaces the first.
    searchBundles_[std::move(name)] = std::move(bundle);
}

void ScriptLoader::AddSearchPattern(std::string pattern) {
    searchPatterns_.push_back(std::move(pattern));
}

}  // namespace Engine
