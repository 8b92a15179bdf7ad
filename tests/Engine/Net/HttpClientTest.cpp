#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "Core/FrameLoop.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Url.h"
#include "Engine/Storage/Files.h"
#include "Support/Files/TempFolder.h"
#include "Support/Server/LocalServer.h"

namespace Vorlan::Engine {
namespace {

using testing::HasSubstr;
using Testing::LocalServer;

class HttpClientTest : public testing::Test {
 protected:
  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> result;
    client_.Send(lifetime_, std::move(request), [&](const HttpResponse& response) { result = response; });
    client_.WaitForAnswers();
    EXPECT_FALSE(result) << "callbacks belong to the frame";
    loop_.Step();
    return result.value();
  }

  Testing::TempFolder folder_;
  LocalServer server_;
  FrameLoop loop_;
  HttpClient client_;
  Lifetime lifetime_;
};

TEST_F(HttpClientTest, PostsAFormWithHeaders) {
  server_.Serve("/v1/Home", {.body = "ok"});
  const auto response = Fetch({.url = server_.Url("/v1/Home"),
                               .method = HttpMethod::Post,
                               .headers = {{"User-id", "7"}},
                               .form = {{"Name", "あ &="}, {"Empty", ""}}});
  EXPECT_TRUE(response.IsSuccess()) << response.error;
  EXPECT_EQ(response.body, "ok");
  EXPECT_EQ(server_.Requests().at(0).body, "Name=%E3%81%82%20%26%3D&Empty=");
  EXPECT_EQ(server_.Requests().at(0).headers.at("User-id"), "7");
}

TEST_F(HttpClientTest, AnErrorStatusHasBothBodyAndError) {
  server_.Serve("/", {.body = "{}", .status = 503});
  const auto response = Fetch({.url = server_.Url("/")});
  EXPECT_EQ(response.body, "{}");
  EXPECT_EQ(response.error, "HTTP 503");
}

TEST_F(HttpClientTest, RefusesWhatIsUnsafe) {
  const LocalServer impostor(LocalServer::Scheme::SelfSignedHttps);
  EXPECT_THAT(Fetch({.url = impostor.Url("/")}).error, HasSubstr("certificate"));
  EXPECT_THAT(Fetch({.url = "http://example.com/"}).error, HasSubstr("Plain http"));
  EXPECT_THAT(Fetch({.url = "file:///etc/passwd"}).error, HasSubstr("不正な形式のURL"));
  EXPECT_EQ(Fetch({.url = server_.Url("/"), .headers = {{"Token", "a\r\nAdmin: 1"}}}).error, "The header Token is malformed");
  EXPECT_TRUE(impostor.Requests().empty());
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(HttpClientTest, HeadersFollowRedirectsOnlyWithinTheOrigin) {
  LocalServer other;
  other.Serve("/c", {.body = "there"});
  server_.Serve("/a", {.status = 302, .headers = {{"Location", "/b"}}});
  server_.Serve("/b", {.status = 302, .headers = {{"Location", other.Url("/c")}}});
  server_.Serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
  const auto response = Fetch({.url = server_.Url("/a"), .headers = {{"User-hash", "secret"}}});
  EXPECT_EQ(response.body, "there");
  EXPECT_EQ(response.url, other.Url("/c"));
  EXPECT_TRUE(server_.Requests().at(1).headers.contains("User-hash"));
  EXPECT_FALSE(other.Requests().at(0).headers.contains("User-hash"));
  EXPECT_EQ(Fetch({.url = server_.Url("/loop")}).error, "HTTP 302");
}

TEST_F(HttpClientTest, OnlyAWholeSuccessfulDownloadReplacesTheFile) {
  const auto file = folder_ / "file";
  const HttpRequest request{.url = server_.Url("/file"), .saveTo = file, .expectedSize = 4};
  Files::Write(file, "old");
  for (const auto& bad :
       {LocalServer::Answer{.body = "oops", .status = 500}, {.body = "1234", .isCutOff = true}, {"123"}, {"12345"}}) {
    server_.Serve("/file", bad);
    EXPECT_FALSE(Fetch(request).IsSuccess()) << bad.body;
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(Files::List(folder_.Path()).size(), 1u);
  }
  server_.Serve("/file", {"1234"});
  EXPECT_TRUE(Fetch(request).IsSuccess());
  EXPECT_EQ(Files::Read(file), "1234");
}

TEST_F(HttpClientTest, EndingTheLifetimeAbortsEvenFromAnotherCallback) {
  client_.Send(lifetime_, {.url = server_.Url("/first")}, [&](const auto&) { lifetime_.Clear(); });
  client_.Send(lifetime_, {.url = server_.Url("/second")}, [](const auto&) { FAIL(); });
  client_.WaitForAnswers();
  loop_.Step();

  client_.Send(lifetime_, {.url = server_.Url("/"), .saveTo = folder_ / "file"}, [](const auto&) { FAIL(); });
  lifetime_.End();
  EXPECT_TRUE(Files::List(folder_.Path()).empty());
  loop_.Step();
}

// A loaded server that answers a batch in turn leaves the back of its queue waiting far longer than one answer takes; a waiter
// that gave up on each request some time after it began would let simulated time run ahead of such a server.
TEST_F(HttpClientTest, WaitsForABatchThatIsAnsweredInTurnButNotForARequestThatIsNeverAnswered) {
  using namespace std::chrono_literals;
  // The server's handlers may still run after the test's own variables have gone.
  struct Shared {
    std::mutex turn;
    std::atomic<bool> released = false;
  };
  const auto shared = std::make_shared<Shared>();
  server_.Handle("/slow*", [shared](const LocalServer::Request&) {
    const std::scoped_lock lock(shared->turn);
    std::this_thread::sleep_for(200ms);
    return LocalServer::Answer{"ok"};
  });
  server_.Handle("/silent", [shared](const LocalServer::Request&) {
    for (int waited = 0; !shared->released && waited < 300; ++waited) std::this_thread::sleep_for(100ms);
    return LocalServer::Answer{"late"};
  });
  int answered = 0;
  bool isSilentAnswered = false;
  client_.Send(lifetime_, {.url = server_.Url("/silent")}, [&](const HttpResponse&) { isSilentAnswered = true; });
  for (int i = 0; i < 6; ++i) {
    client_.Send(lifetime_, {.url = server_.Url(fmt::format("/slow{}", i))},
                 [&](const HttpResponse& response) { answered += response.IsSuccess() ? 1 : 0; });
  }
  client_.WaitForAnswers(500ms);
  loop_.Step();
  EXPECT_EQ(answered, 6);
  EXPECT_FALSE(isSilentAnswered);

  // What is asked later is waited for; the silent request no longer holds anyone up.
  server_.Serve("/fast", {"ok"});
  client_.Send(lifetime_, {.url = server_.Url("/fast")},
               [&](const HttpResponse& response) { answered += response.IsSuccess() ? 1 : 0; });
  client_.WaitForAnswers(500ms);
  loop_.Step();
  EXPECT_EQ(answered, 7);
  EXPECT_FALSE(isSilentAnswered);
  shared->released = true;
}

TEST(Url, KnowsOriginsAndThisMachine) {
  EXPECT_EQ(Url::Parse("https://Example.com/a/b.json?x=/y")->FileName(), "b.json");
  EXPECT_EQ(Url::Parse("https://Example.com/a/b")->Origin(), "https://example.com:443");
  EXPECT_EQ(Url::Parse("https://example.com/a/b")->Resolve("../c?d")->ToString(), "https://example.com/c?d");
  EXPECT_FALSE(Url::Parse("http://127.0.0.1.example.com/")->IsSecure());
  EXPECT_FALSE(Url::Parse("http://localhost@example.com/"));
}

}  // namespace
}  // namespace Vorlan::Engine
