#include "Engine/Net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <set>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Net/Url.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Engine {
namespace {

constexpr int MaxRedirects = 5;
constexpr std::int64_t MaxBodyInMemory = 256 << 20;
constexpr long ConnectSeconds = 90;
/// libcurl reads a bounded amount at each call; this is how long a frame goes on calling it while data keep coming.
constexpr auto FrameBudget = std::chrono::milliseconds(3);

/// The content library classifies failures by these words.
std::string Describe(CURLcode code) {
  const auto because = [code](std::string_view cause) { return fmt::format("{} ({})", cause, curl_easy_strerror(code)); };
  switch (code) {
    case CURLE_URL_MALFORMAT:
      return because("不正な形式のURLです");
    case CURLE_OUT_OF_MEMORY:
      return because("メモリ不足です");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return because("インターネット接続がありません");
    case CURLE_WRITE_ERROR:
      return because("データを書き込めません");
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
      return because("データを読み取れません");
    case CURLE_OPERATION_TIMEDOUT:
      return because("タイムアウトしました");
    default:
      return because("通信に失敗しました");
  }
}

std::set<std::string>& PlainOrigins() {
  static std::set<std::string> origins;
  return origins;
}

std::string EncodeForm(const HttpFields& form) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form) fields.push_back(Text::UrlEncode(name) + "=" + Text::UrlEncode(value));
  return Text::Join(fields, "&");
}

}  // namespace

/// One request, through all its redirects. It waits for room on a connection to its origin, goes out, and ends.
class HttpClient::Transfer {
 public:
  Transfer(HttpClient& client, HttpRequest request, OnDone onDone)
      : client_(client), request_(std::move(request)), onDone_(std::move(onDone)), since_(client.options_.now()) {
    Prepare();
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { Close(); }

  /// Waiting for room on a connection to its origin.
  [[nodiscard]] bool IsWaiting() const { return isWaiting_; }
  /// Out on a connection.
  [[nodiscard]] bool IsOut() const { return easy_ != nullptr; }
  /// Its file is being put in place, after the last byte came.
  [[nodiscard]] bool IsCommitting() const { return committed_ && !committed_->IsDone(); }
  [[nodiscard]] bool IsRunning() const { return IsWaiting() || IsOut() || IsCommitting(); }
  [[nodiscard]] const std::string& Origin() const { return origin_; }
  [[nodiscard]] bool IsUrgent() const { return request_.isUrgent; }

  /// Whether one who waits for answers should go on waiting for this one. It is slow, not silent, while it is young or while
  /// answers to any request keep coming: a server that answers a batch in turn on a loaded machine leaves the back of its queue
  /// without a byte for far longer than one answer takes. Once given up on, it stays so, so that a request that the server never
  /// answers costs a waiter its patience once rather than after every answer to another.
  bool IsAwaited(Clock::duration patience) {
    if (!IsRunning() || givenUp_) return false;
    givenUp_ = client_.options_.now() - std::max(since_, client_.lastProgress_) >= patience;
    return !givenUp_;
  }
  Lifetime& Scope() { return scope_; }

  void Close() {
    isWaiting_ = false;
    if (easy_) curl_multi_remove_handle(Multi(), easy_.get());
    easy_.reset();
    headers_.reset();
    draft_.reset();
  }

  void GoOut() {
    isWaiting_ = false;
    since_ = std::max(since_, client_.options_.now());
    if (!request_.saveTo.empty()) OnDisk([this] { draft_ = std::make_unique<Files::Draft>(request_.saveTo); });
    if (response_.IsSuccess()) Connect(*Url::Parse(request_.url));
  }

  /// libcurl has finished the present exchange.
  void End(CURLcode code) {
    response_.status = Status();
    const char* location = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &location);
    if (code == CURLE_OK && location && redirects_++ < MaxRedirects) return Redirect(location);
    if (response_.error.empty()) response_.error = Judge(code);
    // Synced and renamed off the frame; the caller hears of the answer once the file is in its place.
    if (draft_ && response_.IsSuccess()) committed_ = Files::CommitLater(std::move(draft_));
    client_.lastProgress_ = client_.options_.now();
    Close();
  }

