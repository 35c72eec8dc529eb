/*
 * Routes log uploads to the HTTP connection, script prints and warnings to the logger, and the
 * device's socket disposal to the socket manager. The connection and the socket manager are looked
 * up when a callback runs, so neither has to exist when the layers are wired.
 */
#include "app/client/wiring.h"

#include "content/http/http_connection.h"
#include "core/device/game_device.h"
#include "core/logging/clogger.h"
#include "net/connections/socket_mgr.h"
#include "platform/runtime/local.h"
#include "platform/script/script_environment.h"
#include "platform/web/web_form.h"

namespace Nimcorax {

using namespace Framework;

namespace {

void UploadLog(const LogUpload& upload) {
    if (!HttpConnnection::Exists()) throw Engine::Error("a log cannot be uploaded before the client has started");
    Engine::WebForm form;
    form.AddField(upload.field, upload.content);
    HttpConnnection::Instance()->RequestWithForm(upload.url, &form, nullptr, upload.timeoutSeconds);
}

}  // namespace

void ConnectLayers() {
    CLogger::SetUploader(UploadLog);
    Engine::Local<Engine::ScriptOutput>() = {
        .print = [](std::string_view text) { CLogger::TryForceLog(text, "#ffffff"); },
        .warn = CLogger::LogWarn,
    };
    GameDevice::SetSocketDisposal([] {
        // Disposal does nothing when there is no socket manager at that moment.
        if (SocketMgr::Exists()) SocketMgr::Instance()->Dispose();
    });
}

}  // namespace Nimcorax
