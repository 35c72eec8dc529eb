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

    /// "http://127.0.0.1:PORT".
    const std::string& Url() const { return url_; }
    /// `path` starts with "/".
    void Serve(const std::string& path, std::string_view bytes) const { folder_.Write("site" + path, bytes); }

private:
    TempFolder folder_;
    std::string url_;
    std::optional<Process> process_;
};

}  // namespace Testing
