/*
 * Drives the HTTP client against local servers and checks what is delivered, which failure is
 * reported and what the servers received. The lower tests call HttpSession through Perform and
 * FailureOf, which block until the exchange ends; the upper ones send a WebRequest and run the
 * client until it is done. HttpServer answers with described replies, while PacedHttpServer sends
 * bytes as a handler writes them, for malformed, endless or slow replies. Several tests also
 * compare thread time or count requests, since a right result alone would not show the cost or a
 * forbidden request.
 */
#include <gmock/gmock.h>

#include "platform/archive/gzip.h"
#include "platform/runtime/local.h"
#include "platform/web/http_session.h"
#include "platform/web/web_form.h"
#include "platform/web/web_request.h"
#include "support/client_test.h"
#include "support/http_server.h"
#include "support/nginx.h"
#include "support/paced_http_server.h"
#include "support/thread_time.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Testing::Reply;

// The members are destroyed in reverse order, so the session is gone before the server that it
// talks to.
class WebTest : public Testing::ClientTest {
protected:
    // The body is cleared because onBody appends piece by piece. The head is not: if no head
    // arrives, it still holds the one from the request before.
    void Perform(HttpRequest request, std::stop_token stop = {}) {
        body.clear();
        session.Perform(std::move(request),
                        {.onHead = [&](const HttpResponseHead& received) { head = received; },
                         .onBody = [&](std::string_view piece) { body += piece; }},
                        std::move(stop));
    }

    // Gives nullopt for an exchange that succeeds. Only HttpError is turned into a value; another
    // exception passes through and fails the test.
    std::optional<HttpFailure> FailureOf(HttpRequest request, std::stop_token stop = {}) {
        try {
            Perform(std::move(request), std::move(stop));
            return std::nullopt;
        } catch (const HttpError& error) {
            return error.Failure();
        }
    }

    // Runs the client until the request is done, failed or not, and hands the request back so that
    // a check can follow in the same expression.
    std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
        RunUntil([&] { return request->IsDone(); });
        return request;
    }

    Testing::HttpServer server;
    HttpSession session;
    HttpResponseHead head;
    std::string body;
};

