/*
 * Registers the form and request classes for scripts, with small adapters where a C++ signature
 * does not suit a script.
 */
#include "platform/web/bindings.h"

#include "platform/binding/registry.h"
#include "platform/web/web_form.h"
#include "platform/web/web_request.h"

namespace Engine {

void BindWeb(Registry& registry) {
    // "AddField" is registered twice, for text and for a number; the second turns its number into
    // text and hands it to the first's method.
    registry.Class<WebForm>("Engine.WebForm", kScripts)
        .Constructor()
        .Method("AddField", &WebForm::AddField)
        .Method("AddField", [](WebForm& form, std::string name,
                               const double number) { form.AddField(std::move(name), ToValue(number).ToText()); })
        .Method("AddBinaryData", &WebForm::AddBinaryData);

    registry.Class<WebRequest, AsyncOperation>("Engine.WebRequest", kScripts)
        .ReadOnly("url", &WebRequest::Url)
        .ReadOnly("responseCode", &WebRequest::StatusCode)
        .ReadOnly("error",
                  [](WebRequest& request) {
                      // An empty error text becomes no value at all, so scripts can test for its
                      // absence.
                      return request.ErrorText().empty() ? std::nullopt : std::optional(request.ErrorText());
                  })
        .ReadOnly("text", &WebRequest::Text)
        .ReadOnly("bytes", &WebRequest::Bytes);
}

}  // namespace Engine
