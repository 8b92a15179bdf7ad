#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/OrderedMap.h"
#include "Core/Reactive/Stream.h"
#include "Data/Api/Error.h"
#include "Data/Api/Response/JsonResponseBase.h"
#include "Domain/Api/Model/Error.h"

namespace Vorlan::Data::Api {

enum class ConnectType { Post, Get };

/// Describes one request.
struct ConnectOne {
  Api::ConnectType ConnectType = Api::ConnectType::Post;
  /// The endpoint's path, to which the client puts the server's address in front as it queues the request.
  std::string Url;
  OrderedMap<std::string, std::string> Parameters;
  /// Queues the request even if its URL is queued already. Otherwise it is dropped without a callback, which stops double taps.
  bool IsMultiRegist = false;
  /// Offers a retry after a time-out, a dropped connection or an answer that cannot be read, rather than ending the game on the
  /// last two. The retry carries the same nonce, so that the server answers again what it has already done.
  bool IsRetrySelect = false;
  bool IsShowConnecting = true;
  /// Lets the answer replace the announcements about heroes and gadgets.
  bool IsUpdateUnitGetInformation = true;
  /// Treats changed data versions as a failure; otherwise the answer's versions are just stored.
  bool CheckMasterVersion = true;
  /// Keeps failures from the common error modals, because the caller shows its own.
  bool IsFailureHandled = false;
  /// Sends the player Home once a failure's notice is closed, for a request whose screen has nothing left to offer without its
  /// answer.
  bool IsBackToHomeOnFailure = false;
  /// Reads the answer; sets `JsonData` if it cannot.
  std::function<std::unique_ptr<Response::JsonResponseBase>(std::string_view)> Parser;
  /// Runs after the stores have been updated.
  std::function<void(const Response::JsonResponseBase&)> Succeeded;
  /// May run more than once, and be followed by `Succeeded` if the request is sent again.
  std::function<void(int code, const std::string& message)> Failed;
};
using IConnectOne = ConnectOne;

/// The queue of requests to the game server.
class IAPIConnector : public Domain::Api::Model::IAPIErrorAction {
 public:
  /// Queues a request, which goes out in a later frame. Once `lifetime` has ended the request still runs and its answer still
  /// reaches the stores, but its callbacks do not run.
  virtual void WWW(Lifetime& lifetime, ConnectOne request) = 0;
};

/// The queue's own events; `ErrorReceiver` turns them into the domain's.
class IAPIConnectorObserbable {
 public:
  virtual ~IAPIConnectorObserbable() = default;
  [[nodiscard]] virtual Stream<std::shared_ptr<const ConnectOne>> OnStarted() const = 0;
  /// Carries the number of requests still queued.
  [[nodiscard]] virtual Stream<int> OnCompleted() const = 0;
  [[nodiscard]] virtual Stream<Error> OnFailed() const = 0;
  [[nodiscard]] virtual Stream<> OnCleared() const = 0;
  [[nodiscard]] virtual Stream<> OnPauseCanceled() const = 0;
};

/// The token that the user answer issued and every later request carries. Never log it.
class RequestToken {
 public:
  [[nodiscard]] const std::string& Token() const { return token_; }
  void Update(std::string token) { token_ = std::move(token); }

 private:
  std::string token_;
};
using IRequestToken = RequestToken;

}  // namespace Vorlan::Data::Api
