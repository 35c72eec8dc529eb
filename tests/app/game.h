#pragma once

#include <gmock/gmock.h>

#include "app/client/client.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace Testing {

/// A project in a temporary folder, and the means to run it: in this process or through the real command.
/// It starts as the smallest game: "HotUpdate.lua" asks for the game at once, and "Main.lua" does nothing.
///
///     Game game;
///     game.SetMain("print(Engine.Time.frameCount)");
///     EXPECT_EQ(game.Play(), 0) << game.Log();
class Game {
public:
    Game();
    ~Game();

    /// Writes a file of the project.
    void Write(std::string_view path, std::string_view bytes) const;
    /// `body` runs as a routine from the game's Main, and the client quits when it returns. If it raises an error,
    /// the client quits with `kScriptFailed`.
    void SetMain(std::string_view body) const;
    /// `body` is the hot-update table's Main; it can call startGame(). A failure to load the game is printed after
    /// "load failed: ", and the client quits with `kLoadFailed`.
    void SetHotUpdate(std::string_view body) const;

    /// Packs the project; from then on the package is what runs. Returns its path.
    std::string Pack();
    /// Packs, and replaces one entry of the package, or removes it.
    void PackWith(std::string_view entry, std::optional<std::string> bytes);

    /// Builds a client in this process, in place of any earlier one. No frame has run yet.
    Nimcorax::Client& Boot();
    /// Runs the client, built now if need be, until it quits; tears it down and gives its exit status.
    int Play();
    /// Runs frames until `condition` holds; false if the client ends first.
    bool RunUntil(const std::function<bool()>& condition);

    /// `nimcorax run` of this game, headless and on its data folder, followed by `arguments`.
    std::vector<std::string> Command(const std::vector<std::string>& arguments = {}) const;
    ProcessResult RunCommand(const std::vector<std::string>& arguments = {}) const;

    /// The general log file, which holds what the scripts printed and their errors.
    std::string Log() const { return folder.Read("data/nimcorax.log"); }

    static constexpr int kScriptFailed = 70;
    static constexpr int kLoadFailed = 71;

    /// Holds "project" and "data".
    TempFolder folder;
    /// For clients in this process: headless and strict, in steps of 1/60 s, for a minute of game time at most.
    Nimcorax::ClientOptions options;

private:
    std::unique_ptr<Nimcorax::Client> client_;
};

}  // namespace Testing
