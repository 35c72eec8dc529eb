/*
 * Keeps a uniquely named folder for the length of a scope, and writes and reads files under it in
 * binary, so that bytes come back unchanged.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "nimcorax-test-XXXXXX") {
    // mkdtemp replaces the X's within path_ itself, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Errors go into a variable because a destructor must not throw.
    fs::remove_all(path_, ignored);
}

std::string TempFolder::operator/(std::string_view relative) const {
    return path_ + "/" + std::string(relative);
}

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
    const fs::path file = *this / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempFolder::Read(std::string_view relative) const {
    std::ostringstream bytes;
    bytes << std::ifstream(*this / relative, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace Testing
