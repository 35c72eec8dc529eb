#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace Velk::Languages {

enum class Languages { ZH = 1, EN = 2 };

/// The current language and the folders that follow from it. Chinese is the default content; a bundle whose name
/// begins with a language's code as its first folder is a variant.
class LanguagesDef {
public:
    static constexpr std::string_view ZhResRootPath = "GameAssets";
    static constexpr std::string_view ZhUIPrefabRootPath = "GameAssets/Prefabs/UI";

    /// A value of Languages; 0 until the scripts set one.
    static int CurrentLanguage();
    static void SetCurrentLanguage(int language);
    /// "ZH", "EN", or else the number.
    static std::string CurrentLanguageFlag();
    static std::string CurrentLanguageResRootPath();
    static std::string GetConfigDirectoryName();

    static std::string GetLanguageResRootPath(std::string_view flag);
    static std::string_view GetBundleLanguageVariant(std::string_view bundleName) {
        return bundleName.substr(0, bundleName.find('/'));
    }
    static bool IsZHBundle(std::string_view bundleName);
    static bool IsBundleWithLanguageVariant(std::string_view bundleName, std::string_view language);
};

/// The bundles that an authoring tool is to name for a language. The naming itself happens in that tool only.
class LanguagesHelper {
public:
    void ClearToSetAssetBundleList() { assetBundlesToSet.clear(); }
    void AddBundleNameToSet(const std::string& name);

    std::vector<std::string> assetBundlesToSet;
};

/// Logs how long its own life took, as an error if `isRed`.
class SSTimer {
public:
    SSTimer(std::string tag, bool isRed) : tag_(std::move(tag)), isRed_(isRed) {}
    ~SSTimer() { LogElapsedMilliseconds(); }

    void LogElapsedMilliseconds() const;

private:
    std::string tag_;
    bool isRed_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace Velk::Languages

namespace Velk {

/// When it wakes, replaces the text on its object by `Velk.LocalizationString.formatView(text, extraFlag)`.
class LocalizationText final : public Engine::Component {
public:
    void Awake() override;
    /// Puts the template's text back.
    void ResetText();

    int extraFlag = 0;
    bool isTranslate = true;

private:
    std::optional<std::string> originTxt_;
};

}  // namespace Velk
