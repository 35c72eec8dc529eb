#include "core/settings/bindings.h"

#include "core/settings/game_const_parser.h"
#include "core/settings/local_storage.h"
#include "core/settings/os_def.h"
#include "platform/binding/registry.h"

namespace Bindings {

using namespace Engine;
using namespace Framework;

void Settings(Registry& registry) {
    registry.Class<LocalStorage>("Framework.LocalStorage")
        .With(kSingletonMembers)
        .Constructor<>()
        .Method("GetString", &LocalStorage::GetString, Defaults(""))
        .Method("GetInt", &LocalStorage::GetInt, Defaults(0))
        .Method("GetFloat", &LocalStorage::GetFloat, Defaults(0.0f))
        .Method("HasKey", &LocalStorage::HasKey)
        .Method("SetString", &LocalStorage::SetString)
        .Method("SetInt", &LocalStorage::SetInt)
        .Method("SetFloat", &LocalStorage::SetFloat)
        .Method("DeleteKey", &LocalStorage::DeleteKey)
        .Method("DeleteAllLocalData", &LocalStorage::DeleteAllLocalData)
        .Method("Save", &LocalStorage::Save);

    using enum EGameConfigUrlType;
    /// Which of the game's server sets its settings point it at: development, testing or release.
    registry.Enum<EGameConfigUrlType>("Framework.EGameConfigUrlType", {{"Dev", Dev},
                                                                       {"DisTest", DisTest},
                                                                       {"Dis", Dis},
                                                                       {"DevTest", DevTest},
                                                                       {"PreRelease", PreRelease},
                                                                       {"DevExperience", DevExperience}});

    registry.Class<GameConstParser>("Framework.GameConstParser")
        .Constructor<>()
        .Method("Parse", &GameConstParser::Parse, Defaults(""))
        .Method("ToString", &GameConstParser::ToString)
        .Method("__tostring", &GameConstParser::ToString)
        .Property("gameConfigUrlType", &GameConstParser::GameConfigUrlType, &GameConstParser::SetGameConfigUrlType,
                  kScripts);

    registry.Class<OSDef>("Framework.OSDef")
        .Constructor<>()
        .Constant("Win32", OSDef::Win32)
        .Constant("Mac", OSDef::Mac)
        .Constant("WebPlayer", OSDef::WebPlayer)
        .Constant("Android", OSDef::Android)
        .Constant("IOS", OSDef::IOS)
        .Constant("is64Cpu", OSDef::is64Cpu)
        .StaticProperty("RunOS", &OSDef::RunOS, [](std::string name) { OSDef::RunOS() = std::move(name); })
        .StaticProperty("isEditor", &OSDef::IsEditor, [](bool isEditor) { OSDef::IsEditor() = isEditor; });
}

}  // namespace Bindings