TEST_F(WebTest, ASessionFollowsRedirectsWithRangesOnOneConnectionAndDecodesNothing) {
    server.Serve("/a file", "0123456789");
    // The redirect has a body of its own, which must not turn up in front of the body it leads to.
    server.Serve("/moved", Reply{.body = "gone", .status = 302, .headers = {"Location: /a%20file"}});
    const std::string packed = Gzip("text");
    // A length given again, alike, is still one length.
    server.Serve("/packed",
                 Reply{.body = packed,
                       .headers = {"Content-Encoding: gzip", fmt::format("Content-Length: {0}, {0}", packed.size())}});

    Perform({.url = server.Url("/a file"), .method = HttpMethod::Head});
    EXPECT_EQ(head.contentLength, 10);
    // The range has to be sent again to the new address. Bytes 4 to 10 of a ten-byte body end at
    // its last byte, which leaves the six from 4 to 9.
    Perform({.url = server.Url("/moved"), .headers = {"Range: bytes=4-10"}});
    EXPECT_EQ(std::tuple(head.status, head.rangeStart, body), std::tuple(206, 4, "456789"));
    Perform({.url = server.Url("/packed")});
    // The bytes arrive as packed, although the head names gzip as their encoding.
    EXPECT_EQ(body, packed);
    // A redirect that names no address is the reply itself.
    server.Serve("/nowhere", Reply{.body = "here", .status = 302, .headers = {"Location: "}});
    Perform({.url = server.Url("/nowhere")});
    EXPECT_EQ(std::tuple(head.status, body), std::tuple(302, "here"));
    // The latest request still came over the first connection, so the redirects and the replies
    // before it left that connection fit for use.
    EXPECT_EQ(server.Requests().back().connection, 1);
    // The lines that end a redirect's body are none of the next head's.
    Testing::PacedHttpServer paced;
    // The zero chunk ends the body, and the Location after it is a trailer. If it were taken for
    // part of the next head, the session would go to a scheme that it refuses.
    paced.Serve("/trailed", [](Testing::PacedHttpServer::Connection& connection) {
        connection.Send(
            "HTTP/1.1 302 Found\r\nLocation: /moved\r\nTransfer-Encoding: chunked\r\n\r\n"
            "0\r\nLocation: unknown://host/\r\n\r\n");
    });
    paced.Serve("/moved", [](Testing::PacedHttpServer::Connection& connection) {
        connection.Send("HTTP/1.1 302 Found\r\nLocation: /here\r\nContent-Length: 0\r\n\r\n");
    });
    paced.Serve("/here", Testing::PacedHttpServer::Whole("here"));
    Perform({.url = paced.Url("/trailed")});
    EXPECT_EQ(body, "here");
    paced.Serve("/trailed-nowhere", [](Testing::PacedHttpServer::Connection& connection) {
        connection.Send(
            "HTTP/1.1 302 Found\r\nLocation: \r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX-Trailer: t\r\n\r\n");
    });
    Perform({.url = paced.Url("/trailed-nowhere")});
    // A trailer must neither replace the delivered head nor add to the body, here where the
    // redirect is itself the final reply.
    EXPECT_EQ(std::tuple(head.status, body), std::tuple(302, ""));
    // libcurl takes as space only what ASCII does: a name of another space is an address, which it follows.
    paced.Serve("/named-in-space", [](Testing::PacedHttpServer::Connection& connection) {
        connection.Send("HTTP/1.1 302 Found\r\nLocation: \xc2\xa0\r\nContent-Length: 0\r\n\r\n");
    });
    // The two bytes of the name are percent-encoded when they are asked for as a path.
    paced.Serve("/%c2%a0", Testing::PacedHttpServer::Whole("spaced"));
    Perform({.url = paced.Url("/named-in-space")});
    EXPECT_EQ(std::tuple(head.status, body), std::tuple(200, "spaced"));
}

