#include "content/http/bindings.h"

#include "content/http/http_connection.h"
#include "content/http/http_download.h"
#include "platform/binding/registry.h"
#include "platform/web/web_form.h"
#include "platform/web/web_request.h"

namespace Framework {

using namespace Engine;
using Velk::HttpConnection;
using Velk::HTTPDownLoad;

void BindHttpHelpers(Registry& registry) {
    registry.Class<HttpConnnection, Component>("Framework.HttpConnnection")
        .With(kSingletonMembers)
        /// Calls `callback(ok: boolean, text: string)` once, with the reply's text, or the error's ("timeout").
        .Method("RequestWithForm", &HttpConnnection::RequestWithForm);

    registry.Class<HttpConnection, Component>("Velk.HttpConnection")
        .With(Velk::kSceneSingletonMembers)
        /// Calls `callback(ok: boolean, text: string?, request: Engine.WebRequest)` once, with the reply's text or
        /// the error's ("timeout").
        .Method("RequestWithForm", &HttpConnection::RequestWithForm)
        /// Calls `callback(ok: boolean, text: string?, request: Engine.WebRequest)` once, as `RequestWithForm` does.
        .Method("Upload", &HttpConnection::Upload)
        .Method("Upload", &HttpConnection::UploadContent)
        /// Calls `callback(progress: number, status: integer, error: string?)` as the download goes on and when it
        /// ends.
        .Method("DownLoadFile", &HttpConnection::DownLoadFile);

    registry.Class<HTTPDownLoad>("Velk.HTTPDownLoad", kScripts)
        .Constructor<std::string, std::string, int>()
        .Method("DownLoad", &HTTPDownLoad::DownLoad)
        .Method("GetDownLoadFileSize", &HTTPDownLoad::GetDownLoadFileSize)
        .Method("Close", &HTTPDownLoad::Close)
        .ReadOnly("Status", &HTTPDownLoad::Status)
        .ReadOnly("Progress", &HTTPDownLoad::Progress)
        .ReadOnly("TotalLength", &HTTPDownLoad::TotalLength)
        .Property("Error", &HTTPDownLoad::Error, &HTTPDownLoad::SetError, kScripts);
}

}  // namespace Framework
