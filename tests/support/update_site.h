#pragma once

#include <map>
#include <string>
#include <vector>

namespace Testing {

class HttpServer;

/// A version of a game's content, as an update server offers it for the app code "game".
struct Release {
    struct File {
        std::string path;
        std::string bytes;
        int ver = 0;
    };

    std::string version;
    std::vector<File> files;

    /// The web server's files by their paths: the manifests under "/manifest/game/", and the content under both
    /// "/files/" and, with `backup`, "/backup/".
    std::map<std::string, std::string> Site(const std::string& siteUrl, bool backup = false) const;
    void PublishOn(HttpServer& server) const;
};

/// The same bytes for the same arguments; they do not compress.
std::string NoiseBytes(std::size_t size, unsigned seed = 1);

/// A hot-update script that updates from the server at the environment's UPDATE_SERVER, prints "<N>" the first time
/// that event N comes, and then starts the game. It quits with the event's number at a failure.
extern const char* const kUpdatingBootstrap;

}  // namespace Testing
