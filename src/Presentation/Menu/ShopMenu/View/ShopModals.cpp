/*
 * Fills the shop's modals from their parameters: the purchase confirmation, the two reward tracks
 * of a season pass and the crystals held. The purchase modal shows an offer's name, picture, price
 * and contents with its button off, until a call to SetAvailable turns it on. A tap turns the
 * button off again and emits the offer, and EndPurchase then closes the modal or gives the button
 * back. Pack contents become one template instance per line, filled through the virtual SetItem.
 */
#include "Presentation/Menu/ShopMenu/View/ShopModals.h"

#include "App/Extensions/DateTimeExtensions.h"
#include "Core/Format.h"
#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::ShopMenu::View {

VORLAN_COMPONENT(ModalShopSeasonPassDetail);
VORLAN_COMPONENT(ModalShopPurchaseItem);
VORLAN_COMPONENT(ModalShopPurchaseItemUnit);
VORLAN_COMPONENT(ModalShopPurchaseItemSubSkill);
VORLAN_COMPONENT(ShopPackItemScrollView);
VORLAN_COMPONENT(ModalShopPurchase);
VORLAN_COMPONENT(ModalUserCrystalDetail);
VORLAN_COMPONENT(ModalPurchaseCaution);

namespace {

// The name is used twice, in the atlas path and as the sprite in it: "a" gives
// "Sprites/02_UI/002_Shop/a" and "a".
Common::View::SpriteAddress ShopSprite(const std::string& name) { return {Format(ShopAtlasFormat, name), name}; }

}  // namespace

void ModalShopSeasonPassDetail::OnInitialize(Model::ModalSeasonPassDetailParameters& parameters) {
  if (!parameters.ShopItem) return;
  descriptionText_->SetText(parameters.ShopItem->PassText);
  normalItems_->Initialize(parameters.ShopItem->SeasonPassItems);
  paidItems_->Initialize(parameters.ShopItem->SeasonPassPaidItems);
}

void ModalShopPurchaseItemBase::SetItem(const Model::ShopPackItem& line) {
  amountText_->SetText(fmt::format("×{}", line.Reward.Amount));
}

void ModalShopPurchaseItem::SetItem(const Model::ShopPackItem& line) {
  ModalShopPurchaseItemBase::SetItem(line);
  itemIcon_->Initialize(line.Reward.Item, line.Reward.Amount);
  nameText_->SetText(line.Reward.Item ? line.Reward.Item->Name() : "");
}

void ModalShopPurchaseItemUnit::SetItem(const Model::ShopPackItem& line) {
  ModalShopPurchaseItemBase::SetItem(line);
  unitIcon_->SetUnit(line.Unit);
  nameText_->SetText(line.Unit ? line.Unit->Profile().SummaryDetailName() : "");
}

void ModalShopPurchaseItemSubSkill::SetItem(const Model::ShopPackItem& line) {
  ModalShopPurchaseItemBase::SetItem(line);
  // Ranks count from 1 and rows from 0, so rank 3 shows row 2. Without a sub-skill the -1 matches
  // no row and all of them are hidden.
  const int shown = line.SubSkill ? static_cast<int>(line.SubSkill->Rank) - 1 : -1;
  for (int i = 0; i < std::ssize(subSkillItems_); ++i) {
    subSkillItems_[i].SetSubSkill(line.SubSkill);
    subSkillItems_[i].Object().SetActive(i == shown);
  }
}

// Independent of the overload for the lines: the season pass detail calls only that one and leaves
// the description alone.
void ShopPackItemScrollView::Initialize(const std::string& description) {
  descriptionText_->Object().SetActive(!description.empty());
  descriptionText_->SetText(description);
}

