/*
 * Builds a small game project on disk and runs it either in this process or as a separate command.
 * Scripts are written under "project" first; packing then turns that folder into an archive and
 * points options.game at it, which both ways of running read. Inside the process, one client is
 * kept between calls, so a test can advance it in stages before Play ends it.
 */
#include "app/game.h"

#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "platform/runtime/application.h"

namespace Testing {

Game::Game()
    : options{.game = folder / "project",
              .dataFolder = folder / "data",
              .headless = true,
              .frames = 3600,
              .step = 1.0f / 60,
              .strict = true} {
    SetHotUpdate("startGame()");
    SetMain("");
}

Game::~Game() = default;

void Game::Write(std::string_view path, std::string_view bytes) const {
    folder.Write(fmt::format("project/{}", path), bytes);
}

// The body is a format argument, so its own braces need no doubling, unlike those of the template.
// Zero counts as true in Lua, so "succeeded and 0 or 70" gives 0 on success.
void Game::SetMain(std::string_view body) const {
    // The body begins on the first line, so that errors give its own line numbers.
    Write("Scripts/Lua/logic/Main.lua", fmt::format(R"(local function body() {}
        end
        Velk.Main = {{}}
        function Velk.Main.Main()
            Engine.Routine.Start(function()
                local succeeded, problem = xpcall(body, debug.traceback)
                if not succeeded then print(problem) end
                Engine.Application.Quit(succeeded and 0 or {})
            end)
        end)",
                                                    body, kScriptFailed));
}

void Game::SetHotUpdate(std::string_view body) const {
    Write("Scripts/Lua/bootstrap/HotUpdate.lua", fmt::format(R"(local HotUpdate = {{}}
        function startGame() Engine.SceneObject.Find("Root/Managers/LuaManager"):SendMessage("StartupGame") end
        function HotUpdate:onLoadedLuaScriptFailed(message)
            print("load failed: " .. message)
            Engine.Application.Quit({})
        end
        function HotUpdate:Main() {}
        end
        return HotUpdate)",
                                                             kLoadFailed, body));
}

// Files written after this reach the package only when it is packed again.
std::string Game::Pack() {
    options.game = folder / "game.zip";
    Nimcorax::WritePackage(folder / "project", options.game);
    return options.game;
}

// Each call packs the folder afresh, so replacements from an earlier call are lost. An absent
// value removes the entry, while an empty string keeps it with no content.
void Game::PackWith(std::string_view entry, std::optional<std::string> bytes) {
    const auto package = Engine::ZipReader::FromMemory(Engine::Files::Read(Pack()));
    if (!package.Find(entry)) throw Engine::Error("the package has no entry {}", entry);
    std::vector<Engine::ZipInput> files;
    for (const Engine::ZipEntry& kept : package.Entries()) {
        if (kept.name != entry) files.push_back({kept.name, package.Read(kept)});
    }
    if (bytes) files.push_back({std::string(entry), *bytes});
    Engine::Files::Write(options.game, Engine::WriteZip(files));
}

Nimcorax::Client& Game::Boot() {
    // The old client goes before the new one is built; assignment alone would have both alive at
    // once.
    client_.reset();
    client_ = std::make_unique<Nimcorax::Client>(options);
    return *client_;
}

int Game::Play() {
    RunUntil([] { return false; });
    // Taking the client out leaves none behind, so the next run boots a new one.
    const auto client = std::move(client_);
    EXPECT_TRUE(Engine::Application::Get().ExitCode()) << "the game ran out of frames before it quit";
    return client->Finish();
}

// The condition is tested before each frame, so one that already holds runs none. A client that
// has ended stays in place, and further calls return false until Boot or Play replaces it.
bool Game::RunUntil(const std::function<bool()>& condition) {
    if (!client_) Boot();
    while (!condition()) {
        if (!client_->IsRunning()) return false;
        client_->RunFrame();
    }
    return true;
}

std::vector<std::string> Game::Command(const std::vector<std::string>& arguments) const {
    // The frame limit, step and strictness in options are not passed on.
    std::vector<std::string> command{NimcoraxCommand(), "run",    options.game,
                                     "--headless",      "--data", options.dataFolder};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

ProcessResult Game::RunCommand(const std::vector<std::string>& arguments) const {
    return Process(Command(arguments)).Finish();
}

}  // namespace Testing
