#pragma once

#include <string_view>
#include <system_error>

#include "platform/diagnostics/error.h"

namespace Engine {

/// A socket operation that the system refused.
class SocketError : public Error {
public:
    SocketError(std::string_view operation, int code)
        : Error("{}: {}", operation, std::generic_category().message(code)), code_(code) {}

    /// The system's error number.
    int Code() const { return code_; }

private:
    int code_;
};

}  // namespace Engine
