#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/handle.h"

namespace Engine {

class AssetBundle;

/// The binding layer's name, which is also that of its script bundle and of its script folder.
constexpr std::string_view kBindingName = "binding";

/// Where the bytes of a script come from when a file is run or a module is required. This one reads files from its
/// search folders; a game replaces it with a loader of its own. Main thread only.
///
/// A script's name is a path with "/", and a closing ".lua" makes no difference.
class ScriptLoader {
public:
    /// The client's loader: the last one installed, or else a plain one.
    static ScriptLoader& Current();

    /// Makes a T the current loader.
    template <class T>
    static std::shared_ptr<T> Install() {
        auto loader = std::make_shared<T>();
        SetCurrent(loader);
        return loader;
    }

    virtual ~ScriptLoader() = default;

    /// Source text or a precompiled chunk; none when there is no such script.
    virtual std::optional<std::string> ReadFile(std::string_view fileName);
    /// Says where a script that was not found has been looked for, one place to a line.
    std::string FindFileError(std::string_view fileName) const;

    /// Adds the pattern folder + "/?.lua". Raises unless the folder is an absolute path.
    void AddSearchFolder(std::string_view folder);
    /// Every "?" stands for the script's name. Patterns are tried in the order added.
    void AddSearchPattern(std::string pattern);
    /// For a loader that reads from bundles. A script's name may leave out the folder `name` of that bundle.
    void AddSearchBundle(std::string name, Handle<AssetBundle> bundle);

    /// Whether scripts come from bundles rather than from the search folders.
    bool fromBundles = false;

protected:
    const auto& SearchBundles() const { return searchBundles_; }

private:
    static void SetCurrent(std::shared_ptr<ScriptLoader> loader);

    std::vector<std::string> searchPatterns_;
    std::map<std::string, Handle<AssetBundle>> searchBundles_;
};

std::string_view WithoutLuaExtension(std::string_view fileName);

}  // namespace Engine
