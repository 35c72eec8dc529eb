#pragma once

#include <string>
#include <vector>

#include "platform/fonts/text_settings.h"

namespace Velk {

/// Cuts a rich text into pages that each fit the box of `settings`, breaking lines before Latin words. Each line
/// reopens the tags open at its start and closes those still open at its end, so it is well-formed markup and a link or
/// a style never runs across a page break; a tag that takes room stays where it is.
std::vector<std::string> SplitIntoPages(std::string content, Engine::TextSettings settings);

}  // namespace Velk
