/*
 * Gives a client one archive path to run from, whether it is handed a finished package or a
 * project folder. A project is packed in memory and then written to a temporary file with a unique
 * name, which the destructor deletes. A package given as a file is only checked, and stays where
 * it is.
 */
#include "app/client/package.h"

#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "app/pack/packer.h"
#include "platform/archive/zip_reader.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/files.h"
#include "platform/runtime/embedded_files.h"

namespace Nimcorax {

using namespace Engine;

void WritePackage(const std::string& projectFolder, const std::string& packageFile) {
    Files::Replace(packageFile, PackProject(projectFolder, BindingScripts()));
}

Package::Package(const std::string& packageOrProject) {
    if (Files::IsFolder(packageOrProject)) {
        PackIntoTemporaryFile(packageOrProject);
        return;
    }
    if (!Files::IsFile(packageOrProject)) throw Error("{}: there is no such package or project", packageOrProject);
    // A damaged archive is reported here, by name, rather than as the first resource that it lacks.
    ZipReader::FromFile(packageOrProject);
    path_ = std::filesystem::canonical(packageOrProject);
}

Package::~Package() {
    if (isTemporary_) unlink(path_.c_str());
}

void Package::PackIntoTemporaryFile(const std::string& projectFolder) {
    const std::string bytes = PackProject(projectFolder, BindingScripts());
    // mkstemp fills in the six X's in place, so path_ holds the real file name only after that
    // call.
    path_ = std::filesystem::absolute(std::filesystem::temp_directory_path()) / "nimcorax-package-XXXXXX";
    const int descriptor = mkstemp(path_.data());
    if (descriptor < 0) throw Error("cannot create {}: {}", path_, std::strerror(errno));
    close(descriptor);
    try {
        Files::Write(path_, bytes);
    } catch (const FileError&) {
        // When the constructor throws, the destructor does not run, so the temporary file has to
        // be removed here.
        unlink(path_.c_str());
        throw;
    }
    isTemporary_ = true;
}

}  // namespace Nimcorax
