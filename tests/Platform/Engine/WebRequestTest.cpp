/*
 * Sends requests to local TLS and plain HTTP servers and to files on disk, then checks the status,
 * error text and body the caller reads and what reached the server. Sent starts a request and
 * blocks until its operation is done, so the assertions look at a finished request. The trust
 * store and the stack-wide certificate handler are static settings shared between requests, so
 * tests that change them put them back. One test drives frames instead of blocking, to show a
 * coroutine resuming when the response is in.
 */
#include "EngineTest.h"

#include "Engine/GameObject.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/WebRequest.h"
#include "Support/TempDir.h"
#include "Support/HttpServer.h"
#include "Support/TestCertificates.h"
#include "Support/TlsServer.h"
#include "Support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace Engine;

namespace {

// Notes every certificate it is asked about and answers with its verdict.
class RecordingHandler : public CertificateHandler {
public:
    explicit RecordingHandler(bool verdict)
        : verdict_(verdict)
    {
    }

    bool ValidateCertificate(std::span<const uint8_t> certificateData) override
    {
        std::lock_guard lock(mutex_);
        seen_.emplace_back(certificateData.begin(), certificateData.end());
        return verdict_;
    }

    // Hands out a copy made under the lock, so the test can go through it without holding up or
    // racing the web thread.
    std::vector<std::vector<uint8_t>> seen() const
    {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    // Fixed at construction, so unlike seen_ it does not depend on the lock.
    const bool verdict_;
    // Asked on the web thread, read by the test.
    mutable std::mutex mutex_;
    std::vector<std::vector<uint8_t>> seen_;
};

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override { WebRequest::SetTrustStore(certificates.caFile.string()); }
    void TearDown() override
    {
        // Both settings are static and outlive the fixture. Left alone, the next test would
        // inherit a path into a folder that is gone, or a handler it did not ask for.
        WebRequest::SetTrustStore("");
        WebRequest::SetServerCertificateHandler(nullptr);
    }

    // The host is a parameter because the same server can be reached by name or by number, which
    // is how a host name mismatch is produced without a second server.
    std::string Url(const char* host, const TlsServer& server, const std::string& path) const
    {
        return std::string("https://") + host + ":" + std::to_string(server.port()) + path;
    }

    // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. If
    // the wait gives up, the request still comes back and the caller's checks run on it.
    static std::shared_ptr<WebRequest> Sent(std::shared_ptr<WebRequest> request)
    {
        auto operation = request->SendWebRequest();
        EXPECT_TRUE(WaitFor([&] { return operation->isDone(); }));
        EXPECT_EQ(operation->webRequest(), request);
        return request;
    }

    // The order of these members matters: the certificates need the folder's path and the server
    // needs the certificates. They are destroyed in reverse, so the server goes before the files.
    TempDir folder;
    TestCertificates certificates {folder.Path()};
    TlsServer server {certificates.serverChain, certificates.serverKey};
};

TEST_F(WebRequestTest, GetDeliversStatusTextAndBytes)
{
    auto request = Sent(WebRequest::Get(Url("localhost", server, "/notice.php")));
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadHandler()->text(), "GET /notice.php\n");
    const std::string expected = "GET /notice.php\n";
    EXPECT_EQ(*request->downloadHandler()->data(), std::vector<uint8_t>(expected.begin(), expected.end()));
}

TEST_F(WebRequestTest, PostSendsFormFieldsInOrderUrlEncoded)
{
    // The characters that separate fields must be escaped inside values: '&' becomes %26, '=' %3D
    // and '+' %2B. A space is sent as %20, not as '+', and a field with an empty value still sends
    // its name and '='.
    auto request = Sent(WebRequest::Post(Url("localhost", server, "/collect"),
        {{"errorInfo", "Version:1\nbad & worse"}, {"hashStr", "a=b+c"}, {"empty", ""}}));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->downloadHandler()->text(),
        "POST /collect\nerrorInfo=Version%3A1%0Abad%20%26%20worse&hashStr=a%3Db%2Bc&empty=");
}

TEST_F(WebRequestTest, ErrorStatusIsReportedWithItsStatusLine)
{
    auto request = Sent(WebRequest::Get(Url("localhost", server, "/status/404")));
    EXPECT_EQ(request->responseCode(), 404);
    // A status of 404 counts as an error for the caller, yet the body that came with it can still
    // be read.
    EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->downloadHandler()->text(), "GET /status/404\n");
}

