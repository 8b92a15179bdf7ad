#include "Domain/Menu/GachaMenu/UseCase/GachaRoll.h"

namespace Vorlan::Domain::Menu::GachaMenu::UseCase {

using Model::CostType;

void GachaRoll::Do(int lineupId, int settingId, int rollCount) {
  banners_.SetIsActive(false);
  gacha_.StopGachaTopUpdate();
  const auto summon = [this, lineupId](const Model::GachaResultPtr& result) {
    // The roll has been made and paid for even so: an empty summon would tell the player nothing, and the top would offer the
    // rolls left before it. No result screen comes to let the banners go, so they go now.
    if (result->GachaItems.empty()) {
      banners_.SetIsActive(true);
      gacha_.StartGachaTopUpdate();
      messages_.Render(std::make_shared<Common::Model::CloseMessageSmallParameters>(
          "召喚完了", "召喚が完了しました。\n結果を表示できませんでしたが、\n召喚したものは付与されています。", "閉じる"));
      // The lineups as they stand now, selected again by the one rolled: the roll may have been the last of a lineup that has
      // ended since, and with none left open the top shows empty.
      const auto reread = [this, lineupId](std::vector<Model::GachaInfo> lineups) {
        gacha_.SetGachaInfos(std::move(lineups));
        gacha_.SetGachaInfoIndexByLineupId(lineupId);
        top_.Show();
      };
      return service_.RequestGachaLineUp(lifetime_, Api::Model::Reading::Again, reread, {});
    }
    gacha_.UpdateGachaInfo(result->GachaInfo);
    summon_.Show(result);
  };
  const auto* selected = gacha_.SelectGachaInfo();
  // A failure leaves the banners held and the top's refresh stopped, until the gacha screens show again.
  service_.RequestGachaRoll(lifetime_, {lineupId, settingId, rollCount, selected ? selected->WishUnit.UnitId() : 0}, summon, {});
}

OpenModalGachaConfirm::OpenModalGachaConfirm(const IGachaService& service, Model::IGacha& gacha, IGachaRoll& roll,
                                             IModalGachaConfirmRendarable& modal, AdReward::UseCase::IAdRewardRenderable& adverts,
                                             const UsefulPass::UseCase::IUsefulPassService& passes,
                                             ShopMenu::UseCase::ITransitionShopMenu& shop, const User::Model::Wallet& wallet)
    : service_(service),
      gacha_(gacha),
      roll_(roll),
      modal_(modal),
      adverts_(adverts),
      passes_(passes),
      shop_(shop),
      wallet_(wallet) {
  adverts_.PreLoadAd(App::Ad::AdUseID::Gacha);
}

void OpenModalGachaConfirm::Do(const Model::GachaCost& cost) {
  const auto* selected = gacha_.SelectGachaInfo();
  if (!selected) return;
  const Completion<int> roll =
      lifetime_.Guard([this, cost](int count) { roll_.Do(cost.GachaLineupId, cost.GachaSettingId, count); });
  Model::GachaConfirmation confirmation{*selected, cost, service_.RequestUserCost(cost), roll, false, &wallet_};
  const bool isAffordable = confirmation.UserGachaCost.Amount >= cost.Amount;
  switch (cost.CostType) {
    case CostType::Diamond:
    case CostType::PaidDiamond:
      if (isAffordable) return Open<Model::ModalCrystalConfirmParameters>(confirmation);
      confirmation.OnExecute = lifetime_.Guard([this](int) { shop_.Do(); });
      return Open<Model::ModalCrystalConfirmLuckParameters>(confirmation);
    case CostType::GachaTicket:
      if (cost.OutPerRoll <= 1) return Open<Model::ModalSingleTicketConfirmParameters>(confirmation);
      if (isAffordable) return Open<Model::ModalMultiTicketConfirmParameters>(confirmation);
      confirmation.OnExecute = [](int) {};
      return Open<Model::ModalMultiTicketLuckConfirmParameters>(confirmation);
    case CostType::Free:
      return Open<Model::ModalCrystalConfirmParameters>(confirmation);
    case CostType::Advert:
      confirmation.IsAdSkipAvailable = passes_.IsAdSkip();
      if (!confirmation.IsAdSkipAvailable) {
        confirmation.OnExecute = lifetime_.Guard([this, roll](int count) {
          adverts_.PlayAdWithAutoLoad(lifetime_, App::Ad::AdUseID::Gacha, [roll, count] { roll(count); });
        });
      }
      return Open<Model::ModalFreeGachaConfirmParameters>(confirmation);
  }
}

}  // namespace Vorlan::Domain::Menu::GachaMenu::UseCase
