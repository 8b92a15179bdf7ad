/*
 * Draws the normal shop: its roots, lineup tabs, list of offers, price block and the button to the
 * other shop. Tabs and offer cells are rebuilt from templates each time SetTabs or Show is called,
 * and handles to them are kept in the order of the data, so that badges and offers can be
 * refreshed by index without a rebuild. Taps leave as streams or through the callbacks given to
 * Show and Setup. The cell and the price block follow the same price rules: diamonds with an icon,
 * a free offer without one, money in yen.
 */
#include "Presentation/Menu/ShopMenu/View/ShopViews.h"

#include "App/Extensions/DateTimeExtensions.h"
#include "Core/Format.h"
#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::ShopMenu::View {

VORLAN_COMPONENT(Shop);
VORLAN_COMPONENT(ShopTab);
VORLAN_COMPONENT(ShopTabGroup);
VORLAN_COMPONENT(PassValidateDay);
VORLAN_COMPONENT(ShopItemBase);
VORLAN_COMPONENT(ShopScrollView);
VORLAN_COMPONENT(ShopChangeButton);
VORLAN_COMPONENT(ShopHeaderButtons);
VORLAN_COMPONENT(PurchaseInfo);

namespace {

Common::View::SpriteAddress ShopSprite(const std::string& name) { return {Format(ShopAtlasFormat, name), name}; }

// Anything below 1 reads as free: 0 gives "無料", 300 gives "300".
std::string PriceText(int price) { return price < 1 ? "無料" : std::to_string(price); }

}  // namespace

void Shop::SetActive(bool isActive) {
  // The two sets are always switched in opposite directions, so hiding the normal shop is what
  // brings up the exchange.
  for (auto& view : views_) view.SetActive(isActive);
  for (auto& view : exchangeViews_) view.SetActive(!isActive);
}

void ShopTab::SetTab(const Model::ShopTab& tab) {
  tab_->SetText(tab.Name);
  icon_->Load(ShopSprite(tab.ImageName));
  Object().SetName(fmt::format("ShopTab{}", tab.LineupId));
}

void ShopTabGroup::Awake() {
  tabGroup_->OnTapped().Subscribe(lifetime_, [this](int key) {
    // The key is an index into tabs_, in the order SetTabs received them; a key outside the list
    // emits nothing.
    if (key >= 0 && key < std::ssize(tabs_)) tapped_.OnNext(tabs_[key]);
  });
  // So that the first forced change is never taken for the current tab.
  tabGroup_->SetNowSelectId(-1);
}

void ShopTabGroup::SetTabs(const std::vector<Model::ShopTab>& tabs) {
  // Kept as a copy because a tap emits the tab itself, long after the argument may be gone.
  tabs_ = tabs;
  tabGroup_->ResetTabs();
  badges_.clear();
  for (const auto& tab : tabs) {
    auto& view = tabTemplate_->Instantiate<ShopTab>(tabGroup_->Object());
    view.SetTab(tab);
    badges_.emplace_back(view);
  }
  // Without this, ForceTabChanged(0) after a rebuild would be ignored if tab 0 had been selected
  // before it.
  tabGroup_->SetNowSelectId(-1);
}

void ShopTabGroup::ForceTabChanged(int key) {
  if (key != tabGroup_->NowSelectId()) tabGroup_->Initialize(key);
}

void ShopTabGroup::UpdateBadges(const std::vector<bool>& isActiveNotifications) {
  for (int i = 0; i < std::ssize(badges_); ++i) {
    // A tab whose object is gone is skipped. A missing flag counts as off: with three tabs and one
    // flag, the last two badges are cleared.
    if (auto* tab = badges_[i].Get())
      tab->Badge().Initialize(i < std::ssize(isActiveNotifications) && isActiveNotifications[i], 0);
  }
}

void ShopItemBase::SetItem(const Model::ShopItemPtr& shopItem, DateTime now) {
  const auto& item = *shopItem;
  baseImage_->Load(ShopSprite(item.ImageName));
  nameText_->SetText(item.Name);
  // A free offer and one for money both go without the diamond icon and the paid-only mark.
  const bool isPriced = item.IsCostDiamond && item.CostAmount >= 1;
  costIcon_->SetActive(isPriced);
  paidOnly_->SetActive(isPriced && item.IsCostPaid);
  costText_->SetText(item.IsCostDiamond ? PriceText(item.CostAmount) : FormatNumber(item.Price, "N0") + "円");
  pickUpIcon_->SetActive(item.IsFeature);
  newIcon_->SetActive(item.IsNew);
  limitGroup_->SetActive(item.PurchaseCountMax > 0);
  remainingCount_->SetText(std::to_string(item.RemainingPurchaseCount));
  maxCount_->SetText(std::to_string(item.PurchaseCountMax));
  endDateGroup_->SetActive(item.EndDate.has_value());
  endDateText_->SetText(item.EndDate ? App::Extensions::GetRestTimeText(*item.EndDate, now) : "");
  const bool isPass = item.IsPass();
  // Needs a limit as well as nothing left: 0 of 3 is sold out, 0 of 0 is unlimited. Passes use the
  // purchased mark below instead.
  soldOut_->SetActive(!isPass && item.PurchaseCountMax > 0 && item.RemainingPurchaseCount == 0);
  // A held pass shows how long it has left; it is bought again only once that has run out.
  const std::string validity = item.ExpiresDate ? App::Extensions::GetRestTimeText(*item.ExpiresDate, now) : "";
  const bool isHeld = item.ExpiresDate.has_value();
  // The two kinds of pass have separate panels, and only the season pass's carries a button to its
  // detail.
  passInfoValidateDay_->Initialize(item.IsSeasonPass && isHeld, validity, item.IsSeasonPass);
  passValidateDay_->Initialize(item.IsUsefulPass && isHeld, validity, false);
  // While a season pass is held, the button in its validity panel takes over from this one, so
  // just one of them is offered.
  infoButton_->Object().SetActive(item.IsSeasonPass && !isHeld);
  // A season pass is marked only if it is held and cannot be bought again; another pass is marked
  // whenever it cannot be bought.
  purchased_->SetActive(isPass &&
                        (item.IsSeasonPass ? isHeld && !item.IsPassAvailablePurchase() : !item.IsPassAvailablePurchase()));
}

