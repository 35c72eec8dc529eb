#pragma once

#include <optional>
#include <string>

#include "support/process.h"
#include "support/temp_folder.h"

namespace Testing {

/// The system's nginx, serving a folder of its own on a loopback port for as long as this object lives.
class Nginx {
public:
    Nginx();

    /// The same nginx as an https server in front of `upstream`, "http://127.0.0.1:PORT", whose replies, redirects
    /// among them, it passes on as they come. Its certificate is made for 127.0.0.1 and trusted by the client's
    /// `Engine::HttpTrust` for as long as this object lives.
    static Nginx HttpsFrontOf(const std::string& upstream);
    Nginx(Nginx&&) = delete;
    ~Nginx();

    /// "http://127.0.0.1:PORT", or "https://…" for a front.
    const std::string& Url() const { return url_; }
    /// `path` starts with "/".
    void Serve(const std::string& path, std::string_view bytes) const { folder_.Write("site" + path, bytes); }

private:
    struct Front {
        std::string upstream;
    };
    explicit Nginx(const std::optional<Front>& front);

    TempFolder folder_;
    std::string url_;
    bool isFront_ = false;
    std::optional<Process> process_;
};

}  // namespace Testing
