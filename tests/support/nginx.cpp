#include "support/nginx.h"

#include <fmt/core.h>

#include "platform/runtime/local.h"
#include "platform/web/http.h"
#include "support/http_server.h"

namespace Testing {

namespace {

/// A self-signed certificate for 127.0.0.1 and its key, in `folder`: "front.crt" and "front.key".
void MakeCertificate(const TempFolder& folder) {
    const auto result =
        Process({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                 "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                 folder / "front.key", "-out", folder / "front.crt"})
            .Finish();
    if (result.status != 0) throw std::runtime_error("openssl cannot make a certificate: " + result.output);
}

}  // namespace

Nginx::Nginx() : Nginx(std::nullopt) {}

Nginx Nginx::HttpsFrontOf(const std::string& upstream) {
    return Nginx(Front{upstream});
}

Nginx::Nginx(const std::optional<Front>& front) : isFront_(front.has_value()) {
    // nginx cannot pick a port itself. The one that refuses is bound but never listens, and nginx can share it: so
    // the port is its own from the moment it is chosen.
    const HttpServer portHolder;
    const std::string plainUrl = portHolder.RefusingUrl();
    const std::string address = plainUrl.substr(plainUrl.rfind('/') + 1);
    std::string server = fmt::format("server {{ listen {}; root site; }}", address);
    url_ = plainUrl;
    if (front) {
        MakeCertificate(folder_);
        // Redirects go on as the upstream wrote them, and bodies as they come, so that the client meets the upstream.
        server = fmt::format(
            "server {{ listen {} ssl; ssl_certificate front.crt; ssl_certificate_key front.key; "
            "location / {{ proxy_pass {}; proxy_redirect off; proxy_buffering off; }} }}",
            address, front->upstream);
        url_ = "https://" + address;
        Engine::Local<Engine::HttpTrust>().authorityFile = folder_ / "front.crt";
    }
    const std::string configuration = folder_.Write("nginx.conf", fmt::format(R"(
        daemon off;
        master_process off;
        pid nginx.pid;
        error_log stderr notice;
        events {{}}
        http {{
            access_log off;
            error_log stderr warn;
            client_body_temp_path spool;
            proxy_temp_path spool;
            fastcgi_temp_path spool;
            uwsgi_temp_path spool;
            scgi_temp_path spool;
            {}
        }})",
                                                                              server));
    process_.emplace(
        std::vector<std::string>{"/usr/sbin/nginx", "-e", "stderr", "-p", folder_.Path(), "-c", configuration});
    // Logged once the sockets listen.
    process_->WaitForOutput("getrlimit");
}

Nginx::~Nginx() {
    if (isFront_) Engine::Local<Engine::HttpTrust>().authorityFile.clear();
}

}  // namespace Testing