  /// Tells the caller how things stand, and ends the scope with the outcome.
  void Report() {
    if (hasGoneOut_ && !isToldSent_ && !scope_.IsEnded()) {
      isToldSent_ = true;
      if (request_.onSent) request_.onSent();
    }
    if (hasGoneOut_ && request_.onProgress && !scope_.IsEnded()) request_.onProgress(received_);
    if (IsRunning() || scope_.IsEnded()) return;
    if (committed_ && committed_->IsFailed() && response_.IsSuccess())
      response_.error = fmt::format("{}: {}", Describe(CURLE_WRITE_ERROR), committed_->Error());
    scope_.End();
    onDone_(response_);
  }

 private:
  CURLM* Multi() const { return client_.multi_.get(); }

  /// Checks the request to be sent, or sent again to where `from` redirected it, and queues it.
  void Prepare(const std::optional<Url>& from = std::nullopt) {
    response_ = {.url = request_.url};
    received_ = 0;
    const auto url = Url::Parse(request_.url);
    response_.error = url ? Objection(*url, from) : Describe(CURLE_URL_MALFORMAT);
    if (!response_.IsSuccess()) return;
    origin_ = url->Origin();
    isWaiting_ = true;
  }

  [[nodiscard]] std::string Objection(const Url& url, const std::optional<Url>& from) const {
    if (!url.IsSecure()) return "Plain http is allowed only to this machine";
    if (!url.IsHttps() && !PlainOrigins().contains(url.Origin()))
      return "Plain http is allowed only to a local server that the game was told of";
    if (from && !from->MayLeadTo(url)) return "Another machine may not redirect to plain http on this one";
    for (const auto& [name, value] : request_.headers) {
      const bool isToken = !name.empty() && Text::UrlEncode(name) == name;
      if (!isToken || Text::HasControlCharacters(value)) return fmt::format("The header {} is malformed", Text::UrlEncode(name));
    }
    return {};
  }

  void Connect(const Url& url) {
    for (const auto& [name, value] : request_.headers) {
      // "Name;" is libcurl's way to send an empty value; "Name:" would drop the header.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    easy_.reset(curl_easy_init());
    Set(CURLOPT_URL, url.ToString().c_str());
    Set(CURLOPT_HTTPHEADER, headers_.get());
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(client_.options_.stallTime.count()));
    Set(CURLOPT_BUFFERSIZE, long{CURL_MAX_WRITE_SIZE} * 16);
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t size, void* self) -> std::size_t {
          return static_cast<Transfer*>(self)->Receive({bytes, size}) ? size : 0;
        });
    if (url.IsLoopback()) Set(CURLOPT_PROXY, "");
    if (request_.method == HttpMethod::Post) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(request_.form).c_str());
    curl_multi_add_handle(Multi(), easy_.get());
    hasGoneOut_ = true;
  }

  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  [[nodiscard]] int Status() const {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  bool Receive(std::string_view bytes) {
    const bool isWanted = Status() / 100 == 2;
    const std::int64_t limit = isWanted ? request_.expectedSize.value_or(MaxBodyInMemory) : MaxBodyInMemory;
    received_ += std::ssize(bytes);
    client_.lastProgress_ = client_.options_.now();
    if (received_ > limit)
      response_.error = fmt::format("The answer is longer than {} bytes", limit);
    else if (request_.budget && std::ssize(bytes) > request_.budget->left)
      response_.error = "The answer is longer than what is left of its budget";
    else if (draft_ && isWanted)
      OnDisk([&] { draft_->Append(bytes); });
    else
      response_.body += bytes;
    if (request_.budget && response_.IsSuccess()) request_.budget->left -= std::ssize(bytes);
    return response_.IsSuccess();
  }

  [[nodiscard]] std::string Judge(CURLcode code) const {
    if (code != CURLE_OK) return Describe(code);
    if (response_.status / 100 != 2) return fmt::format("HTTP {}", response_.status);
    if (request_.expectedSize.value_or(received_) != received_) return Describe(CURLE_PARTIAL_FILE);
    return {};
  }

  /// The next address waits its turn at its own origin, ahead of what was sent after it.
  void Redirect(std::string location) {
    const auto target = Url::Parse(location);
    const auto from = Url::Parse(request_.url);
    const bool staysHome = target && target->Origin() == from->Origin();
    const bool keepsMethod = response_.status == 307 || response_.status == 308;
    if (!staysHome) request_.headers.clear();
    if (!staysHome || !keepsMethod) request_.method = HttpMethod::Get;
    request_.url = std::move(location);
    Close();
    Prepare(from);
  }

  void OnDisk(const auto& action) {
    try {
      action();
    } catch (const Failure& failure) {
      response_.error = fmt::format("{}: {}", Describe(CURLE_WRITE_ERROR), failure.what());
    }
  }

  HttpClient& client_;
  HttpRequest request_;
  OnDone onDone_;
  HttpResponse response_;
  std::string origin_;
  /// When it was sent, or later went out.
  Clock::time_point since_;
  std::int64_t received_ = 0;
  int redirects_ = 0;
  bool isWaiting_ = false;
  bool hasGoneOut_ = false;
  bool isToldSent_ = false;
  bool givenUp_ = false;
  std::unique_ptr<Files::Draft> draft_;
  Files::Written committed_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
  Lifetime scope_;
};

