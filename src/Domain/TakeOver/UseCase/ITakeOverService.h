#pragma once

#include <string>

#include "Core/Callback.h"
#include "Domain/TakeOver/Model/TakeOverModel.h"

namespace Vorlan::Domain::TakeOver::UseCase {

/// Moves an account between devices. Each `failed` gets a text to show; no other error modal opens.
class ITakeOverService {
 public:
  virtual ~ITakeOverService() = default;

  /// On the old device: has the server issue a password.
  virtual void GetPassword(Lifetime& lifetime, Completion<std::string> succeeded, Completion<std::string> failed) = 0;
  /// On the new device: has the pair checked, and records the take-over as pending.
  virtual void CheckTakeOver(Lifetime& lifetime, const Model::TakeOverModel& pair, Completion<> succeeded,
                             Completion<std::string> failed) = 0;
  /// Replaces the device's identity and empties the player's stores.
  virtual void RunTakeOver(Lifetime& lifetime, const Model::TakeOverModel& pair, Completion<> succeeded,
                           Completion<std::string> failed) = 0;

  /// Whether one is pending.
  [[nodiscard]] virtual bool IsTakeOver() const = 0;
  /// Asks the server how a pending take-over has ended. `callback` is told whether the device has the new account, or why not.
  virtual void CheckPreUserData(Lifetime& lifetime, Completion<bool, std::string> callback) = 0;
  virtual void DeleteTakeOverUserDate() = 0;
};

}  // namespace Vorlan::Domain::TakeOver::UseCase
