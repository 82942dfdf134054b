/*
 * Checks that creating an HttpHelper publishes it to C++ and scripts and installs a certificate
 * handler, and that HTTPS requests then succeed only with a valid chain and host name. The first
 * test steps frames on a manual clock, while the second talks to local TLS servers and waits for
 * real completion. The handler and trust store are static in Engine::WebRequest, so the fixture
 * clears them.
 */
#include "Engine/GameObject.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "Engine/WebRequest.h"
#include "Scr/Mode/HttpHelper.h"
#include "Source/Generate/HttpHelperWrap.h"
#include "Support/ScriptState.h"
#include "Support/TempDir.h"
#include "Support/TestCertificates.h"
#include "Support/TlsServer.h"
#include "Support/WaitFor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HttpHelperTest : public ::testing::Test {
protected:
    // Cleared beforehand as well, or a handler left over from elsewhere would satisfy the check
    // that creation installs one.
    HttpHelperTest() { Engine::WebRequest::SetServerCertificateHandler(nullptr); }
    ~HttpHelperTest() override
    {
        Engine::WebRequest::SetServerCertificateHandler(nullptr);
        Engine::WebRequest::SetTrustStore("");
    }

    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player {clock};
};

TEST_F(HttpHelperTest, RecordsItselfAndInstallsThePolicyWhenCreated)
{
    ScriptState s({&HttpHelperWrap::Register});
    EXPECT_TRUE(s.True("HttpHelper.Instance == nil"));
    auto singleton = Engine::GameObject::Create("Singleton");
    auto helper = singleton->AddComponent<HttpHelper>();
    EXPECT_EQ(HttpHelper::Instance(), helper);
    EXPECT_NE(Engine::WebRequest::serverCertificateHandler(), nullptr);

    s.SetGlobal("helper", helper);
    // rawequal bypasses __eq, so it proves that scripts get the very same object each time.
    EXPECT_TRUE(s.True("HttpHelper.Instance == helper and rawequal(HttpHelper.Instance, helper)"));
    EXPECT_TRUE(s.True("tostring(HttpHelper.Instance) == 'Singleton (HttpHelper)'"));
    // Scripts may read Instance but not assign it; Run returns the error text.
    EXPECT_NE(s.Run("HttpHelper.Instance = nil"), "");

    Engine::Object::Destroy(singleton);
    clock->Advance(0.05);
    player.RunFrame();
    EXPECT_EQ(HttpHelper::Instance(), nullptr);
    // Lua's == never calls __eq for values of different types, so the comparison of a destroyed
    // helper with nil calls it directly.
    EXPECT_TRUE(s.True("HttpHelper.Instance == nil and HttpHelper.__eq(helper, nil)"));
}

struct PolicyCase {
    const char* name;
    const char* host;
    bool rogueServer;
    bool succeeds;
};

// Each failing row breaks one condition only: the wrong name still reaches the trusted server, and
// the rogue server is addressed by the right name.
const PolicyCase kPolicy[] = {
    {"valid chain and host name", "localhost", false, true},
    {"wrong host name", "127.0.0.1", false, false},
    {"untrusted chain", "localhost", true, false},
};

TEST_F(HttpHelperTest, AcceptsOnlyWhatTheStandardValidationAccepts)
{
    TempDir folder;
    TestCertificates certificates(folder.Path());
    TlsServer trusted(certificates.serverChain, certificates.serverKey);
    TlsServer rogue(certificates.rogueChain, certificates.rogueKey);
    Engine::WebRequest::SetTrustStore(certificates.caFile.string());
    Engine::GameObject::Create("Singleton")->AddComponent<HttpHelper>();

    for (const auto& c : kPolicy) {
        SCOPED_TRACE(c.name);
        const TlsServer& server = c.rogueServer ? rogue : trusted;
        auto request = Engine::WebRequest::Get(
            std::string("https://") + c.host + ":" + std::to_string(server.port()) + "/Version.php");
        auto operation = request->SendWebRequest();
        ASSERT_TRUE(WaitFor([&] { return operation->isDone(); }));
        EXPECT_EQ(request->error().empty(), c.succeeds) << request->error();
        EXPECT_EQ(request->responseCode(), c.succeeds ? 200 : 0);
        EXPECT_EQ(request->downloadHandler()->text(), c.succeeds ? "GET /Version.php\n" : "");
    }
    // Only the accepted row got as far as sending a request; the others ended before any HTTP
    // reached a server.
    EXPECT_EQ(trusted.requests().size(), 1u);
    EXPECT_TRUE(rogue.requests().empty());
}

} // namespace
