#pragma once

#include <string>
#include <vector>

namespace Engine {

struct ZipInput {
    std::string name;
    std::string bytes;
    bool compress = true;
};

/// The bytes of a zip with these entries, in this order. The same input gives the same bytes at any time and in any
/// time zone. A repeated name is an error.
std::string WriteZip(const std::vector<ZipInput>& entries);

}  // namespace Engine
