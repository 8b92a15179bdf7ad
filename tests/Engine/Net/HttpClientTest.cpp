#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <tuple>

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
  Files::Writer writer_;  ///< As in the game, which syncs downloads off the frame.
  LocalServer server_;
  FrameLoop loop_;
  HttpClient client_{loop_};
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
  // Only the local servers that the game was told of, not every service that listens on this machine.
  EXPECT_THAT(Fetch({.url = "http://127.0.0.1:9/"}).error, HasSubstr("local server"));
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

/// A gzip file of one letter written `1 + 258 * runs` times, each run of 258 a copy of what went before, in 13 bits.
std::string Packed(char letter, int runs) {
  std::string bytes("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
  std::uint32_t pending = 0;
  int pendingBits = 0;
  const auto put = [&](std::uint32_t value, int bits) {  // Least significant bit first.
    pending |= value << pendingBits;
    for (pendingBits += bits; pendingBits >= 8; pendingBits -= 8, pending >>= 8) bytes += static_cast<char>(pending & 0xFF);
  };
  const auto code = [&](std::uint32_t value, int bits) {  // A Huffman code, most significant bit first.
    for (int bit = bits - 1; bit >= 0; --bit) put((value >> bit) & 1, 1);
  };
  put(1, 1);  // The last block,
  put(1, 2);  // of the fixed codes.
  code(0x30 + static_cast<unsigned char>(letter), 8);
  for (int run = 0; run < runs; ++run) {
    code(0xC5, 8);  // A length of 258,
    code(0, 5);     // from one back.
  }
  code(0, 7);  // The end of the block.
  if (pendingBits > 0) put(0, 8 - pendingBits);
  const std::uint32_t size = 1 + 258u * static_cast<std::uint32_t>(runs);
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t index = 0; index < 256; ++index) {
    table[index] = index;
    for (int bit = 0; bit < 8; ++bit) table[index] = (table[index] >> 1) ^ (0xEDB88320 & (0 - (table[index] & 1)));
  }
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::uint32_t index = 0; index < size; ++index)
    crc = (crc >> 8) ^ table[(crc ^ static_cast<unsigned char>(letter)) & 0xFF];
  for (const std::uint32_t value : {~crc, size}) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
  }
  return bytes;
}

