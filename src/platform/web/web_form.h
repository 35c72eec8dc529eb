#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/object/shared.h"

namespace Engine {

/// The fields of a POST, in order. It travels as "multipart/form-data" once it has a byte field, else URL-encoded.
class WebForm : public Shared {
public:
    struct Encoded {
        std::string contentType;
        std::string body;
    };

    void AddField(std::string name, std::string text);
    /// The defaults are the field's name + ".dat" and "application/octet-stream".
    void AddBinaryData(std::string name, std::string bytes, std::optional<std::string> fileName = {},
                       std::optional<std::string> contentType = {});

    Encoded Encode() const;

private:
    struct Field {
        std::string name;
        std::string value;
        std::optional<std::string> fileName;  ///< Of a byte field.
        std::string contentType;
    };

    Encoded AsQuery() const;
    Encoded AsMultipart() const;

    std::vector<Field> fields_;
};

}  // namespace Engine
