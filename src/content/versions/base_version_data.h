#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/object/shared.h"

namespace Framework::HotUpdate {

/// A version of the form major.minor.revision.
class BaseVersionData : public Engine::Shared {
public:
    BaseVersionData() = default;
    explicit BaseVersionData(std::string version) { SetVersion(std::move(version)); }

    /// None after `Clear`.
    const std::optional<std::string>& Version() const { return version_; }
    /// Parts after the third are ignored. Anything but three integers is an error that changes nothing.
    void SetVersion(std::optional<std::string> version);
    void Clear() { SetVersion(std::nullopt); }
    /// The version, or the empty text for none.
    std::string Text() const { return version_.value_or(""); }

    int Major() const { return numbers_[0]; }
    int Minor() const { return numbers_[1]; }
    int Revision() const { return numbers_[2]; }

    bool IsOlderThan(const BaseVersionData& other) const { return numbers_ < other.numbers_; }
    bool Equals(const BaseVersionData& other) const { return version_ == other.version_; }

private:
    std::optional<std::string> version_ = "0.0.0";
    std::array<int, 3> numbers_{};
};

}  // namespace Framework::HotUpdate
