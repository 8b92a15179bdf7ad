#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Core/Ambient.h"
#include "Engine/Net/Http.h"

namespace Vorlan::Engine {

/// HTTP over libcurl, advanced at the start of each frame. It verifies certificates and host names, allows plain http only to
/// the local servers that it was told of, and there only from this machine, and refuses control characters in headers. It keeps a
/// few connections open to each origin and reuses them; the requests beyond those wait in the order in which they were sent,
/// unless urgent, and a request's time-outs run from when it goes out.
class HttpClient final : public IHttpClient, public Ambient<HttpClient> {
 public:
  using Clock = std::chrono::steady_clock;

  struct Options {
    /// A burst of requests, such as a battle's bundles, would otherwise open as many connections, each with its handshake.
    int connectionsPerOrigin = 6;
    /// How long a request that has gone out may receive nothing before it fails: longer than the API client's own time-out,
    /// which therefore decides for its requests.
    std::chrono::seconds stallTime{120};
    /// The time that `WaitForAnswers` measures its patience in.
    std::function<Clock::time_point()> now = Clock::now;
  };

  /// Its transfers advance, and their callbacks run, in the frames of `loop`.
  explicit HttpClient(const FrameLoop& loop);
  HttpClient(const FrameLoop& loop, Options options);
  ~HttpClient() override;

  void Send(Lifetime& lifetime, HttpRequest request, OnDone onDone) override;

  /// Lets plain http reach the origin of this address, if it is on this machine, such as a local server that the settings
  /// name. For the whole process, as the settings are.
  static void AllowPlainHttp(std::string_view url);

  static constexpr std::chrono::milliseconds DefaultPatience = std::chrono::seconds(5);

  /// Blocks until every request has its outcome, so that a run in simulated time does not depend on the network's speed. It gives
  /// up on a request once its sending, its going out and the latest byte or outcome of any request all lie `patience` back: a
  /// request that is never answered lets simulated time run on, and its own time-out come. A server that can say so tells
  /// through `isServerAnswering` that it is still working on an answer, which counts as progress: an answer that takes it longer
  /// than the patience to begin is waited for too. The callbacks still come with the next frame.
  void WaitForAnswers(std::chrono::milliseconds patience = DefaultPatience, const std::function<bool()>& isServerAnswering = {});

 private:
  class Transfer;

  void Advance();
  /// Lets out the waiting requests that their origins have room for, in the order in which they were sent. Answers whether any
  /// went out.
  bool LetOut();
  void Deliver();

  Options options_;
  std::unique_ptr<void, void (*)(void*)> multi_;
  Clock::time_point lastProgress_;
  std::vector<std::shared_ptr<Transfer>> transfers_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Engine