TEST_F(WebRequestTest, LocalFilesAreRead)
{
    WriteFile(folder.Path() / "channel_id.txt", "134");
    auto found = Sent(WebRequest::Get("file://" + (folder.Path() / "channel_id.txt").string()));
    EXPECT_EQ(found->error(), "");
    EXPECT_EQ(found->downloadHandler()->text(), "134");
    auto missing = Sent(WebRequest::Get("file://" + (folder.Path() / "none.txt").string()));
    EXPECT_NE(missing->error(), "");
    EXPECT_EQ(missing->downloadHandler()->text(), "");
}

TEST_F(WebRequestTest, PackageAndPlainAddressesReadTheStreamingAssets)
{
    const std::string app = (folder.Path() / "app with space").string();
    WriteFile(folder.Path() / "app with space" / "StreamingAssets" / "sdk" / "channel_id.txt", "134");
    struct Case {
        std::string url;
        const char* text; // null: the read fails
    };
    // Both the package form, with "!/assets/" after the application path, and the plain path lead
    // to the StreamingAssets folder written above. Spaces may stand as they are or, in a file
    // address, as %20. The last row leaves out the '!' and so fails although the file exists.
    const Case kCases[] = {
        {"jar:file://" + app + "!/assets/sdk/channel_id.txt", "134"},
        {app + "/StreamingAssets/sdk/channel_id.txt", "134"},
        {"file://" + folder.Path().string() + "/app%20with%20space/StreamingAssets/sdk/channel_id.txt", "134"},
        {"jar:file://" + app + "!/assets/sdk/none.txt", nullptr},
        {"jar:file://" + app + "/assets/sdk/channel_id.txt", nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.url);
        auto request = Sent(WebRequest::Get(c.url));
        // The address stays as the caller gave it, not as the path it was resolved to.
        EXPECT_EQ(request->url(), c.url);
        if (c.text) {
            EXPECT_EQ(request->error(), "");
            EXPECT_EQ(request->downloadHandler()->text(), c.text);
        } else {
            EXPECT_NE(request->error(), "");
        }
    }
}

