#pragma once

#include "Core/Callback.h"
#include "Core/Lifetime.h"
#include "Domain/Menu/LoginBonusMenu/Model/LoginBonus.h"

namespace Vorlan::Domain::Menu::LoginBonusMenu::UseCase {

/// The daily login and its bonuses, which are held from each answer until `Clear`.
class ILoginBonusService {
 public:
  virtual ~ILoginBonusService() = default;
  /// Also renews the player's useful passes. `succeeded` is told whether a bonus came.
  virtual void RequestLogin(Lifetime& lifetime, Completion<bool> succeeded, Completion<> failed) = 0;
  /// With `isLogin`, today's reward counts as just received.
  virtual void RequestLoginBonusList(Lifetime& lifetime, Completion<Model::LoginBonuses> succeeded, Completion<> failed,
                                     bool isLogin) = 0;
  virtual void RequestLoginBonusAdReward(Lifetime& lifetime, int loginBonusSettingId,
                                         Completion<Model::LoginBonuses, Model::LoginBonusAdRewardGroupModel> succeeded,
                                         Completion<> failed) = 0;
  /// Forgets the bonuses and remembers that today's screen has been shown.
  virtual void Clear() = 0;
  /// Whether the screen is still to be shown.
  [[nodiscard]] virtual bool HasLoginBonus() const = 0;
  /// Whether a held bonus offers advert rewards.
  [[nodiscard]] virtual bool HasNormalLoginBonus() const = 0;
  [[nodiscard]] virtual const Model::LoginBonuses& GetLoginBonusList() const = 0;
};

/// The view of the sheets.
class ILoginBonusTopRenderer {
 public:
  virtual ~ILoginBonusTopRenderer() = default;
  virtual void Show(const Model::LoginBonuses& bonuses) = 0;
  virtual void ReceiveReward(const Model::LoginBonuses& bonuses, const Model::LoginBonusAdRewardGroupModel& granted) = 0;
  virtual void Remove() = 0;
};

class ILoginBonusTopRendarable {
 public:
  virtual ~ILoginBonusTopRendarable() = default;
  /// Hides the home header.
  virtual void HiddenHeder() = 0;
};

}  // namespace Vorlan::Domain::Menu::LoginBonusMenu::UseCase
