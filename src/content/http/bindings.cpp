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
        .Method("RequestWithForm", &HttpConnnection::RequestWithForm);

    registry.Class<HttpConnection, Component>("Velk.HttpConnection")
        .With(Velk::kSceneSingletonMembers)
        .Method("RequestWithForm", &HttpConnection::RequestWithForm)
        .Method("Upload", &HttpConnection::Upload)
        .Method("Upload", &HttpConnection::UploadContent)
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