// A web page and the files that it links share one budget, so that a page cannot fill the memory with what it links. Four
// packed files of a few kilobytes took gigabytes once unpacked.
TEST_F(HttpClientTest, RequestsThatShareABudgetFailAsSoonAsTheyPassIt) {
  server_.Serve("/small", {std::string(600, 's')});
  server_.Serve("/large", {.body = Packed('l', 65000), .headers = {{"Content-Encoding", "gzip"}}});
  const auto budget = std::make_shared<HttpBudget>(1000);
  EXPECT_EQ(Fetch({.url = server_.Url("/small"), .budget = budget}).body.size(), 600u);
  EXPECT_EQ(Fetch({.url = server_.Url("/small"), .budget = budget}).error,
            "The answer is longer than what is left of its budget");
  EXPECT_EQ(budget->left, 400);

  std::int64_t received = 0;
  budget->left = 1 << 20;
  const auto response =
      Fetch({.url = server_.Url("/large"), .budget = budget, .onProgress = [&](std::int64_t bytes) { received = bytes; }});
  EXPECT_EQ(response.error, "The answer is longer than what is left of its budget");
  EXPECT_LT(received, 2 << 20) << "the transfer went on past the budget";
  EXPECT_EQ(Fetch({.url = server_.Url("/large")}).body.size(), 1 + 258u * 65000) << "the packed file is whole";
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
  EXPECT_EQ(std::filesystem::file_size(file), 4u) << "the answer comes once the file is in its place";
  EXPECT_EQ(Files::Read(file), "1234");

  // A file that cannot take its place fails the download.
  const auto folder = folder_ / "folder";
  Files::Write(folder / "inside", "");
  EXPECT_THAT(Fetch({.url = server_.Url("/file"), .saveTo = folder, .expectedSize = 4}).error, HasSubstr("Cannot write"));
  EXPECT_EQ(Files::Read(folder / "inside"), "");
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

/// What the handlers of a test's servers share; they may still run after the test's own variables have gone.
struct Held {
  std::mutex mutex;
  std::condition_variable changed;
  int out = 0;
  int mostOut = 0;
  bool isReleased = false;
  bool isHeldTooLong = false;
  std::vector<std::string> arrivals;

  /// Holds a request until `condition` holds, or for long enough to show that it never would.
  void HoldUntil(std::unique_lock<std::mutex>& lock, const std::function<bool()>& condition) {
    if (!changed.wait_for(lock, std::chrono::seconds(20), condition)) isHeldTooLong = true;
  }
};

// A battle asks for all its bundles at once; each origin gets a few connections and the rest wait their turn.
TEST_F(HttpClientTest, KeepsAFewRequestsOutToAnOriginAndLetsTheRestOutInTurn) {
  using namespace std::chrono_literals;
  const auto held = std::make_shared<Held>();
  LocalServer other;
  other.Handle("/other", [held](const LocalServer::Request&) {
    const std::scoped_lock lock(held->mutex);
    held->isReleased = true;
    held->changed.notify_all();
    return LocalServer::Answer{"other"};
  });
  server_.Handle("/n*", [held](const LocalServer::Request& request) {
    std::unique_lock lock(held->mutex);
    held->arrivals.push_back(request.path);
    held->mostOut = std::max(held->mostOut, ++held->out);
    held->changed.notify_all();
    // The first six are held together until the other origin has answered beside them.
    held->HoldUntil(lock, [&] { return held->mostOut >= 6 && held->isReleased; });
    --held->out;
    if (request.path == "/n7") return LocalServer::Answer{.body = "broken", .status = 500};
    return LocalServer::Answer{request.path};
  });

  std::vector<std::string> answers;
  const auto note = [&](const HttpResponse& response) {
    answers.push_back(response.IsSuccess() ? response.body : response.error);
  };
  Lifetime cancelled;
  for (int i = 0; i < 14; ++i) client_.Send(i == 9 ? cancelled : lifetime_, {.url = server_.Url(fmt::format("/n{}", i))}, note);
  client_.Send(lifetime_, {.url = other.Url("/other")}, note);
  cancelled.End();
  client_.WaitForAnswers(30s);
  loop_.Step();

  EXPECT_THAT(answers, testing::ElementsAre("/n0", "/n1", "/n2", "/n3", "/n4", "/n5", "/n6", "HTTP 500", "/n8", "/n10", "/n11",
                                            "/n12", "/n13", "other"));
  const std::scoped_lock lock(held->mutex);
  EXPECT_EQ(held->mostOut, 6);
  EXPECT_FALSE(held->isHeldTooLong) << "the other origin waited for this one's room";
  ASSERT_EQ(held->arrivals.size(), 13u);
  std::vector first(held->arrivals.begin(), held->arrivals.begin() + 6);
  std::ranges::sort(first);
  EXPECT_THAT(first, testing::ElementsAre("/n0", "/n1", "/n2", "/n3", "/n4", "/n5"));
  EXPECT_THAT(held->arrivals, testing::Not(testing::Contains("/n9")));
}

TEST_F(HttpClientTest, ATimeOutRunsFromWhenTheRequestGoesOut) {
  using namespace std::chrono_literals;
  HttpClient client(loop_, {.connectionsPerOrigin = 1, .stallTime = 2s});
  const auto held = std::make_shared<Held>();
  server_.Handle("/stalled", [held](const LocalServer::Request&) {
    std::unique_lock lock(held->mutex);
    held->HoldUntil(lock, [&] { return held->isReleased; });
    return LocalServer::Answer{"late"};
  });
  server_.Serve("/behind", {"ok"});
  std::vector<std::string> answers;
  bool isBehindSent = false;
  const auto note = [&](const HttpResponse& response) {
    answers.push_back(response.IsSuccess() ? response.body : response.error);
  };
  client.Send(lifetime_, {.url = server_.Url("/stalled")}, note);
  client.Send(lifetime_, {.url = server_.Url("/behind"), .onSent = [&] { isBehindSent = true; }}, note);
  loop_.Step();
  EXPECT_FALSE(isBehindSent);

  // The one behind waited longer than the time-out for its turn.
  client.WaitForAnswers(30s);
  loop_.Step();
  EXPECT_TRUE(isBehindSent);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_THAT(answers[0], HasSubstr("タイムアウト"));
  EXPECT_EQ(answers[1], "ok");
  const std::scoped_lock lock(held->mutex);
  held->isReleased = true;
  held->changed.notify_all();
}

// A loaded server that answers a batch in turn leaves the back of its queue waiting far longer than one answer takes; a waiter
// that gave up on each request some time after it was sent would let simulated time run ahead of such a server. The clock moves
// only as the server answers, and one connection lets the requests out one by one, so each answer is in before the next moves it.
TEST_F(HttpClientTest, WaitsForABatchThatIsAnsweredInTurnButNotForARequestThatIsNeverAnswered) {
  using namespace std::chrono_literals;
  struct Shared : Held {
    bool isThinking = false;
    bool hasThought = false;
    std::atomic<HttpClient::Clock::duration> now{};
    void Pass(HttpClient::Clock::duration span) { now = now.load() + span; }
  };
  const auto shared = std::make_shared<Shared>();
  HttpClient client(loop_,
                    {.connectionsPerOrigin = 1, .now = [shared] { return HttpClient::Clock::time_point(shared->now.load()); }});
  server_.Handle("/slow*", [shared](const LocalServer::Request&) {
    shared->Pass(200ms);
    return LocalServer::Answer{"ok"};
  });
  // It keeps the server busy past the patience and never answers.
  server_.Handle("/silent", [shared](const LocalServer::Request&) {
    shared->Pass(1s);
    std::unique_lock lock(shared->mutex);
    shared->HoldUntil(lock, [&] { return shared->isReleased; });
    return LocalServer::Answer{"late"};
  });
  int answered = 0;
  bool isSilentAnswered = false;
  const auto count = [&](const HttpResponse& response) { answered += response.IsSuccess() ? 1 : 0; };
  for (int i = 0; i < 6; ++i) client.Send(lifetime_, {.url = server_.Url(fmt::format("/slow{}", i))}, count);
  client.Send(lifetime_, {.url = server_.Url("/silent")}, [&](const HttpResponse&) { isSilentAnswered = true; });
  client.WaitForAnswers(500ms);
  loop_.Step();
  EXPECT_EQ(answered, 6);
  EXPECT_FALSE(isSilentAnswered);

  // What is asked later is waited for, at another origin as the silent request holds this one's connection; the silent request
  // no longer holds anyone up.
  LocalServer other;
  other.Serve("/fast", {"ok"});
  client.Send(lifetime_, {.url = other.Url("/fast")}, count);
  client.WaitForAnswers(500ms);
  loop_.Step();
  EXPECT_EQ(answered, 7);
  EXPECT_FALSE(isSilentAnswered);

  // A server that says that it is still working on an answer is waited for, however long the answer takes to begin.
  other.Handle("/thinking", [shared](const LocalServer::Request&) {
    std::unique_lock lock(shared->mutex);
    shared->isThinking = true;
    shared->HoldUntil(lock, [&] { return shared->hasThought; });
    shared->isThinking = false;
    return LocalServer::Answer{"ok"};
  });
  const auto isThinking = [shared] {
    const std::scoped_lock lock(shared->mutex);
    if (!shared->isThinking || shared->hasThought) return shared->isThinking;
    shared->Pass(1s);
    shared->hasThought = true;
    shared->changed.notify_all();
    return true;
  };
  client.Send(lifetime_, {.url = other.Url("/thinking")}, count);
  client.WaitForAnswers(500ms, isThinking);
  loop_.Step();
  EXPECT_EQ(answered, 8);
  const std::scoped_lock lock(shared->mutex);
  EXPECT_FALSE(shared->isHeldTooLong);
  shared->isReleased = true;
  shared->changed.notify_all();
}

TEST(Url, KnowsOriginsAndThisMachine) {
  EXPECT_EQ(Url::Parse("https://Example.com/a/b.json?x=/y")->FileName(), "b.json");
  EXPECT_EQ(Url::Parse("https://Example.com/a/b")->Origin(), "https://example.com:443");
  EXPECT_EQ(Url::Parse("https://example.com/a/b")->Resolve("../c?d")->ToString(), "https://example.com/c?d");
  EXPECT_FALSE(Url::Parse("http://127.0.0.1.example.com/")->IsSecure());
  EXPECT_FALSE(Url::Parse("http://localhost@example.com/"));
}

// A remote page or redirect that led to plain http on this machine reached whatever listens there.
TEST(Url, LeadsToPlainHttpOnThisMachineOnlyFromIt) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"https://example.com/", "https://example.org/", true},   {"https://example.com/", "http://127.0.0.1:8080/", false},
      {"https://example.com/", "http://localhost/", false},     {"http://127.0.0.1:8080/", "http://127.0.0.1:9000/", true},
      {"http://127.0.0.1:8080/", "https://example.com/", true},
  };
  for (const auto& [from, to, mayLead] : cases)
    EXPECT_EQ(Url::Parse(from)->MayLeadTo(*Url::Parse(to)), mayLead) << from << " " << to;
}

}  // namespace
}  // namespace Vorlan::Engine