void ShopPackItemScrollView::Initialize(const std::vector<Model::ShopPackItem>& packItems) {
  // Removes the lines of an earlier call, which the new ones would otherwise follow.
  content_->DestroyChildren();
  if (listRoot_) listRoot_->SetActive(!packItems.empty());
  for (const auto& line : packItems) {
    // The first match wins: item, then unit, then sub-skill. The number indexes
    // shopItemTemplates_, so the templates must keep this order; a line with only a unit takes
    // template 1.
    const int kind = line.Reward.Item ? 0 : line.Unit ? 1 : line.SubSkill ? 2 : -1;
    // Ends the whole fill: lines already made stay, and those after this one are not made.
    if (kind < 0 || kind >= std::ssize(shopItemTemplates_)) return Log::Error("有効なパックアイテム情報がありません。");
    shopItemTemplates_[kind]->Instantiate<ModalShopPurchaseItemBase>(*content_).SetItem(line);
  }
}

void ModalShopPurchase::OnStart() {
  ModalView::OnStart();
  purchaseButton_->OnClick().Subscribe(lifetime_, [this] {
    if (!parameters_ || !isAvailable_) return;
    // One request at a time: the button comes back only if the purchase fails.
    purchaseButton_->SetInteractable(false);
    // Emitted after the button is turned off, so that a subscriber answering at once with
    // EndPurchase(false) still leaves it usable.
    purchased_.OnNext(parameters_->ShopItem);
  });
}

void ModalShopPurchase::OnInitialize(Model::ModalShopPurchaseParameters& parameters) {
  // Only the address is kept, so the parameters must outlive every later tap and setter call. It
  // is set first because SetAvailable and SetShortOfCrystals read it below.
  parameters_ = &parameters;
  const auto& item = *parameters.ShopItem;
  modalImage_->Load(ShopSprite(item.ModalImageName.empty() ? item.ImageName : item.ModalImageName));
  nameText_->SetText(item.Name);
  // A maximum below 1 means no limit. Only the block that is shown gets set up.
  const bool isLimited = item.PurchaseCountMax >= 1;
  limitedInfo_->Object().SetActive(isLimited);
  unlimitedInfo_->Object().SetActive(!isLimited);
  auto& info = isLimited ? *limitedInfo_ : *unlimitedInfo_;
  info.Setup(item.IsCostDiamond ? item.CostAmount : item.Price, item.IsCostDiamond, item.IsCostPaid,
             isLimited ? item.RemainingPurchaseCount : 0, parameters.OpenWebview);
  packItems_->Initialize(item.Description);
  // A pass lists its own contents too; the rewards of a season pass's tracks are in its detail.
  packItems_->Initialize(item.ShopPackItems);
  // The modal opens with the button off; a later SetAvailable(true) is needed before anything can
  // be bought.
  SetAvailable(false);
  SetShortOfCrystals(false);
}

void ModalShopPurchase::SetAvailable(bool isAvailable) {
  // Offers for money cannot be bought in this build.
  isAvailable_ = isAvailable && parameters_ && parameters_->ShopItem->IsCostDiamond;
  purchaseButton_->SetInteractable(isAvailable_);
}

void ModalShopPurchase::SetShortOfCrystals(bool isShort) {
  if (!parameters_) return;
  const auto& item = *parameters_->ShopItem;
  // Both blocks are marked, the hidden one too, so there is no need to work out again which one is
  // on show.
  limitedInfo_->SetShort(isShort);
  unlimitedInfo_->SetShort(isShort);
  if (!shortageText_) return;
  shortageText_->Object().SetActive(isShort);
  shortageText_->SetText(item.IsCostPaid ? "有償クリスタルが足りません" : "クリスタルが足りません");
}

void ModalShopPurchase::EndPurchase(bool isBought) {
  if (isBought) return Close();
  // Returns to the last availability rather than simply to on, so an offer that became unavailable
  // meanwhile stays off.
  purchaseButton_->SetInteractable(isAvailable_);
}

void ModalUserCrystalDetail::OnInitialize(Model::ModalUserCrystalDetailParameters& parameters) {
  paidText_->SetText(Format("{0}", parameters.Crystal));
  freeText_->SetText(Format("{0}", parameters.FreeCrystal));
  totalText_->SetText(Format("{0}", parameters.Crystal + parameters.FreeCrystal));
}

}  // namespace Vorlan::Presentation::Menu::ShopMenu::View
