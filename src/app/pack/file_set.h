#pragma once

#include <map>
#include <string>

namespace Nimcorax {

/// The entries of an archive in the making.
class FileSet {
public:
    /// `origin` is what errors call the entry. Two of one name are an error.
    void Add(const std::string& name, std::string bytes, const std::string& origin);
    /// Adds the entry unless there is one of that name.
    void AddDefault(const std::string& name, std::string_view bytes);

    /// In order of their names.
    std::string ToZip(bool compress) const;

private:
    struct Entry {
        std::string bytes, origin;
    };

    std::map<std::string, Entry> entries_;
};

}  // namespace Nimcorax
