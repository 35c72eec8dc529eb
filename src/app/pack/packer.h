#pragma once

#include <span>
#include <string>

#include "platform/runtime/embedded_files.h"

namespace Nimcorax {

/// The bytes of a project's package (docs/content-formats.md); the same project gives the same bytes. An error names
/// the file and the field. Content is checked by loading it in a client of the packer's own, so none may be running.
std::string PackProject(const std::string& projectFolder, std::span<const Engine::EmbeddedFile> bindingScripts);

}  // namespace Nimcorax
