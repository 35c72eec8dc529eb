/*
 * Gives download errors their names and sorts exceptions into the reasons that a failed task
 * reports. The order of the tests decides when several would fit: a full disk first, then the HTTP
 * status, then the way in which the request failed.
 */
#include "content/download/download_task.h"

#include "platform/files/file_error.h"
#include "platform/web/http.h"

namespace Framework::Download {

namespace {

constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

}  // namespace

std::string_view NameOf(DownloadError error) {
    switch (error) {
        case DownloadError::NetworkDisconnect: return "NetworkDisconnect";
        case DownloadError::NotFound: return "NotFound";
        case DownloadError::ServerMaintenance: return "ServerMaintenance";
        case DownloadError::DiskFull: return "DiskFull";
        case DownloadError::Timeout: return "Timeout";
        case DownloadError::Unknown: return "Unknown";
        // `None` ends up here, as would a number outside the enumeration.
        default: return "0";
    }
}

DownloadError ClassifyFailure(const std::exception& error) {
    using Engine::HttpFailure;
    if (Engine::IsDiskFull(error)) return DownloadError::DiskFull;
    const auto* http = dynamic_cast<const Engine::HttpError*>(&error);
    // An error from elsewhere, such as a file that can't be opened, has no HTTP details to go by.
    if (!http) return DownloadError::Unknown;
    if (http->Status() == kNotFound) return DownloadError::NotFound;
    if (http->Status() == kForbidden) return DownloadError::ServerMaintenance;
    switch (http->Failure()) {
        // An unreachable server is thus reported just like status 403.
        case HttpFailure::Unreachable: return DownloadError::ServerMaintenance;
        case HttpFailure::Timeout:
        case HttpFailure::BrokenResponse: return DownloadError::Timeout;
        case HttpFailure::WrongLength: return DownloadError::NetworkDisconnect;
        default: return DownloadError::Unknown;
    }
}

}  // namespace Framework::Download
