/*
 * Declares the holder of the login bonuses, which joins the API, the translation, the player's
 * passes and a stored preference. Answers to login and list requests replace the held bonuses, and
 * Clear drops them and marks them as displayed.
 */
#pragma once

#include "Data/Api/Connector/AccountApis.h"
#include "Data/Translation/Home/LoginBonus.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Domain/User/Model/UserPreferences.h"

namespace Vorlan::Data::Repository {

/// Sends the daily login, and holds the bonuses of the last answer.
class LoginBonusRepository final : public Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusService {
 public:
  using Bonuses = Translation::BonusModel::LoginBonuses;
  using Granted = Translation::BonusModel::LoginBonusAdRewardGroupModel;

  LoginBonusRepository(Api::Connector::ILoginBonusApi& api, Domain::User::Model::IUserPreferences& preferences,
                       const Translation::LoginBonus& translation, Domain::UsefulPass::UseCase::IUsefulPassService& passes)
      : api_(api), preferences_(preferences), translation_(translation), passes_(passes) {}

  void RequestLogin(Lifetime& lifetime, Completion<bool> succeeded, Completion<> failed) override;
  // The isLogin flag goes to the translation unchanged; RequestLogin passes true in its place.
  void RequestLoginBonusList(Lifetime& lifetime, Completion<Bonuses> succeeded, Completion<> failed, bool isLogin) override;
  void RequestLoginBonusAdReward(Lifetime& lifetime, int loginBonusSettingId, Completion<Bonuses, Granted> succeeded,
                                 Completion<> failed) override;
  void Clear() override;
  // Can be true with an empty list: before any answer, a preference that is still not displayed is
  // enough. After a login without bonuses, the preference alone decides.
  [[nodiscard]] bool HasLoginBonus() const override { return !bonuses_.empty() || !preferences_.IsLoginBonusDisplayed(); }
  [[nodiscard]] bool HasNormalLoginBonus() const override;
  // Refers to the held list itself, which the next login or list answer overwrites and Clear
  // empties; copy it to keep it longer.
  [[nodiscard]] const Bonuses& GetLoginBonusList() const override { return bonuses_; }

 private:
  Api::Connector::ILoginBonusApi& api_;
  Domain::User::Model::IUserPreferences& preferences_;
  const Translation::LoginBonus& translation_;
  Domain::UsefulPass::UseCase::IUsefulPassService& passes_;
  Bonuses bonuses_;
};

}  // namespace Vorlan::Data::Repository
