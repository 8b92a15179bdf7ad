#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "Core/Ambient.h"
#include "Engine/Net/Http.h"

namespace Vorlan::Engine {

/// HTTP over libcurl, advanced at the start of each frame. It verifies certificates and host names, allows plain http only to
/// this machine, and refuses control characters in headers.
class HttpClient final : public IHttpClient, public Ambient<HttpClient> {
 public:
  HttpClient();
  ~HttpClient() override;

  void Send(Lifetime& lifetime, HttpRequest request, OnDone onDone) override;

  /// Blocks until every request has its outcome, so that a run in simulated time does not depend on the network's speed. It gives
  /// up on a request once both its start and the latest byte or outcome of any request lie `patience` back: a request that is
  /// never answered lets simulated time run on, and its own time-out come. The callbacks still come with the next frame.
  void WaitForAnswers(std::chrono::milliseconds patience = std::chrono::seconds(5));

 private:
  class Transfer;

  void Advance();
  void Deliver();

  std::unique_ptr<void, void (*)(void*)> multi_;
  std::chrono::steady_clock::time_point lastProgress_;
  std::vector<std::shared_ptr<Transfer>> transfers_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Engine
