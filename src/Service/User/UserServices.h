/*
 * Two unrelated services: one forwards the account requests to the user repository and can empty
 * the local stores, the other turns the player's present level into lookups in the experience
 * table.
 */
#pragma once

#include "Data/Api/UserUpdateReflection.h"
#include "Data/Repository/Player/UserRepository.h"
#include "Domain/User/UseCase/UserPorts.h"

namespace Vorlan::Service::User {

/// Serves the account requests of the start-up.
class UserService final : public Domain::User::UseCase::IUserService {
 public:
  UserService(Data::Repository::UserRepository& user, Data::Api::UserUpdateReflection& stores) : user_(user), stores_(stores) {}

  void RequestGetUser(Lifetime& lifetime, Completion<> succeeded, Completion<> failed) override {
    user_.RequestGetUser(lifetime, succeeded, failed);
  }
  void RequestLogin(Lifetime& lifetime, Completion<> succeeded, Completion<> failed) override {
    user_.RequestLogin(lifetime, succeeded, failed);
  }
  // A single callback receives the outcome, unlike the pairs of callbacks above.
  void RequestCanConnect(Lifetime& lifetime, ConnectResult onResult) override { user_.RequestCanConnect(lifetime, onResult); }
  // Clears the stores through the reflection and sends no request from here, so it has no
  // callback.
  void DeleteUserData() override { stores_.ClearAll(); }

 private:
  Data::Repository::UserRepository& user_;
  Data::Api::UserUpdateReflection& stores_;
};

/// Looks up the totals of experience around the player's present level.
class PlayerLevelExpSettingsService final : public Domain::User::UseCase::IPlayerLevelExpSettingsService {
 public:
  PlayerLevelExpSettingsService(const Data::Repository::PlayerLevelExpSettingsRepository& levels,
                                const Domain::User::Model::UserAttribute& player)
      : levels_(levels), player_(player) {}

  // The table is asked for the level below: at level 5 it looks up 4, and at level 1 it looks up
  // 0, so the repository has to cope with a level 0.
  [[nodiscard]] int GetPrevNeedNextLevelExp() const override { return levels_.GetNeedNextLevelExp(player_.Level.Value() - 1); }
  [[nodiscard]] int GetNeedNextLevelExp() const override { return levels_.GetNeedNextLevelExp(player_.Level.Value()); }
  [[nodiscard]] int GetNowMaxExp() const override { return levels_.GetNowExp(player_.Level.Value()); }

 private:
  const Data::Repository::PlayerLevelExpSettingsRepository& levels_;
  // Kept as a reference and read on every call, so a level-up shows at once without making the
  // service anew.
  const Domain::User::Model::UserAttribute& player_;
};

}  // namespace Vorlan::Service::User