void PassValidateDay::Initialize(bool isActive, const std::string& expiredDate, bool isInfoButton) {
  Object().SetActive(isActive);
  // The label of a hidden panel keeps its old text.
  if (isActive) validityText_->SetText(expiredDate);
  infoButton_->Object().SetActive(isInfoButton);
}

void ShopScrollView::Show(Model::ShopItemSize size, const std::vector<Model::ShopItemPtr>& items, DateTime now,
                          OpenModal openModal, OpenModal openSeasonPassDetail) {
  // Ends the subscriptions of the previous cells before those cells are destroyed.
  cellTaps_.Clear();
  cells_.clear();
  for (auto& content : contents_) content.DestroyChildren();
  items_ = items;
  now_ = now;
  // Size values count from 1 and templates from 0: 1 gives template 0, 2 gives template 1. The max
  // puts a value of 0 on the first template as well.
  const int index = std::max(0, static_cast<int>(size) - 1);
  const bool isSmall = index == 0;
  // The small cells lie three in a row at 16:9 and the large two, and more on a wider screen.
  for (int i = 0; i < std::ssize(contents_); ++i) contents_[i].SetActive((i == 0) == isSmall);
  if (index < std::ssize(shopItemTemplates_) && !contents_.empty()) {
    // Small cells go into the first container, every larger size into the second.
    auto& content = contents_[isSmall ? 0 : std::min<std::size_t>(1, contents_.size() - 1)];
    for (const auto& item : items) {
      auto& cell = shopItemTemplates_[index]->Instantiate<ShopItemBase>(content);
      cell.Object().SetName(fmt::format("ShopItem{}", item->ShopItemId));
      cell.SetItem(item, now);
      // The lambda holds its own copies of the callback and the offer, since the parameter and the
      // loop variable are gone by the time of a tap.
      if (openModal) cell.OnTapped().Subscribe(cellTaps_, [openModal, item] { openModal(item); });
      if (openSeasonPassDetail) {
        cell.OnInfo().Subscribe(cellTaps_, [openSeasonPassDetail, item] { openSeasonPassDetail(item); });
      }
      // Added in step with items_, which lets UpdateItems pair cell and offer by index.
      cells_.emplace_back(cell);
    }
  }
  emptyText_->SetActive(items.empty());
}

// Refills the existing cells, so their tap subscriptions stay in place. Time left is measured from
// the time last given to Show.
void ShopScrollView::UpdateItems() {
  for (int i = 0; i < std::ssize(cells_) && i < std::ssize(items_); ++i) {
    if (auto* cell = cells_[i].Get()) cell->SetItem(items_[i], now_);
  }
}

void ShopChangeButton::Awake() {
  // The type is read at the tap, so the latest SetShopType counts.
  button_->OnClick().Subscribe(lifetime_, [this] { changed_.OnNext(shopType_); });
}

void ShopChangeButton::SetShopType(Model::ShopType shopType) {
  shopType_ = shopType;
  label_->SetText(std::string(Model::GetText(shopType)) + "へ");
}

void PurchaseInfo::Awake() {
  // Takes the label's own colour before SetShort can change it; SetShort(false) returns to it.
  priceColor_ = priceText_->GetColor();
  // Looks up the callback at the click, so each Setup can replace it without subscribing again.
  webviewButton_->OnClick().Subscribe(lifetime_, [this] { CallIfPresent(openWebview_); });
}

void PurchaseInfo::SetShort(bool isShort) { priceText_->SetColor(isShort ? *shortColor_ : priceColor_); }

void PurchaseInfo::Setup(int price, bool isCostDiamond, bool isCostPaid, int limitCount, Completion<> openWebview) {
  // An offer for money has its price in yen, and no diamond beside it.
  priceText_->SetText(isCostDiamond ? PriceText(price) : FormatNumber(price, "N0") + "円");
  // A price of 0 in diamonds reads as free and shows neither icon.
  costIcon_->SetActive(isCostDiamond && price >= 1);
  paidOnly_->SetActive(isCostDiamond && price >= 1 && isCostPaid);
  if (limitCountText_) limitCountText_->SetText(fmt::format("{}回", limitCount));
  openWebview_ = std::move(openWebview);
}

}  // namespace Vorlan::Presentation::Menu::ShopMenu::View
