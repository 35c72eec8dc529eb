/*
 * Keeps the chosen language together with the two folders derived from it, and tells from a
 * bundle's first folder whether it is a language variant. SetCurrentLanguage writes all three
 * values at once and the folder getters only read them back. A component separately swaps its
 * Text's content for a script's translation and can put the original back; it does not consult the
 * chosen language itself.
 */
#include "ui/text/languages.h"

#include <algorithm>

#include "platform/runtime/host.h"
#include "platform/runtime/local.h"
#include "platform/script/script_state.h"
#include "platform/text/strings.h"
#include "platform/ui/graphics/text.h"

using namespace Engine;

namespace Velk::Languages {

namespace {

struct Choice {
    int language = 0;
    std::string configPath, resRootPath = "GameAssets_en";
};

}  // namespace

int LanguagesDef::CurrentLanguage() {
    return Local<Choice>().language;
}

void LanguagesDef::SetCurrentLanguage(int language) {
    Choice& choice = Local<Choice>();
    // Stored first, because CurrentLanguageFlag below reads it back. With 2 the flag is "EN" and
    // resRootPath becomes "ENGameAssets".
    choice.language = language;
    choice.configPath =
        fmt::format("{}/Scripts/Lua/logic/Commons/Config/Languages/{}/", Host().dataPath, CurrentLanguageFlag());
    choice.resRootPath = GetLanguageResRootPath(CurrentLanguageFlag());
}

std::string LanguagesDef::CurrentLanguageFlag() {
    const auto language = static_cast<Languages>(CurrentLanguage());
    return language == Languages::ZH ? "ZH" : language == Languages::EN ? "EN" : std::to_string(CurrentLanguage());
}

std::string LanguagesDef::CurrentLanguageResRootPath() {
    return Local<Choice>().resRootPath;
}

std::string LanguagesDef::GetConfigDirectoryName() {
    return Local<Choice>().configPath;
}

std::string LanguagesDef::GetLanguageResRootPath(std::string_view flag) {
    return Strings::ToUpper(flag) + "GameAssets";
}

bool LanguagesDef::IsZHBundle(std::string_view bundleName) {
    return !bundleName.empty() && !IsBundleWithLanguageVariant(bundleName, "zh") &&
           !IsBundleWithLanguageVariant(bundleName, "en");
}

// A name without a slash is its own first folder, so "en" is an "en" variant just as "en/ui" is.
// Case counts: "EN/ui" is not.
bool LanguagesDef::IsBundleWithLanguageVariant(std::string_view bundleName, std::string_view language) {
    return !bundleName.empty() && GetBundleLanguageVariant(bundleName) == language;
}

void LanguagesHelper::AddBundleNameToSet(const std::string& name) {
    if (!name.empty() && std::ranges::count(assetBundlesToSet, name) == 0) assetBundlesToSet.push_back(name);
}

// Does not stop the clock: an early call logs the time so far, and the destructor logs again.
// Fractions are cut, so 1.9 ms shows as 1.
void SSTimer::LogElapsedMilliseconds() const {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
    Debug::Write(isRed_ ? LogKind::Error : LogKind::Log,
                 fmt::format("{} 加载耗时:  毫秒 == {}", tag_, elapsed.count()));
}

}  // namespace Velk::Languages

void Velk::LocalizationText::Awake() {
    constexpr std::string_view kTable = "Velk.LocalizationString", kFunction = "formatView";
    auto* text = GetComponent<Text>();
    if (!isTranslate || !text) return;
    // Kept before the lookups, so that ResetText has a text to restore even when they fail.
    originTxt_ = text->GetText();

    const Value table = ScriptState::Current() ? ScriptState::Current()->Find(kTable) : Value();
    if (!table.If<ScriptTable>()) return Debug::LogError(fmt::format("LocalizationText找不到Lua Table：{0}", kTable));
    const ScriptFunction translate = table.If<ScriptTable>()->FindFunction(kFunction);
    if (!translate) return Debug::LogError(fmt::format("LocalizationText找不到方法：{0}.{1}", kTable, kFunction));
    text->SetText(translate.Call<std::string>(*originTxt_, extraFlag));
}

void Velk::LocalizationText::ResetText() {
    if (auto* text = GetComponent<Text>(); text && originTxt_) text->SetText(*originTxt_);
}
