#pragma once

#include <memory>

#include "Domain/AdReward/UseCase/IAdRewardRenderable.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaPorts.h"
#include "Domain/Menu/ShopMenu/UseCase/TransitionShopMenu.h"
#include "Domain/Notification/UseCase/BannerDisplayers.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"

namespace Vorlan::Domain::Menu::GachaMenu::UseCase {

/// Rolls and starts the summon. The banners of cleared missions are held back from then on, until the gacha screens let them go,
/// also after a failed roll.
/// A roll whose answer names nothing drawn starts none: the player is told that it was made, and the lineups are read again.
class GachaRoll : public Subscriber {
 public:
  GachaRoll(Model::IGacha& gacha, IGachaService& service, IGachaEmissaryRenderable& summon,
            Notification::UseCase::IMissionClearedNotificationDisplayer& banners, IGachaTopRendarable& top,
            Common::UseCase::ICloseMessageSmallRenderable& messages)
      : gacha_(gacha), service_(service), summon_(summon), banners_(banners), top_(top), messages_(messages) {}
  void Do(int lineupId, int settingId, int rollCount);

 private:
  Model::IGacha& gacha_;
  IGachaService& service_;
  IGachaEmissaryRenderable& summon_;
  Notification::UseCase::IMissionClearedNotificationDisplayer& banners_;
  IGachaTopRendarable& top_;
  Common::UseCase::ICloseMessageSmallRenderable& messages_;
};
using IGachaRoll = GachaRoll;

/// Opens the confirmation that fits a roll button's cost and the player's balance.
class OpenModalGachaConfirm : public Subscriber {
 public:
  OpenModalGachaConfirm(const IGachaService& service, Model::IGacha& gacha, IGachaRoll& roll, IModalGachaConfirmRendarable& modal,
                        AdReward::UseCase::IAdRewardRenderable& adverts, const UsefulPass::UseCase::IUsefulPassService& passes,
                        ShopMenu::UseCase::ITransitionShopMenu& shop, const User::Model::Wallet& wallet);
  void Do(const Model::GachaCost& cost);

 private:
  template <class Parameters>
  void Open(Model::GachaConfirmation confirmation) {
    modal_.Render(std::make_shared<Parameters>(std::move(confirmation)));
  }

  const IGachaService& service_;
  Model::IGacha& gacha_;
  IGachaRoll& roll_;
  IModalGachaConfirmRendarable& modal_;
  AdReward::UseCase::IAdRewardRenderable& adverts_;
  const UsefulPass::UseCase::IUsefulPassService& passes_;
  ShopMenu::UseCase::ITransitionShopMenu& shop_;
  const User::Model::Wallet& wallet_;
};
using IOpenModalGachaConfirm = OpenModalGachaConfirm;

}  // namespace Vorlan::Domain::Menu::GachaMenu::UseCase
