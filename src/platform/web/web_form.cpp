/*
 * Collects form fields and encodes them as the body of a POST together with its content type. Both
 * kinds of field land in one list, and the presence of a file name is what tells a byte field from
 * a text field. Encode picks the format from that and leaves the fields untouched, so it can be
 * called again.
 */
#include "platform/web/web_form.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/text/strings.h"
#include "platform/web/url.h"

namespace Engine {

namespace {

// As browsers do it: neither a quote nor a line end may end the header early.
std::string ForHeader(std::string_view text) {
    return Strings::Replace(Strings::Replace(Strings::Replace(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

}  // namespace

void WebForm::AddField(std::string name, std::string text) {
    fields_.push_back({std::move(name), std::move(text), std::nullopt, "text/plain; charset=utf-8"});
}

void WebForm::AddBinaryData(std::string name, std::string bytes, std::optional<std::string> fileName,
                            std::optional<std::string> contentType) {
    // Must come before the next statement, which moves the name away.
    if (!fileName) fileName = name + ".dat";
    fields_.push_back(
        {std::move(name), std::move(bytes), std::move(fileName), contentType.value_or("application/octet-stream")});
}

WebForm::Encoded WebForm::Encode() const {
    // One byte field is enough to send the text fields as multipart too.
    const bool hasBytes = std::ranges::any_of(fields_, [](const Field& field) { return field.fileName.has_value(); });
    return hasBytes ? AsMultipart() : AsQuery();
}

WebForm::Encoded WebForm::AsQuery() const {
    std::string body;
    for (const Field& field : fields_) {
        // Even a field with an empty name and value adds "=", so the body is empty only before the
        // first field.
        if (!body.empty()) body += '&';
        body += Url::EscapeValue(field.name) + '=' + Url::EscapeValue(field.value);
    }
    return {"application/x-www-form-urlencoded", std::move(body)};
}

WebForm::Encoded WebForm::AsMultipart() const {
    std::string boundary;
    const auto holdsBoundary = [&](const Field& field) { return field.value.find(boundary) != std::string::npos; };
    unsigned attempt = 0;
    // The boundary must not occur in a value, or the receiver would end that part early. The
    // number goes up until none holds it: first 00000000, then 00000001.
    do {
        boundary = fmt::format("nimcorax-form-boundary-{:08x}", attempt++);
    } while (std::ranges::any_of(fields_, holdsBoundary));

    std::string body;
    for (const Field& field : fields_) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, ForHeader(field.name));
        if (field.fileName) body += fmt::format("; filename=\"{}\"", ForHeader(*field.fileName));
        body += fmt::format("\r\nContent-Type: {}\r\n\r\n", ForHeader(field.contentType));
        body += field.value;
        body += "\r\n";
    }
    // The two dashes after the boundary mark the end of the whole form.
    body += fmt::format("--{}--\r\n", boundary);
    return {"multipart/form-data; boundary=" + boundary, std::move(body)};
}

}  // namespace Engine
