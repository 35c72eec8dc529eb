#pragma once

#include "platform/runtime/host.h"

namespace Engine {

class Registry;

/// One running client: it holds the host's settings and runs the frames. There is one at a time. Destroying it quits
/// the client, destroys every object and then every Local, so that another can be built afterwards.
class Runtime {
public:
    /// `declare` fills the registry: one of the functions in the layers' bindings.h.
    Runtime(HostSettings settings, void (*declare)(Registry&));
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame that stands for `deltaTime` seconds. No error leaves it.
    void RunFrame(float deltaTime);

    /// Sends the quit notices and destroys the scene; once only.
    void Quit();

private:
    bool hasQuit_ = false;
};

}  // namespace Engine
