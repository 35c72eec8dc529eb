#pragma once

#include "platform/object/object.h"

namespace Engine {

/// The content of a file whose ending has no decoder.
class TextAsset final : public Object {
public:
    explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes_; }
    /// The bytes without a byte-order mark.
    std::string_view Text() const {
        return std::string_view(bytes_).substr(bytes_.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    }

private:
    std::string bytes_;
};

}  // namespace Engine
