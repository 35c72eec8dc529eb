#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Engine {

class ScriptEnvironment;

/// Runs one start script in a state of its own, until the application quits or the component is destroyed.
class ScriptClient : public Component {
public:
    ScriptClient();
    ~ScriptClient() override;

    /// The folders must be absolute paths; they go to the current loader.
    void Run(const std::vector<std::string>& searchFolders, std::string_view startScript);

    void OnApplicationQuit() override { Close(); }
    QuitRank GetQuitRank() const override { return QuitRank::Last; }

private:
    void OnDestroy() override { Close(); }
    void Close();

    std::unique_ptr<ScriptEnvironment> scripts_;
};

}  // namespace Engine
