#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/OrderedMap.h"
#include "Core/Routine.h"

namespace Vorlan::Engine {

using HttpFields = OrderedMap<std::string, std::string>;

enum class HttpMethod { Get, Post };

/// Bytes that requests share between them, after decompression, such as a web page and the files that it links. Each answer
/// takes its bytes from it as they come, and fails as soon as it would take more than is left.
struct HttpBudget {
  std::int64_t left = 0;
};

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  /// Sent in order, empty values too, and never across a redirect to another origin.
  HttpFields headers;
  /// The form of a POST.
  HttpFields form;
  /// Where the body goes instead of the response. The file is only replaced by the whole body of a successful request.
  std::filesystem::path saveTo;
  /// A body of any other length is a failure.
  std::optional<std::int64_t> expectedSize;
  /// Shared with other requests, beside the limit of each.
  std::shared_ptr<HttpBudget> budget;
  /// Goes out at once, beside whatever is out to its origin, rather than wait for room there: for a call that the player waits
  /// on, which must not queue behind downloads that may take minutes, or never end.
  bool isUrgent = false;
  /// Told once the request has gone out, which may be after it waited for a connection to its host.
  std::function<void()> onSent;
  /// Told the number of bytes received so far, in each frame from the one in which it has gone out.
  std::function<void(std::int64_t)> onProgress;
};

struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  /// Also that of an error status.
  std::string body;
  /// Empty unless the transport failed or the status is no success. It holds neither header values nor the address.
  std::string error;
  /// The address that answered, after redirects.
  std::string url;

  [[nodiscard]] bool IsSuccess() const { return error.empty(); }
};

/// Sends HTTP requests without blocking.
class IHttpClient {
 public:
  using OnDone = std::function<void(const HttpResponse&)>;

  virtual ~IHttpClient() = default;

  /// Calls `onDone` once, in a later frame. Ending `lifetime` first aborts the request, or takes it from the queue, and nothing
  /// is called.
  virtual void Send(Lifetime& lifetime, HttpRequest request, OnDone onDone) = 0;
};

/// `Send` for a routine, whose cancellation aborts the request.
inline Task<HttpResponse> Request(IHttpClient& http, HttpRequest request) {
  co_return co_await Callback<HttpResponse>([&](const Emitter<HttpResponse>& done) {
    http.Send(done.Scope(), request, [done](const HttpResponse& response) { done.OnNext(response); });
  });
}

}  // namespace Vorlan::Engine
