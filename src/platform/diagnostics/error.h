#pragma once

#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace Engine {

/// The base of the client's errors. One that reaches a script becomes a Lua error with the same text.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// An error that a script raised.
class ScriptError : public Error {
public:
    ScriptError(const std::string& message, std::string stack) : Error(message), stack_(std::move(stack)) {}

    const std::string& Stack() const { return stack_; }

private:
    std::string stack_;
};

/// The Lua stack of a script's error; empty for any other.
inline std::string StackOf(const std::exception& error) {
    const auto* scriptError = dynamic_cast<const ScriptError*>(&error);
    return scriptError ? scriptError->Stack() : std::string();
}

}  // namespace Engine
