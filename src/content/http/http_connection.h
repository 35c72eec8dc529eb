#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/singletons/scene_singleton.h"
#include "core/singletons/singleton_component.h"
#include "platform/binding/callback.h"
#include "platform/web/http.h"

namespace Engine {
class WebForm;
class WebRequest;
}  // namespace Engine

namespace Framework {

/// What a script's request may hold, as an `Engine::Local`. Set it before the request starts.
struct HttpLimits {
    /// A longer response fails the request as a broken reply; so does an upload's.
    std::int64_t maxResponseBytes = Engine::Local<Engine::WebLimits>().maxBodyBytes;
};

/// Success with the response's text, or failure with the error's.
using HttpConnCallback = Engine::Callback<bool, const std::string&>;

/// Small requests for the scripts and the logger. It sits on the start-up object.
class HttpConnnection : public SingletonComponent<HttpConnnection> {
public:
    /// A POST of `form`, or a GET when that is null. After `timeout` seconds of game time it fails with "timeout";
    /// sooner, as every web request does, when the server is silent or trickles.
    void RequestWithForm(std::string url, const Engine::WebForm* form, HttpConnCallback callback, float timeout);
};

}  // namespace Framework

namespace Velk {

class HTTPDownLoad;

/// Success or failure, the error's text after a failure, and the request, which is usable during the call only.
using HttpConnCallback = Engine::Callback<bool, const std::optional<std::string>&, Engine::WebRequest&>;

/// The game layer's requests, uploads and single-file download.
class HttpConnection : public Singleton<HttpConnection> {
public:
    using OnDownloaded = Engine::Callback<float, int, const std::optional<std::string>&>;

    /// As `Framework.HttpConnnection.RequestWithForm`: a POST of `form`, or a GET when that is null. After `timeout`
    /// seconds of game time it fails with "timeout"; sooner, as every web request does, when the server is silent or
    /// trickles.
    void RequestWithForm(std::string url, const Engine::WebForm* form, HttpConnCallback callback, float timeout);

    /// A POST with the header "upload: 1". The time-out is in seconds of real time; 0 for none.
    void Upload(std::string url, const Engine::WebForm& form, int timeout, Framework::HttpConnCallback callback);
    /// The same with the fields "file", "key" and "token".
    void UploadContent(std::string url, std::string content, std::string key, std::string token, int timeout,
                       Framework::HttpConnCallback callback);

    /// The callback gets the progress, status and error of the download. While another is running, it gets a failure
    /// at once and the result is null.
    std::shared_ptr<HTTPDownLoad> DownLoadFile(std::string url, std::string savePath, OnDownloaded callback);

private:
    Engine::Routine WatchDownload(OnDownloaded callback);

    std::shared_ptr<HTTPDownLoad> download_;
    Engine::RoutineId watcher_{};
};

}  // namespace Velk
