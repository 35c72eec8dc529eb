/*
 * Splits a version text at its dots into three integers for ordering, and keeps the text itself
 * for equality.
 */
#include "content/versions/base_version_data.h"

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Framework::HotUpdate {

void BaseVersionData::SetVersion(std::optional<std::string> version) {
    std::array<int, 3> numbers{};
    if (version) {
        const auto parts = Engine::Strings::Split(*version, '.');
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const auto number = i < parts.size() ? Engine::Numbers::TryParse<int>(parts[i]) : std::nullopt;
            if (!number) throw Engine::FormatError("\"{}\" is not a version of the form 1.2.3", *version);
            numbers[i] = *number;
        }
    }
    version_ = std::move(version);
    numbers_ = numbers;
}

}  // namespace Framework::HotUpdate
