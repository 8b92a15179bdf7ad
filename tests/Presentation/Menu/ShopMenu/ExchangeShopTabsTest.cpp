/*
 * Checks the presenter that links the exchange shop's tabs to its list, balance and period
 * displays. The tab and filter groups are real views on a screen, while the three displays are
 * recorders. A test sets the kind and the lineup id in shop_, calls Show on the presenter and then
 * compares the recorders, the badges and the record of seen offers.
 */
#include <gtest/gtest.h>

#include "Engine/Storage/Preferences.h"
#include "Presentation/Menu/ShopMenu/Presenter/ExchangeShopPresenters.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::ShopMenu::Presenter {
namespace {

using Model::ExchangeShopTabType;

struct ShownList final : UseCase::IExchangeShopRenderable {
  // Keeps just the number of offers per call, so the lineups in a test need different sizes to be
  // told apart.
  void Show(const Model::ExchangeShopItems& offers) override { shown.push_back(offers.size()); }
  std::vector<std::size_t> shown;
};
struct ShownBalance final : UseCase::IExchangeShopUserPointRenderable {
  void SetPoint(ExchangeShopTabType) override { ++calls; }
  int calls = 0;
};
struct ShownPeriod final : UseCase::IExchangeShopPeriodRenderable {
  void SetPeriod(const Model::ExchangeShop& lineup) override { hasPeriod = lineup.HasPeriod(); }
  // Starts as true, so that finding false proves SetPeriod was called with a lineup that has no
  // period.
  bool hasPeriod = true;
};

Model::ExchangeShop Lineup(int lineupId, std::vector<std::int64_t> offerIds) {
  Model::ExchangeShop lineup{
      .LineupId = lineupId, .ShopName = fmt::format("Lineup{}", lineupId), .TabType = ExchangeShopTabType::GachaPoint};
  for (const auto id : offerIds)
    lineup.ShopItems.push_back(std::make_shared<Model::ExchangeShopItem>(Model::ExchangeShopItem{.Id = id}));
  return lineup;
}

class ExchangeLineupTabs : public Testing::UiTest {
 protected:
  void SetUp() override {
    Show(
        R"(<Object name="Tabs" component="ExchangeShopTabGroup" tabGroup="@group" tabTemplate="Prefabs/Menu/Shop/ExchangeShopTab">
              <Row id="group" component="TabGroup"/>
            </Object>
            <Object name="Filters" component="ExchangeShopFilterGroup" filterGroup="@filters">
              <Row id="filters" component="FilterGroup"><SortButton name="FilterAll" component="ExchangeShopFilter" filterType="0"/></Row>
            </Object>)");
  }
  bool BadgeShown(int lineupId) {
    return Find(fmt::format("ExchangeShopTab{}", lineupId)).Find("BatchNotificationAnimation_Number")->ActiveSelf();
  }

  // Declared before seen_, which is constructed on it.
  Engine::Preferences store_;
  Domain::User::Model::UserShops seen_{store_};
  Model::ShopManage shop_;
  Model::ExchangeShopFilter filter_;
  ShownList list_;
  ShownBalance balance_;
  ShownPeriod period_;
};

TEST_F(ExchangeLineupTabs, SelectingALineupShowsItAndMarksItsOffersSeenAfterItsBadgeIsTaken) {
  auto& tabView = Find<View::ExchangeShopTabGroup>("Tabs");
  ExchangeShopTabGroup tabs(shop_, seen_, tabView, tabView, list_, balance_, period_, filter_,
                            Find<View::ExchangeShopFilterGroup>("Filters"));
  shop_.ExchangeShops.GachaPointShops = {Lineup(11, {1, 2}), Lineup(12, {3})};
  shop_.ExchangeShopTabType.SetValue(ExchangeShopTabType::GachaPoint);
  // Names the second lineup before Show. Its single offer gives a recorded size of 1, where the
  // first lineup would have given 2.
  shop_.LineupId = 12;
  // Any filter other than All will do here; selecting a lineup must put it back to All.
  filter_.SetFilterType(Model::ExchangeShopFilterType::Unit);
  tabs.Show(shop_.ExchangeShops.GachaPointShops);
  Step();

  EXPECT_EQ(list_.shown, std::vector<std::size_t>{1}) << "the named lineup, not the first";
  EXPECT_EQ(filter_.FilterType(), Model::ExchangeShopFilterType::All);
  EXPECT_FALSE(period_.hasPeriod);
  EXPECT_TRUE(BadgeShown(11));
  EXPECT_TRUE(BadgeShown(12)) << "the selected lineup keeps its badge until the next selection";
  // The record is kept by offer id, not by lineup id: 3 is the one offer of lineup 12, and 1
  // belongs to lineup 11, which has not been opened yet.
  EXPECT_TRUE(seen_.IsRegisteredUserGachaPointLineup(3));
  EXPECT_FALSE(seen_.IsRegisteredUserGachaPointLineup(1));

  Find<Engine::Button>("ExchangeShopTab11").Click();
  Step();
  EXPECT_EQ(shop_.LineupId, 11);
  // Choosing another tab works the badges out anew, and lineup 12 loses its badge because its
  // offer was marked as seen by the first selection.
  EXPECT_FALSE(BadgeShown(12));
}

TEST_F(ExchangeLineupTabs, AKindWithoutLineupsShowsAnEmptyListAndItsBalance) {
  auto& tabView = Find<View::ExchangeShopTabGroup>("Tabs");
  ExchangeShopTabGroup tabs(shop_, seen_, tabView, tabView, list_, balance_, period_, filter_,
                            Find<View::ExchangeShopFilterGroup>("Filters"));
  shop_.ExchangeShopTabType.SetValue(ExchangeShopTabType::UnitCoin);
  shop_.LineupId = Model::ShopManage::NoLineup;
  // With no lineup to select, the displays are still called, so the offers, balance and period of
  // a kind shown before do not stay on screen.
  tabs.Show({});
  EXPECT_EQ(list_.shown, std::vector<std::size_t>{0});
  EXPECT_EQ(balance_.calls, 1);
  EXPECT_FALSE(period_.hasPeriod);
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::ShopMenu::Presenter