TEST_F(WebRequestTest, OtherSchemesAreRefused)
{
    // Aimed at the running server's port, so its list of requests can show that none arrived.
    auto request = Sent(WebRequest::Get("ftp://127.0.0.1:" + std::to_string(server.port()) + "/file"));
    EXPECT_NE(request->error(), "");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(WebRequestTest, IsSentOnlyOnce)
{
    auto request = Sent(WebRequest::Get(Url("localhost", server, "/once")));
    try {
        // The first send has already finished, and a second is refused all the same: a request is
        // used once, and a repeat needs a new one.
        request->SendWebRequest();
        ADD_FAILURE() << "sent twice";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the web request has already been sent");
    }
}

// Where a handler sits, what it answers, and what the request then sees.
struct HandlerCase {
    const char* name;
    const char* host;
    bool rogueServer;
    bool onRequest; // else the handler of the whole stack
    bool verdict;
    bool succeeds;
    // False where the standard checks have already failed, so that the handler's verdict cannot
    // matter.
    bool asked;
};

// The last two rows have a handler that accepts and fail nevertheless. A handler can turn down a
// certificate that passed the standard checks, but it cannot rescue one that did not.
const HandlerCase kHandlerCases[] = {
    {"valid chain, stack handler accepts", "localhost", false, false, true, true, true},
    {"valid chain, request handler accepts", "localhost", false, true, true, true, true},
    {"valid chain, stack handler rejects", "localhost", false, false, false, false, true},
    {"valid chain, request handler rejects", "localhost", false, true, false, false, true},
    {"wrong host name: handler never asked", "127.0.0.1", false, false, true, false, false},
    {"untrusted chain: handler never asked", "localhost", true, true, true, false, false},
};

TEST_F(WebRequestTest, CertificateHandlersOnlyNarrowTheStandardValidation)
{
    TlsServer rogue(certificates.rogueChain, certificates.rogueKey);
    for (const auto& c : kHandlerCases) {
        SCOPED_TRACE(c.name);
        TlsServer& target = c.rogueServer ? rogue : server;
        // The servers are shared between rows and keep their lists, so only the growth within this
        // row counts.
        const size_t before = target.requests().size();
        auto handler = std::make_shared<RecordingHandler>(c.verdict);
        auto request = WebRequest::Get(Url(c.host, target, "/checked"));
        if (c.onRequest)
            request->certificateHandler = handler;
        else
            WebRequest::SetServerCertificateHandler(handler);
        Sent(request);
        // Cleared in each row, or a handler set for the whole stack would also be asked in the
        // rows that follow.
        WebRequest::SetServerCertificateHandler(nullptr);

        EXPECT_EQ(request->error().empty(), c.succeeds) << request->error();
        // A refused certificate ends the connection before any HTTP is sent, so the server must
        // not have noted a request.
        EXPECT_EQ(target.requests().size(), before + (c.succeeds ? 1 : 0));
        const auto seen = handler->seen();
        EXPECT_EQ(seen.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(seen.front(), certificates.serverDer);
        }
        // This text belongs to a refusal by the handler. For failures of the standard checks only
        // the presence of an error is checked.
        if (c.asked && !c.succeeds) {
            EXPECT_EQ(request->error(), "the server certificate was rejected");
        }
    }
}

class Fetcher : public MonoBehaviour {
public:
    // Start must run in a later frame, not inside AddComponent, because the test fills in request
    // only after adding the component.
    void Start() override { StartCoroutine(Fetch(*this)); }

    // The routine holds a reference to the component across its suspension, so the component has
    // to stay alive until the routine ends.
    static Routine Fetch(Fetcher& self)
    {
        co_await self.request->SendWebRequest();
        self.status = self.request->responseCode();
        // Set last, so whoever sees true can rely on status being filled in.
        self.finished = true;
    }

    std::shared_ptr<WebRequest> request;
    int64_t status = 0;
    std::atomic<bool> finished {false};
};

class WebRequestRoutineTest : public EngineTest {
protected:
    TempDir folder;
    TestCertificates certificates {folder.Path()};
    TlsServer server {certificates.serverChain, certificates.serverKey};
};

TEST_F(WebRequestRoutineTest, RoutineWaitsAcrossFramesForTheResponse)
{
    WebRequest::SetTrustStore(certificates.caFile.string());
    auto fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    fetcher->request = WebRequest::Get("https://localhost:" + std::to_string(server.port()) + "/frames");
    // The routine moves on only when a frame runs, so each poll runs one. Waiting for the flag
    // alone would never see it set.
    EXPECT_TRUE(WaitFor([&] {
        Frame();
        return fetcher->finished.load();
    }));
    WebRequest::SetTrustStore("");
    EXPECT_EQ(fetcher->status, 200);
    EXPECT_EQ(fetcher->request->downloadHandler()->text(), "GET /frames\n");
}

// Plain HTTP on loopback, where the test servers answer as each test sets them.
class PlainWebRequestTest : public ::testing::Test {
protected:
    static std::shared_ptr<WebRequest> Sent(std::shared_ptr<WebRequest> request)
    {
        auto operation = request->SendWebRequest();
        EXPECT_TRUE(WaitFor([&] { return operation->isDone(); }));
        return request;
    }

    HttpServer server;
};

TEST_F(PlainWebRequestTest, AnswersAsTheServerIsSetAndNotesTheForm)
{
    server.Serve("/notice.php", 200, "公告");
    // The query is not part of the match: a path set without one also answers "?x=1".
    auto notice = Sent(WebRequest::Get(server.base() + "/notice.php?x=1"));
    EXPECT_EQ(notice->error(), "");
    EXPECT_EQ(notice->downloadHandler()->text(), "公告");
    auto missing = Sent(WebRequest::Get(server.base() + "/none.php"));
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    // No answer is set for this path, so it gets 404, but the server still notes the form it was
    // sent.
    auto form = Sent(WebRequest::Post(server.base() + "/collect.php", {{"a", "1 2"}}));
    EXPECT_EQ(form->responseCode(), 404);
    const auto posted = server.requests("/collect.php");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].method, "POST");
    EXPECT_EQ(posted[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(posted[0].body, "a=1%202");
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(PlainWebRequestTest, AnUnansweredRequestEndsAtItsTimeout)
{
    server.Hold("/slow.php");
    auto request = WebRequest::Get(server.base() + "/slow.php");
    request->timeout = 1;
    Sent(request);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), WebRequest::kTimedOut);
    // No status line ever arrived, so there is no code to report. The noted request below shows
    // that the server was reached and the wait for its answer is what ended.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(server.requests("/slow.php").size(), 1u);
}

} // namespace
