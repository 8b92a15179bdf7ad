#pragma once

#include <functional>
#include <string>

#include "Core/Reactive/Stream.h"

namespace Vorlan::Domain::Api::Model {

/// A failed request as the player is told of it, and what happens once the modal closes. With no flag set, only the request queue
/// is emptied.
struct Error {
  std::string ServerMessage;
  std::string Title;
  std::string Message;
  int Code = 0;
  bool IsRetry = false;
  bool IsServerMaintenance = false;
  bool IsBackToTitle = false;
  bool IsBackToHome = false;
  bool IsShutDown = false;
};
using IError = Error;

/// Drives the connecting indicator.
class IAPIConnectorObservable {
 public:
  virtual ~IAPIConnectorObservable() = default;
  [[nodiscard]] virtual Stream<> OnStarted() const = 0;
  /// Carries the number of requests still queued.
  [[nodiscard]] virtual Stream<int> OnCompleted() const = 0;
};

class IAPIErrorObservable {
 public:
  virtual ~IAPIErrorObservable() = default;
  /// The queue is held until one of the `IAPIErrorAction` answers.
  [[nodiscard]] virtual Stream<Error> OnFailed() const = 0;
  [[nodiscard]] virtual Stream<> OnCleared() const = 0;
  [[nodiscard]] virtual Stream<> OnPauseCanceled() const = 0;
};

/// The answers to a failure.
class IAPIErrorAction {
 public:
  virtual ~IAPIErrorAction() = default;
  /// Goes on waiting for the held request.
  virtual void CancelPause() = 0;
  /// Sends the held request again.
  virtual void ReConnect() = 0;
  /// Drops every request; none of their callbacks runs.
  virtual void ClearConnectAll() = 0;
};

/// Tells the player that the device's data cannot be written, as on a full or read-only disk, when what they asked for cannot
/// go on without it: each time, though a spell of failed writes is otherwise told of once.
class IStorageErrorNotice {
 public:
  virtual ~IStorageErrorNotice() = default;
  /// `closed` runs once the player has closed the notice, or once it has gone without closing, cleared away with the other
  /// modals. While one shows, no other opens, and `closed` waits for that one.
  virtual void Tell(std::function<void()> closed) = 0;
};

}  // namespace Vorlan::Domain::Api::Model
