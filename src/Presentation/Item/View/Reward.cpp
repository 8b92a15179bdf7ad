/*
 * Shows a reward either as a picture with an amount or as a unit icon. The Initialize for an item
 * goes through SetItem, which chooses by the item's dynamic type, while the one for a bare sprite
 * goes straight to ShowPicture. Both ways end in ShowUnitIcon, which keeps just one of the two
 * roots active, so a cell can be reused for either kind.
 */
#include "Presentation/Item/View/Reward.h"

#include "Domain/Item/Model/CharacterItems.h"
#include "Presentation/Common/View/LongPress.h"

namespace Vorlan::Presentation::Item::View {
namespace {

std::string AmountText(std::int64_t amount) { return fmt::format("× {}", amount); }

}  // namespace

VORLAN_COMPONENT(ItemUnitIcon);
VORLAN_COMPONENT_AS(Reward, "RewardIcon");

void ItemUnitIcon::SetUnit(const Unit::View::UnitPtr& unit) {
  UnitIcon::SetUnit(unit);
  arousalLevel_->SetActive(unit != nullptr);
  if (unit) arousalLevel_->SetArousalLevel(unit->RarityStatus().Rarity());
}

Color ItemUnitIcon::FrameColor(Unit::View::UnitAttribute attribute) const {
  constexpr std::string_view colors[] = {"#ffffff", "#570101", "#013301", "#013471", "#490d65", "#463201"};
  // An undefined attribute takes entry 0, white. The table has six entries, so the number of a
  // defined attribute must lie within 0 to 5.
  return *Color::ParseHtml(colors[IsDefined(attribute) ? ToNumber(attribute) : 0]);
}

void Reward::Awake() {
  Common::View::OpenOnLongPress(*this, [this] {
    // The local copy holds the item while Open runs, even if this reward is given another one
    // meanwhile.
    if (const ItemPtr item = item_) item->Open();
    return true;
  });
}

void Reward::Initialize(const ItemPtr& item, std::int64_t amount) {
  if (item) return SetItem(item, item->AtlasName(), item->SpriteName(), AmountText(amount));
  // Dropped so that a hold doesn't open the item shown before.
  item_ = nullptr;
  ShowUnitIcon(false);
  icon_->SetVisible(false);
  amount_->SetText({});
}

void Reward::Initialize(const std::string& atlasName, const std::string& spriteName, std::int64_t amount) {
  ShowPicture({atlasName, spriteName}, AmountText(amount));
}

void Reward::SetItem(const ItemPtr& item, const std::string& atlasName, const std::string& spriteName,
                     std::string formattedAmountText) {
  item_ = item;
  // A unit item is drawn by its own icon, so the sprite names and the amount text go unused for
  // it.
  const auto* unitItem = dynamic_cast<const Domain::Item::Model::UnitItem*>(item.get());
  if (!unitItem) return ShowPicture({atlasName, spriteName}, std::move(formattedAmountText));
  ShowUnitIcon(true);
  itemUnitIcon_->SetUnit(unitItem->Unit());
}

void Reward::ShowPicture(const Common::View::SpriteAddress& address, std::string amountText) {
  ShowUnitIcon(false);
  icon_->Load(address);
  amount_->SetText(std::move(amountText));
}

void Reward::ShowUnitIcon(bool isUnit) {
  itemRoot_->SetActive(!isUnit);
  itemUnitIcon_->Object().SetActive(isUnit);
}

}  // namespace Vorlan::Presentation::Item::View
