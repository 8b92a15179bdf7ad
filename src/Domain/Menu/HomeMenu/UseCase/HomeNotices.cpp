/*
 * Decides from the owned items and the promoted shop entries whether a notice is due, and opens
 * its modal; with nothing to show, no modal opens.
 */
#include "Domain/Menu/HomeMenu/UseCase/HomeNotices.h"

#include "Domain/Menu/ShopMenu/UseCase/TransitionShopMenu.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

void CheckExpiredItem::Do() {
  std::vector<std::string> names;
  for (const auto& items : {items_.RequestTranslateUserLevelItems(), items_.RequestTranslateUserOtherItems()}) {
    for (const auto& owned : items) {
      const TimeSpan left = owned->ExpiredDate() - clock_.Now();
      // The range includes 0 and excludes a full day: an item with 23:59 hours left is listed, one
      // with exactly 24:00 is not, nor is one already past its date.
      if (owned->HasExpired() && left >= TimeSpan() && left < TimeSpan::FromDays(1)) names.push_back(owned->Item()->Name());
    }
  }
  if (!names.empty()) modal_.Render(std::make_shared<Model::ModalExpiredItemParameters>(std::move(names)));
}

void ModalPromotionalShopItem::ShowPromotionalShopItem() {
  const auto items = home_.GetPromotionalShopItems();
  if (!preferences_.PromotionalShopItemRead() || items.empty()) return;
  const auto parameters = std::make_shared<Model::PromotionalShopItemParameters>(items.front(), time_.Now());
  parameters->OnShop.Subscribe(lifetime_, [this] { shop_.Do(); });
  parameters->OnRead.Subscribe(lifetime_, [this, lineupId = items.front().ShopLineupId](bool isRead) {
    preferences_.SetPromotionalShopItemReadId(lineupId, isRead);
  });
  modals_.Open(parameters);
  // Uses up the mark, so further calls return early until it is set again.
  preferences_.SetPromotionalShopItemRead(false);
}

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
