#pragma once

#include <string>
#include <string_view>

namespace Engine::Url {

/// Percent-encodes all but letters, digits and "-._~": for a name or value in a query or form.
std::string EscapeValue(std::string_view text);
/// The same, but keeps "/": for a file's path.
std::string EscapePath(std::string_view path);
/// Encodes only what no address may hold: blanks, control characters and bytes beyond ASCII.
std::string EscapeIllegal(std::string_view url);

}  // namespace Engine::Url