HttpClient::HttpClient(const FrameLoop& loop) : HttpClient(loop, Options{}) {}

HttpClient::HttpClient(const FrameLoop& loop, Options options)
    : options_(std::move(options)),
      multi_(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }),
      lastProgress_(options_.now()) {
  loop.OnFrameStart().Subscribe(lifetime_, [this] {
    Advance();
    Deliver();
  });
  // Requests that finished during a long frame, such as a loading screen's, make room for those that wait before the next one
  // begins, so that the server is not idle while the game draws.
  loop.OnEndOfFrame().Subscribe(lifetime_, [this] { Advance(); });
}

HttpClient::~HttpClient() = default;

void HttpClient::Send(Lifetime& lifetime, HttpRequest request, OnDone onDone) {
  Transfer& transfer = *transfers_.emplace_back(std::make_shared<Transfer>(*this, std::move(request), std::move(onDone)));
  transfer.Scope().OnEnd([&transfer] { transfer.Close(); });
  transfer.Scope().EndWith(lifetime);
  LetOut();
}

void HttpClient::AllowPlainHttp(std::string_view url) {
  if (const auto parsed = Url::Parse(url); parsed && parsed->IsLoopback() && !parsed->IsHttps())
    PlainOrigins().insert(parsed->Origin());
}

void HttpClient::WaitForAnswers(std::chrono::milliseconds patience, const std::function<bool()>& isServerAnswering) {
  // Each is judged at every turn, also those behind one that is still awaited, so that whether a request is given up on does not
  // depend on its place in the queue.
  const auto isAwaited = [patience](const auto& transfer) { return transfer->IsAwaited(patience); };
  for (Advance();; Advance()) {
    if (isServerAnswering && isServerAnswering()) lastProgress_ = options_.now();
    if (std::ranges::count_if(transfers_, isAwaited) == 0) return;
    curl_multi_poll(multi_.get(), nullptr, 0, 10, nullptr);
  }
}

void HttpClient::Advance() {
  if (transfers_.empty()) return;
  // The budget is the processor's, so it is measured in real time whatever clock the patience has.
  const auto deadline = Clock::now() + FrameBudget;
  LetOut();
  for (int ready = 1; ready > 0 && Clock::now() < deadline;) {
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      static_cast<Transfer*>(transfer)->End(message->data.result);
    }
    // What a finished request made room for goes out at once, on the connection that it leaves.
    if (!LetOut()) curl_multi_wait(multi_.get(), nullptr, 0, 0, &ready);
  }
}

bool HttpClient::LetOut() {
  std::map<std::string_view, int> out;
  for (const auto& transfer : transfers_) {
    if (transfer->IsOut()) ++out[transfer->Origin()];
  }
  bool isAnyLetOut = false;
  for (const auto& transfer : transfers_) {
    if (!transfer->IsWaiting()) continue;
    int& count = out[transfer->Origin()];
    if (count >= options_.connectionsPerOrigin && !transfer->IsUrgent()) continue;
    transfer->GoOut();
    if (transfer->IsOut()) ++count;
    isAnyLetOut = true;
  }
  return isAnyLetOut;
}

void HttpClient::Deliver() {
  for (const auto& transfer : std::vector(transfers_)) Contain([&] { transfer->Report(); });
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->Scope().IsEnded(); });
}

}  // namespace Vorlan::Engine
