/*
 * Draws the exchange's list, tabs, balance, period and confirmation modal, and turns taps on them
 * into streams that carry offers, filter kinds, indexes or amounts. Filter and lineup taps arrive
 * from a shared tab or filter widget as a plain index, which is checked against what this code
 * recorded about the buttons on show before it is passed on. List cells and lineup tabs are thrown
 * away and rebuilt on each showing, so the state kept beside them is reset with them. The
 * confirmation recomputes cost and remainder whenever the chosen amount changes, and enables its
 * button from that result.
 */
#include "Presentation/Menu/ShopMenu/View/ExchangeShopViews.h"

#include "App/Extensions/SceneObjectExtensions.h"
#include "Core/Format.h"
#include "Core/Routine.h"

namespace Vorlan::Presentation::Menu::ShopMenu::View {

VORLAN_COMPONENT(ExchangeShopItemCountLimit);
VORLAN_COMPONENT(ExchangeShopItem);
VORLAN_COMPONENT(ExchangeShop);
VORLAN_COMPONENT(ExchangeShopPointTabGroup);
VORLAN_COMPONENT(ExchangeShopTabGroup);
VORLAN_COMPONENT(ExchangeShopUserPoint);
VORLAN_COMPONENT(ExchangeShopPeriod);
VORLAN_COMPONENT(ExchangeShopFilter);
VORLAN_COMPONENT(ExchangeShopFilterGroup);
VORLAN_COMPONENT(ModalExchangeShopGachaPointConfirm);
VORLAN_COMPONENT(ModalExchangeShopUnitCoinConfirm);

namespace {

constexpr float NewMarkTime = 0.05F;

// The offers are taken by value because the coroutine resumes after the caller has returned; a
// reference could dangle by then. Clearing the flag does not redraw anything, so a mark already
// drawn stays until the next Show.
Routine ClearNewMarks(const FrameLoop& loop, Model::ExchangeShopItems offers) {
  co_await Next(loop.Timer(NewMarkTime));
  for (const auto& offer : offers) offer->IsNew = false;
}

}  // namespace

// Zero is a real count: 0 of 5 stays visible, while -1 on either side hides the whole object.
void ExchangeShopItemCountLimit::SetCount(int remaining, int max) {
  remainingText_->SetText(std::to_string(remaining));
  limitText_->SetText(std::to_string(max));
  Object().SetActive(remaining >= 0 && max >= 0);
}

void ExchangeShopItem::Show(const Model::ExchangeShopItemPtr& offer, const Domain::User::Model::Wallet& wallet) {
  const auto& entry = *offer;
  reward_->Initialize(entry.Item, entry.Amount);
  if (entry.IsUnit()) {
    nameText_->SetText(entry.Unit->Profile().SummaryDetailName());
  } else {
    // An offer that is not a unit may have no item either; its name is then left blank.
    nameText_->SetText(entry.Item ? entry.Item->Name() : std::string());
  }
  pointNameText_->SetText(std::string(Model::GetPointName(entry.PointType)));
  costText_->SetText(Format("{0}", entry.CostAmount));
  newIcon_->SetActive(entry.IsNew);
  pickUpIcon_->SetActive(entry.IsPickup);
  countLimit_->SetCount(entry.RemainingPurchaseCount, entry.PurchaseCountMax);
  // Decided from the wallet at this moment only, so the list must be shown again after the balance
  // changes.
  button_->SetInteractable(entry.IsAvailable(wallet));
  Object().SetName(Format("ExchangeShopItem{0}", entry.Id));
}

void ExchangeShop::Show(const Model::ExchangeShopItems& offers, const Domain::User::Model::Wallet& wallet) {
  // Drops the subscriptions to the previous cells before those cells are destroyed, so they don't
  // pile up from one showing to the next.
  cellTaps_.Clear();
  content_->DestroyChildren();
  for (const auto& offer : offers) {
    auto& cell = cellTemplate_->Instantiate<ExchangeShopItem>(*content_);
    cell.Show(offer, wallet);
    cell.OnTapped().Subscribe(cellTaps_, [this, offer] { clicked_.OnNext(offer); });
  }
  emptyText_->SetActive(offers.empty());
  // Soon after, the offers count as seen; what is drawn until then keeps its marks. Each drawing clears its own offers.
  Core::Start(GetLifetime(), ClearNewMarks(Loop(), offers));
}

void ExchangeShopFilter::Awake() {
  if (auto* button = Object().GetComponent<Common::View::SortButton>())
    button->SetText(std::string(Model::GetName(FilterType())));
}

void ExchangeShopFilterGroup::Awake() {
  // Inactive buttons are collected too, because a position in this list is matched with the index
  // the group reports; leaving out a hidden button would shift every kind after it.
  for (auto* filter : filterGroup_->Object().GetComponentsInChildren<ExchangeShopFilter>(Engine::Inactive::Include))
    filters_.push_back(filter->FilterType());
  filterGroup_->OnFilterButton().Subscribe(lifetime_, [this](int index) {
    if (index >= 0 && index < std::ssize(filters_)) chosen_.OnNext(filters_[index]);
  });
}

void ExchangeShopFilterGroup::SetFilter(Model::ExchangeShopFilterType filterType, bool isNotification) {
  const auto found = std::ranges::find(filters_, filterType);
  // A kind without a button leaves the current choice untouched.
  if (found != filters_.end()) filterGroup_->ForceChangeFilter(static_cast<int>(found - filters_.begin()), isNotification);
}

void ExchangeShopPointTabGroup::ForceTabChanged(int key) {
  if (key != tabGroup_->NowSelectId()) tabGroup_->Initialize(key);
}

void ExchangeShopPointTabGroup::UpdateBadges(const std::vector<bool>& isActiveNotifications) {
  for (int i = 0; i < static_cast<int>(badges_.size()); ++i) {
    // A badge with no matching flag is turned off: with two badges and only one flag, the second
    // gets false. The bound is tested first, so the vector is not read past its end.
    if (auto* badge = badges_.Get(i)) badge->Initialize(i < std::ssize(isActiveNotifications) && isActiveNotifications[i], 0);
  }
}

void ExchangeShopTabGroup::Awake() {
  tabGroup_->OnTapped().Subscribe(lifetime_, [this](int key) {
    // The count is zero while no lineup is shown, so every key is dropped then.
    if (key >= 0 && key < count_) clicked_.OnNext(key);
  });
  tabGroup_->SetNowSelectId(-1);
}

void ExchangeShopTabGroup::SetExchangeShops(const std::vector<Model::ExchangeShop>& shops, int lineupId) {
  ResetTabs();
  for (const auto& shop : shops) {
    auto& tab = tabTemplate_->Instantiate<Common::View::Tab>(tabGroup_->Object());
    tab.SetText(shop.ShopName);
    tab.Object().SetName(Format("ExchangeShopTab{0}", shop.LineupId));
    tabs_.emplace_back(tab);
  }
  // Must be set before the tab is selected below: the tap handler compares keys with this count,
  // and ResetTabs has just made it zero, so a selection reported earlier would be lost.
  count_ = static_cast<int>(shops.size());
  if (shops.empty()) return;
  const auto selected = std::ranges::find(shops, lineupId, &Model::ExchangeShop::LineupId);
  // With lineups 11, 12 and 13, asking for 12 selects index 1, and asking for 99 selects index 0.
  tabGroup_->Initialize(selected == shops.end() ? 0 : static_cast<int>(selected - shops.begin()));
}

void ExchangeShopTabGroup::ResetTabs() {
  tabGroup_->ResetTabs();
  tabs_.clear();
  count_ = 0;
  tabGroup_->SetNowSelectId(-1);
}

void ExchangeShopTabGroup::UpdateBadge(const std::vector<bool>& isActives) {
  for (int i = 0; i < std::ssize(tabs_); ++i) {
    auto* tab = tabs_[i].Get();
    // The badge is looked up by the name of a child object, so renaming that child in the tab
    // template silently leaves the tab without its badge.
    auto* mark = tab ? tab->Object().Find("BatchNotificationAnimation_Number") : nullptr;
    if (auto* badge = mark ? mark->GetComponent<Common::View::NotificationBadge>() : nullptr)
      badge->Initialize(i < std::ssize(isActives) && isActives[i], 0);
  }
}

void ExchangeShopUserPoint::SetPoint(std::uint64_t point) { pointText_->SetText(FormatNumber(point, "N0")); }

void ExchangeShopPeriod::SetPeriod(DateTime period) { periodText_->SetText(period.ToString("yyyy/MM/dd HH:mm")); }

void ModalExchangeShopConfirm::OnStart() {
  ModalBase::OnStart();
  // The amount is read at the click, not when subscribing, so the latest choice is sent.
  exchangeButton_->OnClick().Subscribe(lifetime_, [this] { exchanged_.OnNext(amountSelect_->Amount().Value()); });
}

void ModalExchangeShopConfirm::Show(const Model::ExchangeConfirmation& confirmation) {
  const auto& shop = confirmation.Shop;
  const auto& offer = *confirmation.ExchangeShopItem;
  // A negative cost counts as zero; cast directly to the unsigned type, -1 would become an
  // enormous price.
  const auto cost = static_cast<std::uint64_t>(std::max(offer.CostAmount, 0));
  // The balance is copied when the modal is filled and does not follow later changes. With a cost
  // of 200, choosing 3 shows 600 as needed and compares that with the copied balance.
  amountSelect_->OnChangeValue().Subscribe(lifetime_, [this, cost, point = shop.PointAmount](int amount) {
    const auto needPoint = static_cast<std::uint64_t>(std::max(amount, 0)) * cost;
    needPointText_->SetText(Format("{0}", needPoint));
    SetAfterPoint(point, needPoint);
  });
  amountSelect_->Initialize(1, Model::ExchangeAmountBound(shop, offer));

  if (offer.IsItem() && offer.GadgetSubSkill) {
    // Seen once it has been shown here.
    offer.GadgetSubSkill->UpdateRegisterUserSubSkill();
    // The reward and the sub-skill entry share the modal, so each branch hides one and shows the
    // other.
    reward_->Object().SetActive(false);
    subSkillItem_->Show();
    subSkillItem_->SetSubSkill(offer.GadgetSubSkill);
  } else {
    subSkillItem_->Hide();
    reward_->Object().SetActive(true);
    reward_->Initialize(offer.Item, offer.Amount);
  }
  const std::string name = offer.IsUnit() ? offer.Unit->Profile().SummaryDetailName() : offer.Item ? offer.Item->Name() : "";
  questionLabel_->SetText(Format("{0}と交換しますか？", name));
  // Written for an amount of one, the starting value given to the selector above, so the needed
  // points equal the cost of a single exchange.
  needPointText_->SetText(Format("{0}", cost));
  beforePointText_->SetText(Format("{0}", shop.PointAmount));
  SetAfterPoint(shop.PointAmount, cost);
}

// Text colour and button both follow the same result, so the button can't be pressed while the
// remainder is drawn as unaffordable.
void ModalExchangeShopConfirm::SetAfterPoint(std::uint64_t point, std::uint64_t needPoint) {
  const auto after = Model::AfterPoint(point, needPoint);
  if (after.CanExchange) {
    App::Extensions::SetNormalTextColor(*afterPointText_);
  } else {
    App::Extensions::SetDisableTextColor(*afterPointText_);
  }
  afterPointText_->SetText(Format("{0}", after.Left));
  exchangeButton_->SetInteractable(after.CanExchange);
}

}  // namespace Vorlan::Presentation::Menu::ShopMenu::View
