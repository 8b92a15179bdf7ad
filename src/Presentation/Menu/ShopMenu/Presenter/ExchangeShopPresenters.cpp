/*
 * Connects the exchange shop's tabs, filter, balance and period to the shop's shared state. A tap
 * on a point tab picks the kind of point, resets the filter, stores the first lineup's id and
 * passes the lineups to ExchangeShopTabGroup. A tap on a lineup tab then runs Select, which
 * redraws the offers, balance and period and marks the offers as seen. The current tab type and
 * LineupId live in the shop object, and several presenters read them, so they are written before
 * anything that redraws from them.
 */
#include "Presentation/Menu/ShopMenu/Presenter/ExchangeShopPresenters.h"

#include <algorithm>

namespace Vorlan::Presentation::Menu::ShopMenu::Presenter {

using Model::ExchangeShopTabType;

namespace {

// True as soon as one offer in one lineup is flagged new; no lineups, or lineups without offers,
// give false.
bool HasNew(const std::vector<Model::ExchangeShop>& lineups) {
  return std::ranges::any_of(lineups, [](const Model::ExchangeShop& lineup) {
    return std::ranges::any_of(lineup.ShopItems, [](const Model::ExchangeShopItemPtr& offer) { return offer->IsNew; });
  });
}

/// Seen marks are kept by the offer's id as a 32-bit number.
int SeenId(const Model::ExchangeShopItem& offer) { return static_cast<int>(offer.Id); }

}  // namespace

ExchangeShopUserPoint::ExchangeShopUserPoint(const Model::IShopManage& shop, View::IExchangeShopUserPointRenderer& view)
    : shop_(shop), view_(view) {
  shop.ExchangeShopTabType.Subscribe(lifetime_, [this](ExchangeShopTabType tab) { SetPoint(tab); });
}

// The name comes from the tab given, but the amount from the shop's current lineup, so LineupId
// must be up to date before this runs. Without a current lineup the balance shows 0.
void ExchangeShopUserPoint::SetPoint(ExchangeShopTabType tab) {
  view_.SetPointName(Model::GetName(tab));
  const auto* lineup = shop_.CurrentExchangeShop();
  view_.SetPoint(lineup ? lineup->PointAmount : 0);
}

void ExchangeShopPeriod::SetPeriod(const Model::ExchangeShop& lineup) {
  // EndDate is read only once HasPeriod has confirmed it. The text is set before the view is
  // activated, so an old period does not show.
  if (lineup.HasPeriod()) view_.SetPeriod(*lineup.EndDate);
  view_.SetActive(lineup.HasPeriod());
}

ExchangeShopFilterGroup::ExchangeShopFilterGroup(const Model::IShopManage& shop, Model::IExchangeShopFilter& filter,
                                                 UseCase::IExchangeShopRenderable& list,
                                                 View::IExchangeShopFilterGroupObservable& filterRow) {
  // The filter is stored first, and the list gets the offers unfiltered. With no current lineup
  // the choice is still kept, but nothing is redrawn. The captured references must outlive this
  // subscription.
  filterRow.OnFilterButton().Subscribe(lifetime_, [&shop, &filter, &list](Model::ExchangeShopFilterType type) {
    filter.SetFilterType(type);
    if (const auto* current = shop.CurrentExchangeShop()) list.Show(current->ShopItems);
  });
}

ExchangeShopTabGroup::ExchangeShopTabGroup(Model::IShopManage& shop, Domain::User::Model::IUserShops& seen,
                                           View::IExchangeShopTabGroupRenderer& tabs,
                                           View::IExchangeShopTabGroupObservable& tabTaps, UseCase::IExchangeShopRenderable& list,
                                           UseCase::IExchangeShopUserPointRenderable& balance,
                                           UseCase::IExchangeShopPeriodRenderable& period, Model::IExchangeShopFilter& filter,
                                           View::IExchangeShopFilterGroupRenderer& filterRow)
    : shop_(shop),
      seen_(seen),
      tabs_(tabs),
      list_(list),
      balance_(balance),
      period_(period),
      filter_(filter),
      filterRow_(filterRow) {
  tabTaps.OnClick().Subscribe(lifetime_, [this](int index) {
    // A copy: selecting redraws and may replace what was shown.
    if (index >= 0 && index < std::ssize(shown_)) Select(Model::ExchangeShop(shown_[index]));
  });
}

void ExchangeShopTabGroup::Show(const std::vector<Model::ExchangeShop>& lineups) {
  shown_ = lineups;
  if (lineups.empty()) {
    // No lineup of this kind: an empty list and no balance.
    tabs_.ResetTabs();
    list_.Show({});
    balance_.SetPoint(shop_.ExchangeShopTabType.Value());
    period_.SetPeriod({});
    return;
  }
  // The list, balance and period are not touched on this path: Select fills them when the tabs
  // report a click.
  tabs_.SetExchangeShops(lineups, shop_.LineupId);
}

// Makes the lineup current and redraws all that depends on it. The id comes first because the
// balance is looked up through it, and the filter returns to All before the list is drawn, so a
// choice made on another lineup does not carry over.
void ExchangeShopTabGroup::Select(const Model::ExchangeShop& lineup) {
  shop_.LineupId = lineup.LineupId;
  filter_.SetFilterType(Model::ExchangeShopFilterType::All);
  filterRow_.SetFilter(Model::ExchangeShopFilterType::All, false);
  // The offers are those stored, which exchanges keep up to date.
  const auto* stored = shop_.GetExchangeShopByLineupId(lineup.TabType, lineup.LineupId);
  // Falls back to the lineup passed in when the store has none with this id. As a reference, it
  // needs that argument to live until the end of the call.
  const auto& current = stored ? *stored : lineup;
  list_.Show(current.ShopItems);
  balance_.SetPoint(current.TabType);
  period_.SetPeriod(current);

  const bool isGachaPoint = current.TabType == ExchangeShopTabType::GachaPoint;
  std::vector<bool> badges;
  // One badge for each stored lineup of this type, in stored order: set while at least one of its
  // offers is not yet registered as seen. Three lineups with an unseen offer only in the second
  // give {false, true, false}.
  for (const auto& other : shop_.ExchangeShops.GetShops(current.TabType)) {
    badges.push_back(std::ranges::any_of(other.ShopItems, [&](const Model::ExchangeShopItemPtr& offer) {
      return isGachaPoint ? !seen_.IsRegisteredUserGachaPointLineup(SeenId(*offer))
                          : !seen_.IsRegisteredUserUnitCoinLineup(SeenId(*offer));
    }));
  }
  tabs_.UpdateBadge(badges);
  // After the badges, so that the selected tab keeps its badge until the next selection.
  for (const auto& offer : current.ShopItems) {
    // Gacha points and unit coins keep separate seen marks, so each offer is registered in the
    // same set that the badges above were read from.
    if (current.TabType == ExchangeShopTabType::GachaPoint) seen_.RegisterUserGachaPointLineup(SeenId(*offer));
    if (current.TabType == ExchangeShopTabType::UnitCoin) seen_.RegisterUserUnitCoinLineup(SeenId(*offer));
  }
}

ExchangeShopPointTabGroup::ExchangeShopPointTabGroup(Model::IShopManage& shop, Model::IExchangeShopFilter& filter,
                                                     UseCase::IExchangeShopTabGroupRenderable& lineupTabs,
                                                     View::IExchangeShopPointTabGroupRenderer& tabs,
                                                     View::IExchangeShopPointTabGroupObservable& tabTaps,
                                                     View::IExchangeShopFilterGroupRenderer& filterRow)
    : shop_(shop), filter_(filter), lineupTabs_(lineupTabs), tabs_(tabs), filterRow_(filterRow) {
  tabTaps.OnTapped().Subscribe(lifetime_, [this](int index) { OnTapped(index); });
  // Changes made elsewhere reach the tabs here too. None has no tab to show and is left out.
  shop.ExchangeShopTabType.Subscribe(lifetime_, [this](ExchangeShopTabType tab) {
    if (tab != ExchangeShopTabType::None) tabs_.ForceTabChanged(static_cast<int>(tab));
  });
}

void ExchangeShopPointTabGroup::OnTapped(int index) {
  // The index is recorded before the tab type changes below, so if the forced tab change reports
  // the same index back, that call ends here instead of running the switch again.
  if (std::exchange(lastUpdate_, index) == index) return;
  // The tab is already current, so the lineup and filter chosen on it are kept.
  if (index == static_cast<int>(shop_.ExchangeShopTabType.Value())) return;
  const auto tab = index == 0 ? ExchangeShopTabType::GachaPoint : ExchangeShopTabType::UnitCoin;
  const auto& lineups = shop_.ExchangeShops.GetShops(tab);
  filter_.SetFilterType(Model::ExchangeShopFilterType::All);
  filterRow_.SetFilter(Model::ExchangeShopFilterType::All, false);
  // Set before the tab type, whose subscribers look up the current lineup as soon as they are
  // told. An empty kind gets NoLineup, so that no id of the previous kind remains.
  shop_.LineupId = lineups.empty() ? Model::ShopManage::NoLineup : lineups.front().LineupId;
  shop_.ExchangeShopTabType.SetValue(tab);
  // Comes after the tab type is set, because with no lineups Show reads the type back to name the
  // balance.
  lineupTabs_.Show(lineups);
  // Gacha points first, then unit coins, in the order of the tab indexes used above.
  tabs_.UpdateBadges({HasNew(shop_.ExchangeShops.GachaPointShops), HasNew(shop_.ExchangeShops.UnitPointShops)});
}

}  // namespace Vorlan::Presentation::Menu::ShopMenu::Presenter
