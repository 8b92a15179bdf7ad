#include "Engine/Net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Net/Url.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int MaxRedirects = 5;
constexpr std::int64_t MaxBodyInMemory = 256 << 20;
/// Longer than the API client's own time-out, which therefore decides for its requests.
constexpr long StallSeconds = 120;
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

std::string EncodeForm(const HttpFields& form) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form) fields.push_back(Text::UrlEncode(name) + "=" + Text::UrlEncode(value));
  return Text::Join(fields, "&");
}

}  // namespace

/// One request, through all its redirects.
class HttpClient::Transfer {
 public:
  Transfer(CURLM* multi, Clock::time_point& lastProgress, HttpRequest request, OnDone onDone)
      : multi_(multi), lastProgress_(lastProgress), request_(std::move(request)), onDone_(std::move(onDone)) {
    Begin();
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { Close(); }

  [[nodiscard]] bool IsRunning() const { return easy_ != nullptr; }
  /// Whether one who waits for answers should go on waiting for this one. It is slow, not silent, while it is young or while
  /// answers to any request keep coming: a server that answers a batch in turn on a loaded machine leaves the back of its queue
  /// without a byte for far longer than one answer takes. Once given up on, it stays so, so that a request that the server never
  /// answers costs a waiter its patience once rather than after every answer to another.
  bool IsAwaited(Clock::duration patience) {
    if (!IsRunning() || givenUp_) return false;
    givenUp_ = Clock::now() - std::max(started_, lastProgress_) >= patience;
    return !givenUp_;
  }
  Lifetime& Scope() { return scope_; }

  void Close() {
    if (easy_) curl_multi_remove_handle(multi_, easy_.get());
    easy_.reset();
    headers_.reset();
    draft_.reset();
  }

  /// libcurl has finished the present exchange.
  void End(CURLcode code) {
    response_.status = Status();
    const char* location = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &location);
    if (code == CURLE_OK && location && redirects_++ < MaxRedirects) return Redirect(location);
    if (response_.error.empty()) response_.error = Judge(code);
    if (draft_ && response_.IsSuccess()) OnDisk([this] { draft_->Commit(); });
    lastProgress_ = Clock::now();
    Close();
  }

  /// Tells the caller how things stand, and ends the scope with the outcome.
  void Report() {
    if (request_.onProgress && !scope_.IsEnded()) request_.onProgress(received_);
    if (IsRunning() || scope_.IsEnded()) return;
    scope_.End();
    onDone_(response_);
  }

 private:
  void Begin() {
    response_ = {.url = request_.url};
    received_ = 0;
    const auto url = Url::Parse(request_.url);
    response_.error = url ? Objection(*url) : Describe(CURLE_URL_MALFORMAT);
    if (response_.IsSuccess() && !request_.saveTo.empty()) OnDisk([this] { draft_.emplace(request_.saveTo); });
    if (response_.IsSuccess()) Connect(*url);
  }

  [[nodiscard]] std::string Objection(const Url& url) const {
    if (!url.IsSecure()) return "Plain http is allowed only to this machine";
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
    Set(CURLOPT_LOW_SPEED_TIME, StallSeconds);
    Set(CURLOPT_BUFFERSIZE, long{CURL_MAX_WRITE_SIZE} * 16);
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t size, void* self) -> std::size_t {
          return static_cast<Transfer*>(self)->Receive({bytes, size}) ? size : 0;
        });
    if (url.IsLoopback()) Set(CURLOPT_PROXY, "");
    if (request_.method == HttpMethod::Post) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(request_.form).c_str());
    curl_multi_add_handle(multi_, easy_.get());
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
    lastProgress_ = Clock::now();
    if (received_ > limit)
      response_.error = fmt::format("The answer is longer than {} bytes", limit);
    else if (draft_ && isWanted)
      OnDisk([&] { draft_->Append(bytes); });
    else
      response_.body += bytes;
    return response_.IsSuccess();
  }

  [[nodiscard]] std::string Judge(CURLcode code) const {
    if (code != CURLE_OK) return Describe(code);
    if (response_.status / 100 != 2) return fmt::format("HTTP {}", response_.status);
    if (request_.expectedSize.value_or(received_) != received_) return Describe(CURLE_PARTIAL_FILE);
    return {};
  }

  void Redirect(std::string location) {
    const auto target = Url::Parse(location);
    const bool staysHome = target && target->Origin() == Url::Parse(request_.url)->Origin();
    const bool keepsMethod = response_.status == 307 || response_.status == 308;
    if (!staysHome) request_.headers.clear();
    if (!staysHome || !keepsMethod) request_.method = HttpMethod::Get;
    request_.url = std::move(location);
    Close();
    Begin();
  }

  void OnDisk(const auto& action) {
    try {
      action();
    } catch (const Failure& failure) {
      response_.error = fmt::format("{}: {}", Describe(CURLE_WRITE_ERROR), failure.what());
    }
  }

  CURLM* multi_;
  Clock::time_point& lastProgress_;
  HttpRequest request_;
  OnDone onDone_;
  HttpResponse response_;
  Clock::time_point started_ = Clock::now();
  std::int64_t received_ = 0;
  int redirects_ = 0;
  bool givenUp_ = false;
  std::optional<Files::Draft> draft_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
  Lifetime scope_;
};

HttpClient::HttpClient() : multi_(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }) {
  FrameLoop::Current().OnFrameStart().Subscribe(lifetime_, [this] {
    Advance();
    Deliver();
  });
}

HttpClient::~HttpClient() = default;

void HttpClient::Send(Lifetime& lifetime, HttpRequest request, OnDone onDone) {
  Transfer& transfer =
      *transfers_.emplace_back(std::make_shared<Transfer>(multi_.get(), lastProgress_, std::move(request), std::move(onDone)));
  transfer.Scope().OnEnd([&transfer] { transfer.Close(); });
  transfer.Scope().EndWith(lifetime);
}

void HttpClient::WaitForAnswers(std::chrono::milliseconds patience) {
  const auto isAwaited = [patience](const auto& transfer) { return transfer->IsAwaited(patience); };
  for (Advance(); std::ranges::any_of(transfers_, isAwaited); Advance()) curl_multi_poll(multi_.get(), nullptr, 0, 10, nullptr);
}

void HttpClient::Advance() {
  if (transfers_.empty()) return;
  const auto deadline = Clock::now() + FrameBudget;
  for (int ready = 1, running = 0; ready > 0 && Clock::now() < deadline; curl_multi_wait(multi_.get(), nullptr, 0, 0, &ready)) {
    curl_multi_perform(multi_.get(), &running);
  }
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<Transfer*>(transfer)->End(message->data.result);
  }
}

void HttpClient::Deliver() {
  for (const auto& transfer : std::vector(transfers_)) Contain([&] { transfer->Report(); });
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->Scope().IsEnded(); });
}

}  // namespace Vorlan::Engine
