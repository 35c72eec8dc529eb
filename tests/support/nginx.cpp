#include "support/nginx.h"

#include <fmt/core.h>

#include "support/http_server.h"

namespace Testing {

Nginx::Nginx() {
    // nginx cannot pick a port itself. The one that refuses is bound but never listens, and nginx can share it: so
    // the port is its own from the moment it is chosen.
    const HttpServer portHolder;
    url_ = portHolder.RefusingUrl();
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
            server {{ listen {}; root site; }}
        }})",
                                                                              url_.substr(url_.rfind('/') + 1)));
    process_.emplace(
        std::vector<std::string>{"/usr/sbin/nginx", "-e", "stderr", "-p", folder_.Path(), "-c", configuration});
    // Logged once the sockets listen.
    process_->WaitForOutput("getrlimit");
}

}  // namespace Testing
