/*
 * Adds the search folders to the current loader, builds an environment, runs the start script in
 * it and later announces the quit.
 */
#include "platform/script/script_client.h"

#include "platform/script/script_environment.h"
#include "platform/script/script_loader.h"

namespace Engine {

ScriptClient::ScriptClient() = default;

ScriptClient::~ScriptClient() = default;

void ScriptClient::Run(const std::vector<std::string>& searchFolders, std::string_view startScript) {
    for (const std::string& folder : searchFolders) ScriptLoader::Current().AddSearchFolder(folder);
    scripts_ = std::make_unique<ScriptEnvironment>(*this);
    scripts_->RunFile(startScript);
}

void ScriptClient::Close() {
    // Moving empties the member first, so a Close on destruction after a quit does nothing.
    if (const auto scripts = std::move(scripts_)) scripts->AnnounceQuit();
}

}  // namespace Engine
