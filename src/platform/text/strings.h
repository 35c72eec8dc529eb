#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on UTF-8 text. None depends on the user's locale.
namespace Engine::Strings {

/// White space as Unicode has it: U+00A0 and U+3000 count.
bool IsWhiteSpace(char32_t character);
/// The result is a view into `text`.
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);

/// The pieces between separators. Empty pieces are kept, so the empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
/// The lines without their ends (LF, CR LF or CR). A final line end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Replaces every occurrence, from left to right. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);
/// Maps letters of every alphabet, one to one. Malformed bytes stay as they are, so these are safe on file names.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Engine::Strings
