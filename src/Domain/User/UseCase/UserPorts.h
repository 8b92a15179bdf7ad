#pragma once

#include <functional>
#include <string>

#include "Core/Callback.h"
#include "Core/Lifetime.h"

namespace Vorlan::Domain::User::UseCase {

/// The account requests of the start-up.
class IUserService {
 public:
  /// An account that has moved to another device can connect, and is an error all the same.
  using ConnectResult = std::function<void(bool canConnect, bool isError, const std::string& message)>;

  virtual ~IUserService() = default;
  /// Registers a new player or fetches a known one, and saves the identity on the device.
  virtual void RequestGetUser(Lifetime& lifetime, Completion<> succeeded, Completion<> failed) = 0;
  virtual void RequestLogin(Lifetime& lifetime, Completion<> succeeded, Completion<> failed) = 0;
  /// Tries the identity that `IUser` holds now, and saves nothing.
  virtual void RequestCanConnect(Lifetime& lifetime, ConnectResult onResult) = 0;
  /// Empties the player's stores.
  virtual void DeleteUserData() = 0;
};

/// The totals of experience around the player's present level.
class IPlayerLevelExpSettingsService {
 public:
  virtual ~IPlayerLevelExpSettingsService() = default;
  /// Where the level before ended.
  [[nodiscard]] virtual int GetPrevNeedNextLevelExp() const = 0;
  /// Where the next level begins.
  [[nodiscard]] virtual int GetNeedNextLevelExp() const = 0;
  /// Where the present level began.
  [[nodiscard]] virtual int GetNowMaxExp() const = 0;
};

}  // namespace Vorlan::Domain::User::UseCase