TEST_F(WebTest, FailuresAreToldApartAndErrorBodiesAreWithheld) {
    // The head promises ten bytes and the connection ends before the first, which is a wrong
    // length and not a broken head.
    server.Serve("/cut", Reply{.body = "0123456789", .cutAfter = 0});
    server.Serve("/silent", Reply{.held = true});
    // Here the head arrives and the body never does, so the stall timeout has to end it; for the
    // silent reply above, the overall timeout does.
    server.Serve("/stalls", Reply{.body = "0123456789", .holdAfter = 0});
    server.Serve("/to-file", Reply{.status = 302, .headers = {"Location: file:///etc/passwd"}});
    server.Serve("/to-unknown", Reply{.status = 302, .headers = {"Location: unknown://host/"}});
    server.Serve("/long-line", Reply{.body = "0123456789", .headers = {"X-Padding: " + std::string(200'000, 'p')}});
    // The server declares the true length of 10 as well, so the head carries two lengths that
    // disagree.
    server.Serve("/two-lengths", Reply{.body = "0123456789", .headers = {"Content-Length: 5"}});
    server.Serve("/length-list", Reply{.body = "0123456789", .headers = {"Content-Length: 10, 5"}});
    server.Serve(
        "/length-past-any",
        Reply{.body = "0123456789", .headers = {"Content-Length: 99999999999999999999"}, .declaresLength = false});
    // libcurl would walk the whole head for each of them.
    server.Serve("/many-lengths", Reply{.body = "0123456789",
                                        .headers = std::vector<std::string>(9, "Content-Length: 10"),
                                        .declaresLength = false});
    server.Serve("/good", "good");
    // The contradiction is in the redirect's own head. Following it would reach a good reply and
    // hide the fault.
    server.Serve("/moved-two-lengths",
                 Reply{.body = "gone", .status = 302, .headers = {"Location: /good", "Content-Length: 0"}});
    const std::pair<HttpRequest, HttpFailure> cases[] = {
        {{.url = server.Url("/missing")}, HttpFailure::Status},
        {{.url = server.RefusingUrl()}, HttpFailure::Unreachable},
        {{.url = server.Url("/cut")}, HttpFailure::WrongLength},
        {{.url = server.Url("/silent"), .timeout = 30ms}, HttpFailure::Timeout},
        {{.url = server.Url("/stalls"), .stallTimeout = 30ms}, HttpFailure::Timeout},
        {{.url = "file:///etc/passwd"}, HttpFailure::Other},
        {{.url = server.Url("/to-file")}, HttpFailure::Other},
        {{.url = server.Url("/to-unknown")}, HttpFailure::Other},
        {{.url = server.Url("/long-line")}, HttpFailure::BrokenResponse},
        {{.url = server.Url("/two-lengths")}, HttpFailure::BrokenResponse},
        {{.url = server.Url("/length-list"), .method = HttpMethod::Head}, HttpFailure::BrokenResponse},
        {{.url = server.Url("/moved-two-lengths")}, HttpFailure::BrokenResponse},
        {{.url = server.Url("/length-past-any")}, HttpFailure::BrokenResponse},
        {{.url = server.Url("/many-lengths")}, HttpFailure::BrokenResponse},
    };
    for (const auto& [request, failure] : cases) {
        EXPECT_EQ(FailureOf(request), failure) << request.url;
        // Perform emptied the body beforehand, so text here would have been delivered from a
        // failed reply, such as the page of the 404.
        EXPECT_EQ(body, "") << request.url;
    }
}

// libcurl alone would take the lines so far for the whole head: a length cut short, and no body.
TEST_F(WebTest, AReplyThatEndsInsideItsHeadIsBroken) {
    Testing::PacedHttpServer paced;
    paced.Serve("/cut", [](Testing::PacedHttpServer::Connection& connection) {
        // The length might have gone on, as 30 or 300, so the 3 must not be believed.
        connection.Send("HTTP/1.1 200 OK\r\nContent-Length: 3");
    });
    for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Head}) {
        // Perform leaves the old head in place, so it is reset for the status check to mean
        // something.
        head = {};
        EXPECT_EQ(FailureOf({.url = paced.Url("/cut"), .method = method}), HttpFailure::BrokenResponse);
        EXPECT_EQ(head.status, 0) << "no head was delivered";
    }
}

// libcurl refuses these as it refuses a redirect to a scheme that it does not follow, which the first address did
// not choose, so that they would fail as neither.
TEST_F(WebTest, AReplyInNoVersionOfHttpThatIsSpokenIsBroken) {
    Testing::PacedHttpServer paced;
    const std::pair<std::string, std::string> replies[] = {
        {"/no-status-line", "a reply of HTTP/0.9 has no head\n"},
        {"/other-version", "HTTP/1.2 200 OK\r\nContent-Length: 2\r\n\r\nok"},
        {"/other-protocol", "RTSP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok"},
        {"/moved", "HTTP/1.1 302 Found\r\nLocation: /no-status-line\r\nContent-Length: 0\r\n\r\n"},
    };
    for (const auto& [path, reply] : replies) {
        paced.Serve(path, [reply](Testing::PacedHttpServer::Connection& connection) { connection.Send(reply); });
    }
    for (const auto& [path, reply] : replies) {
        EXPECT_EQ(FailureOf({.url = paced.Url(path)}), HttpFailure::BrokenResponse) << path;
    }
}

// libcurl keeps the lines of every head of a request, and walks them all to find one: a head bound's worth of
// interim heads, or of a redirect's addresses, each judged so, would cost the square of their number.
TEST_F(WebTest, InterimHeadsCostAboutWhatOneHeadOfAsManyLinesCosts) {
    // Repeats the piece until the text reaches 250,000 bytes and then closes it, so the three
    // replies are about equally long and differ in how their lines are grouped.
    const auto repeated = [](std::string start, std::string_view piece, std::string_view end) {
        while (start.size() < 250'000) start += piece;
        return start.append(end);
    };
    Testing::PacedHttpServer paced;
    // The yardstick: one head of some 62,500 short lines.
    const std::string one = repeated("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n", "a:\r\n", "\r\nok");
    // A piece is 41 bytes long, which makes about 6,100 interim heads. Walking the lines kept so
    // far for each of them would cost thousands of passes over a growing list.
    const std::string interim = repeated("", "HTTP/1.1 100 Continue\r\na:\r\nb:\r\nc:\r\nd:\r\n\r\n",
                                         "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    // And a redirect's lines that name no address, before the one that libcurl follows.
    const std::string emptyLocations =
        repeated("HTTP/1.1 302 Found\r\nContent-Length: 2\r\n", "Location:\r\n", "\r\nok");
    for (const auto& [path, reply] :
         {std::pair("/one", one), std::pair("/interim", interim), std::pair("/empty-locations", emptyLocations)}) {
        paced.Serve(path, [reply](Testing::PacedHttpServer::Connection& connection) { connection.Send(reply); });
    }
    // The body is checked as well, so that a reply given up early cannot pass for a fast one.
    const auto secondsFor = [&](const char* path) {
        const double start = Testing::ThreadSeconds();
        Perform({.url = paced.Url(path)});
        EXPECT_EQ(body, "ok") << path;
        return Testing::ThreadSeconds() - start;
    };
    const double oneHead = secondsFor("/one");
    // The time is compared with that of the single head, which makes the test independent of the
    // machine's speed; the 0.02 s covers noise when both times are tiny.
    EXPECT_LT(secondsFor("/interim"), 3 * oneHead + 0.02);
    // More than a few are a broken reply, rather than each walked.
    const double start = Testing::ThreadSeconds();
    // FailureOf is timed by hand because secondsFor expects a body and would let the exception
    // out.
    EXPECT_EQ(FailureOf({.url = paced.Url("/empty-locations")}), HttpFailure::BrokenResponse);
    EXPECT_LT(Testing::ThreadSeconds() - start, 3 * oneHead + 0.02);
}

TEST_F(WebTest, ABodyBeyondItsLimitIsBrokenAndATrickleIsAsSlowAsSilence) {
    const std::string kilobyte(1024, 'x');
    server.Serve("/kilobyte", kilobyte);
    // Without a declared length the excess shows only while the body is being read, so the bytes
    // have to be counted as they come.
    server.Serve("/undeclared", Reply{.body = kilobyte, .declaresLength = false});
    Testing::PacedHttpServer paced;
    paced.Serve("/endless", Testing::PacedHttpServer::EndlessChunks(kilobyte));
    // One byte every 5 ms is about 20 in a stall timeout of 100 ms. Data keeps moving, yet too
    // little of it to count as progress.
    paced.Serve("/trickle", Testing::PacedHttpServer::Trickle(kilobyte, 1, 5ms));
    // Forty bytes take about 200 ms, twice the stall timeout. With the minimum lowered to one byte
    // per timeout, this is progress enough.
    paced.Serve("/short-trickle", Testing::PacedHttpServer::Trickle(kilobyte.substr(0, 40), 1, 5ms));
    // libcurl reads a redirect's body only to pass over it, and none of it counts as moved.
    const auto movedWithout = [](std::string_view end, std::string_view piece) {
        return [end = std::string(end), piece = std::string(piece)](Testing::PacedHttpServer::Connection& connection) {
            if (!connection.Send(fmt::format("HTTP/1.1 302 Found\r\nLocation: /kilobyte\r\n{}\r\n\r\n", end))) return;
            while (connection.Send(piece)) {
            }
        };
    };
    // The size of a chunk is written in hexadecimal: 1024 becomes 400.
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", kilobyte.size(), kilobyte);
    // The declared length is 2 to the 40th, far past the bound of 2 to the 20th, so the head alone
    // is enough to refuse it. The chunked one below declares nothing and has to be caught while it
    // is passed over.
    paced.Serve("/moved-past-bound", movedWithout("Content-Length: 1099511627776", kilobyte));
    paced.Serve("/moved-without-end", movedWithout("Transfer-Encoding: chunked", chunk));
    const std::pair<HttpRequest, std::optional<HttpFailure>> cases[] = {
        {{.url = server.Url("/kilobyte"), .maxBodyBytes = 1024}, std::nullopt},
        {{.url = server.Url("/kilobyte"), .maxBodyBytes = 1023}, HttpFailure::BrokenResponse},
        {{.url = server.Url("/undeclared"), .maxBodyBytes = 1023}, HttpFailure::BrokenResponse},
        {{.url = paced.Url("/endless"), .maxBodyBytes = 1 << 20}, HttpFailure::BrokenResponse},
        {{.url = paced.Url("/trickle"), .stallTimeout = 100ms}, HttpFailure::Timeout},
        {{.url = paced.Url("/short-trickle"), .stallTimeout = 100ms, .minBytesPerStallTimeout = 1}, std::nullopt},
        {{.url = paced.Url("/moved-past-bound"), .stallTimeout = 500ms, .maxBodyBytes = 1 << 20},
         HttpFailure::BrokenResponse},
        {{.url = paced.Url("/moved-without-end"), .stallTimeout = 500ms, .maxBodyBytes = 1 << 20},
         HttpFailure::BrokenResponse},
    };
    for (const auto& [request, failure] : cases) {
        EXPECT_EQ(FailureOf(request), failure) << request.url << " " << request.maxBodyBytes;
        // Pieces that came before the failure may have been delivered, so the body need not be
        // empty, but it must stay within the bound. The 1024 serves the trickles, which set no
        // bound and send at most that much.
        EXPECT_LE(std::ssize(body), std::max<std::int64_t>(request.maxBodyBytes, 1024)) << request.url;
    }
}

// libcurl speaks https for loose spellings of the scheme too, and each of them keeps to https.
TEST_F(WebTest, EverySpellingOfHttpsFollowsOnlyRedirectsToHttps) {
    Testing::PacedHttpServer plain;
    plain.Serve("/away", [&](Testing::PacedHttpServer::Connection& connection) {
        connection.Send(
            fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", plain.Url("/plain")));
    });
    plain.Serve("/plain", Testing::PacedHttpServer::Whole("plain"));
    // The front speaks https and passes requests on to the plain server, so the same handlers
    // answer under both schemes.
    const Testing::Nginx front = Testing::Nginx::HttpsFrontOf(plain.Url());
    // The scheme is cut off so that the loop can put its own spellings before the same host and
    // port.
    const std::string hostAndPort = front.Url().substr(std::string_view("https://").size());
    for (const char* scheme : {"https://", "https:/", "HTTPS:/", "https:///"}) {
        const std::string url = scheme + hostAndPort + "/away";
        EXPECT_EQ(FailureOf({.url = url}), HttpFailure::Unreachable) << url;
    }
    // The failures alone would not prove that nothing was sent in the clear; the plain server's
    // count does.
    EXPECT_EQ(plain.RequestsFor("/plain"), 0);
    // An address that a redirect has taken to https is left for plain http no more than the first one.
    plain.Serve("/to-front", [&](Testing::PacedHttpServer::Connection& connection) {
        connection.Send(
            fmt::format("HTTP/1.1 302 Found\r\nLocation: {}/away\r\nContent-Length: 0\r\n\r\n", front.Url()));
    });
    EXPECT_EQ(FailureOf({.url = plain.Url("/to-front")}), HttpFailure::Unreachable);
    // libcurl passes over a name that names no address, and follows the first that does.
    const std::string away = plain.Url("/plain");
    const std::pair<std::string, std::string> locations[] = {
        {"/past-empty", fmt::format("Location: \r\nLocation: {}", away)},
        {"/past-empties", fmt::format("Location:\r\nlocation: \t \r\nLocation: {}\r\nLocation: /plain", away)},
    };
    for (const auto& [path, lines] : locations) {
        plain.Serve(path, [lines](Testing::PacedHttpServer::Connection& connection) {
            connection.Send(fmt::format("HTTP/1.1 302 Found\r\n{}\r\nContent-Length: 0\r\n\r\n", lines));
        });
        // The same replies are reached once more from a plain first address, so the rule has to
        // hold for the scheme arrived at, not just for the one that was asked for.
        plain.Serve("/to-front" + path, [&front, path](Testing::PacedHttpServer::Connection& connection) {
            connection.Send(
                fmt::format("HTTP/1.1 302 Found\r\nLocation: {}{}\r\nContent-Length: 0\r\n\r\n", front.Url(), path));
        });
        EXPECT_EQ(FailureOf({.url = front.Url() + path}), HttpFailure::Unreachable) << path;
        EXPECT_EQ(FailureOf({.url = plain.Url("/to-front" + path)}), HttpFailure::Unreachable) << path;
    }
    // The count covers the whole test, the redirects with empty names included.
    EXPECT_EQ(plain.RequestsFor("/plain"), 0);
}

// A 307 or a 308 repeats the request, body and all, wherever it leads; the credentials, from the address or the
// headers, and the cookies go to the origin that they were given for only.
TEST_F(WebTest, ARedirectThatKeepsTheBodyCarriesCredentialsWithinItsOriginOnly) {
    // A second server has its own port, and a different port makes a different origin, even on the
    // same host.
    Testing::HttpServer other;
    for (Testing::HttpServer* landing : {&server, &other}) landing->Serve("/landing", "landed");
    // The user and password go between the scheme and the host, from where they are sent as an
    // Authorization header.
    const std::string withUser = "http://user:pw@" + server.Url("/post").substr(std::string_view("http://").size());
    const std::pair<std::string, std::vector<std::string>> requests[] = {
        {withUser, {"Cookie: c=1"}},
        {server.Url("/post"), {"Authorization: Bearer secret", "Cookie: c=1"}},
    };
    for (const int status : {307, 308}) {
        for (Testing::HttpServer* landing : {&server, &other}) {
            const bool sameOrigin = landing == &server;
            // Serving the path again replaces the reply, so this round's status and target take
            // effect.
            server.Serve("/post", Reply{.status = status, .headers = {"Location: " + landing->Url("/landing")}});
            for (const auto& [url, headers] : requests) {
                Perform({.url = url, .method = HttpMethod::Post, .headers = headers, .body = "payload"});
                // The requests of earlier rounds are kept, and the latest is the one just made.
                const Testing::ReceivedRequest landed = landing->Requests("/landing").back();
                SCOPED_TRACE(testing::Message()
                             << status << (sameOrigin ? " within the origin " : " elsewhere ") << url);
                EXPECT_EQ(std::tuple(body, landed.method, landed.body), std::tuple("landed", "POST", "payload"));
                // Both kinds of request carry credentials, so the header has to be there within
                // the origin and absent elsewhere.
                EXPECT_EQ(landed.Header("authorization").empty(), !sameOrigin);
                EXPECT_EQ(landed.Header("cookie").empty(), !sameOrigin);
            }
        }
    }
}

// Whoever sends a request, the response it holds has a bound: the caller's own, or else the client's.
TEST_F(WebTest, ARequestHoldsNoMoreThanItsLimitOrTheDefault) {
    Testing::PacedHttpServer paced;
    paced.Serve("/endless", Testing::PacedHttpServer::EndlessChunks(std::string(16 * 1024, 'x')));
    // The client's own limit is 1,048,576 bytes. The second request raises it to 2,097,152 for
    // itself, so a caller's bound is not capped by the client's.
    Local<WebLimits>().maxBodyBytes = 1 << 20;
    EXPECT_EQ(Finished(WebRequest::Send(paced.Url("/endless")))->ErrorText(), "the reply is longer than 1048576 bytes");
    EXPECT_EQ(Finished(WebRequest::Send(paced.Url("/endless"), {.maxBodyBytes = 2 << 20}))->ErrorText(),
              "the reply is longer than 2097152 bytes");
    // A local file is held within the caller's own bound, and only then: the package's videos, and what an update
    // brought, may be longer than any reply.
    const std::string file = "file://" + folder.Write("big", std::string((1 << 20) + 1, 'x'));
    EXPECT_THAT(Finished(WebRequest::Send(file, {.maxBodyBytes = 1 << 20}))->ErrorText(), HasSubstr("File too large"));
    EXPECT_EQ(Finished(WebRequest::Send(file))->Bytes().size(), (1 << 20) + 1);
}

TEST_F(WebTest, AStopRequestEndsABlockedExchange) {
    server.Serve("/silent", Reply{.held = true});
    std::stop_source source;
    // FailureOf blocks this thread, so the stop has to come from another. It waits until the
    // server has the request, so that the stop meets an exchange under way and not one yet to
    // begin. The thread is declared after the source and so is joined before the source goes.
    const std::jthread stopper([&] {
        server.AwaitRequests("/silent");
        source.request_stop();
    });
    EXPECT_EQ(FailureOf({.url = server.Url("/silent")}, source.get_token()), HttpFailure::Cancelled);
}

TEST_F(WebTest, RequestsRunSideBySideAndCanBeAborted) {
    server.Serve("/slow", Reply{.body = "slow", .held = true});
    // The three leading bytes are the UTF-8 byte order mark, which Text() leaves out.
    server.Serve("/quick", "\xEF\xBB\xBFquick");
    const auto slow = WebRequest::Send(server.Url("/slow"));
    const auto aborted = WebRequest::Send(server.Url("/slow"));

    EXPECT_EQ(Finished(WebRequest::Send(server.Url("/quick")))->Text(), "quick");
    EXPECT_EQ(Finished(WebRequest::Send(server.Url("/missing")))->StatusCode(), 404);
    // Shares the held path with the two requests above; its own short stall limit ends it without
    // touching them.
    EXPECT_NE(Finished(WebRequest::Send(server.Url("/slow"), {.stallSeconds = 0.03f}))->ErrorText(), "");
    // Three later requests have finished while this one is still held, which a queue of one at a
    // time would not allow.
    EXPECT_FALSE(slow->IsDone());
    // The abort comes before the release, so the reply cannot arrive first and complete the
    // request.
    aborted->Abort();
    server.Release("/slow");
    EXPECT_EQ(Finished(slow)->Bytes(), "slow");
    EXPECT_EQ(aborted->ErrorText(), "Request aborted");
    slow->Dispose();
    // The bytes were readable a moment ago; once disposed, the request throws rather than give an
    // empty result.
    EXPECT_THROW(slow->Bytes(), Error);
}

TEST_F(WebTest, FormsTravelUrlEncodedOrAsMultipart) {
    server.Serve("/post", "ok");
    WebForm form;
    form.AddField("a b", "1&2=é");
    // Each request is finished before the next is sent, which fixes the order in which the server
    // lists them.
    Finished(WebRequest::Send(server.Url("/post"), {.form = &form}));
    // One binary part turns the whole form into multipart. Its data is the first boundary that
    // would be tried, so the form has to count on to the next for the parts to be told apart.
    form.AddBinaryData("file", "--nimcorax-form-boundary-00000000");
    Finished(WebRequest::Send(server.Url("/post"), {.form = &form}));

    const auto requests = server.Requests();
    // Space, ampersand, equals sign and the two UTF-8 bytes of é are escaped; the equals sign left
    // bare is the one between name and value.
    EXPECT_EQ(requests.at(0).body, "a%20b=1%262%3D%C3%A9");
    EXPECT_EQ(requests.at(1).Header("content-type"), "multipart/form-data; boundary=nimcorax-form-boundary-00000001");
    // A part added without a file name or type gets defaults for both. Its data goes through
    // unchanged, and the closing boundary ends in two more dashes.
    EXPECT_THAT(requests.at(1).body, HasSubstr("name=\"file\"; filename=\"file.dat\"\r\n"
                                               "Content-Type: application/octet-stream\r\n\r\n"
                                               "--nimcorax-form-boundary-00000000\r\n"
                                               "--nimcorax-form-boundary-00000001--\r\n"));
}

}  // namespace
}  // namespace Engine
