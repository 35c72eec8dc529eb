// Writes the scripts' reference from the declarations of every class:
//   nimcorax-api-reference SOURCE_FOLDER REFERENCE_FOLDER
// The headers in SOURCE_FOLDER give the classes' descriptions. Pages of REFERENCE_FOLDER that are no longer written
// are removed.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "api_reference/reference.h"
#include "app/bindings.h"
#include "platform/binding/registry.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: nimcorax-api-reference SOURCE_FOLDER REFERENCE_FOLDER\n";
        return 2;
    }
    const std::filesystem::path sources = argv[1], folder = argv[2];
    Engine::Registry::Get().Include(Bindings::App);
    const ApiReference::Pages pages =
        ApiReference::WriteReference(ApiReference::Collect(ApiReference::ReadHeaderNotes(sources)));

    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!pages.contains(entry.path().filename().string())) std::filesystem::remove(entry.path());
    }
    for (const auto& [name, text] : pages) std::ofstream(folder / name, std::ios::binary) << text;
    std::cout << "wrote " << pages.size() << " files to " << folder.string() << "\n";
    return 0;
}
