/*
 * Feeds prepared server answers and master table rows to the gacha, shop, season pass and useful
 * pass code, and checks the models built from them. The cases that ask the server go one way:
 * `server_.Result` sets the answer for a path, `Ask` calls a service method and gives back an
 * optional model, and the expectations read it. The answer has to be set before the `Ask` that
 * takes it. The wallet and the services keep their state between the steps of a test, so several
 * later steps rest on earlier ones. The lottery case needs no server and runs on scripted random
 * numbers instead.
 */
#include "Data/DataStore/Master/ItemTables.h"
#include "Data/Translation/Shop/SeasonPass.h"
#include "Data/Translation/Shop/UsefulPass.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaPorts.h"
#include "Domain/Menu/SeasonPassMenu/UseCase/SeasonPassPorts.h"
#include "Domain/Menu/ShopMenu/UseCase/ShopPorts.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Support/Fakes/ScriptedRandom.h"
#include "Support/Server/MenuDataFixture.h"

namespace Vorlan::Testing {

namespace {

using namespace Domain::Menu::GachaMenu::Model;
using namespace Domain::Menu::SeasonPassMenu::Model;
using namespace Domain::Menu::ShopMenu::Model;
using Domain::Api::Model::Reading;
using Domain::Menu::GachaMenu::UseCase::IGachaService;
using Domain::Menu::GachaMenu::UseCase::RollOrder;
using Domain::Menu::SeasonPassMenu::UseCase::ISeasonPassService;
using Domain::Menu::ShopMenu::UseCase::IShopService;
using Domain::User::Model::Wallet;
using ShopData = MenuDataFixture;
using testing::ElementsAre;

TEST_F(ShopData, ARollTellsHowFarEachHeroHasAwakened) {
  // Hero 2 is drawn twice, and the counts of its copies chain: 5 to 20, then 20 to 35. The totals
  // further down span both copies, 5 to 35. Hero 77 is the unknown one, both among the results and
  // among the totals.
  server_.Result("Gacha/Roll", R"({"GachaRollResults":[{"ItemType":1003,"ItemId":3,"Rarity":3,"IsNew":1,"AfterRarityItem":30},
      {"ItemType":1001,"ItemId":2,"Rarity":1,"BeforeRarityItem":5,"AfterRarityItem":20},{"ItemType":1001,"ItemId":2,"Rarity":1,"BeforeRarityItem":20,"AfterRarityItem":35},
      {"ItemType":1001,"ItemId":1,"Rarity":1,"AddUnitCoin":5},{"ItemType":1001,"ItemId":77,"Rarity":1},{"ItemType":2,"Amount":9}],
      "UnitRarityItemAmounts":[{"UnitId":3,"After":30},{"UnitId":2,"Before":5,"After":35},{"UnitId":1,"Before":150,"After":160},{"UnitId":4,"Before":3,"After":3},
      {"UnitId":77,"Before":0,"After":120}],
      "GachaLineup":{"GachaFeatures":[{"FeatureUnitId":1}],"GachaSettings":[{"GachaSettingId":4,"CostType":5,"DailyRollCountLimit":1}]}})");
  const auto result = Ask(&IGachaService::RequestGachaRoll, For<GachaResultPtr>, RollOrder{1, 4, 1}).value();

  EXPECT_EQ(result->GachaItems.size(), 5U) << "the unknown hero is left out";
  // Of the five totals, hero 77's goes, and so does that of hero 4, which was not drawn and whose
  // count stays at 3.
  EXPECT_EQ(result->UnitRarityItemAmounts.size(), 3U) << "and so are its stones, which nothing could picture";
  // 5 stones are half of what level 1 asks for, hence the rate 0.5; 35 stones stand at level 3
  // with 5 of its 30, so the two copies together cross two levels.
  const auto& grown = *result->GetRarityItemAmount(2);
  EXPECT_EQ(std::tuple(grown.BeforeLevel, grown.BeforeRate, grown.AfterLevel, grown.AfterRate),
            std::tuple(1, 0.5F, 3, 5.0F / 30));
  EXPECT_FALSE(result->GetRarityItemAmount(3)->IsLevelUp()) << "a new hero starts from its first copy";
  EXPECT_FALSE(result->GetRarityItemAmount(1)->IsLevelUp()) << "the top stays the top";

  // The target lists hold pointers into `GachaItems`, so they are compared by address and hold
  // only while that vector is neither changed nor freed. The offsets follow the order of the
  // answer without hero 77: 0 is hero 3, 1 and 2 are the copies of hero 2, 3 is hero 1.
  const GachaItem* drawn = result->GachaItems.data();
  // A hero drawn twice has its gauge shown once, at its first copy, while both copies count for
  // the stones and only the last for the stone effect.
  EXPECT_THAT(result->GetAwakingGaugeTargets(), ElementsAre(drawn, drawn + 1));
  EXPECT_THAT(result->GetAwakingStoneTargets(), ElementsAre(drawn + 1, drawn + 2));
  EXPECT_THAT(result->GetAwakingStoneEffectTargets(), ElementsAre(drawn + 2));
  // Hero 1, already at the top, is the one whose result carries `AddUnitCoin`.
  EXPECT_THAT(result->GetAwakingPointTargets(), ElementsAre(drawn + 3));
  EXPECT_TRUE(result->GachaInfo.IsPickUp()) << "a hero without a movie is still featured";
  EXPECT_FALSE(result->GachaCost.value().IsGachaButtonActive(result->UserGachaCost.Amount));
}

TEST(GachaLottery, TheLastRowTakesWhatTheOthersLeave) {
  using Table = GachaProbabilityTable;
  // The first and last rows of the rarity table and the only button row name no probability. The
  // draws of 0 must pass over the first rarity row and land on the one of 60.
  const Table table{.Rarity_5_Button_Table = {{.Button1 = Table::ButtonColorType::Rainbow}},
                    .Rarity_5_Table = {{.IsRaser = true},
                                       {.IsEmissary = true, .Probabillity = 60},
                                       {.ButtonConfirmedType = Table::ButtonConfirmedType::Rarity5Over}}};
  ScriptedRandom random;
  // Both calls below take their numbers from this one queue, front to back, so swapping them would
  // change what each one draws.
  random.QueueInts({0, 0, 0, 60});
  EXPECT_TRUE(ConfirmedProbabillity(0, 5, table, random).RarityTable.IsEmissary);
  EXPECT_EQ(ConfirmedProbabillity(0, 5, table, random).ButtonTable.Button1, Table::ButtonColorType::Rainbow);
}

TEST_F(ShopData, TheCatalogueKnowsWhatCanBeAffordedAndAPurchaseUpdatesItsEntry) {
  auto& wallet = Get<Wallet>();
  // Together 350 diamonds, which cover a price of 300, but the 250 paid ones alone do not. This is
  // what tells the two diamond entries apart, as the second has `IsCostPaid`.
  wallet.FreeDiamond.SetValue(100);
  wallet.PaidDiamond.SetValue(250);
  server_.Result(
      "Shop/Lineup",
      R"({"ShopSeasonPassItem":[{"IsSeasonPass":1,"StringKey":"一¥n二","SeasonPassDetail":{"StartDate":"2026-05-01 12:00:00","EndDate":"2026-05-31 23:59:00"}}],
      "ShopStoreItem":[{"ShopStoreItemId":1,"FreeDiamond":300,"RemainingPurchaseCount":-1,"PackGroups":[{"ItemType":1002,"ItemId":2}]}],
      "ShopDiamondItem":[{"ShopDiamondItemId":1,"CostAmount":300,"RemainingPurchaseCount":1},{"ShopDiamondItemId":2,"CostAmount":300,"IsCostPaid":1,"RemainingPurchaseCount":1}]})");
  auto shops = Ask(&IShopService::RequestShopLineup, For<Shops>, Reading::ToShow).value();
  // Reads the shops and the wallet by reference, so that a call after `Update` sees the changed
  // entry.
  const auto available = [&] {
    std::vector<bool> flags;
    for (const auto& entry : shops.ShopItems) flags.push_back(entry->IsAvailable(wallet));
    return flags;
  };
  // The entries come as diamonds, store items, then passes, whatever their order in the answer:
  // the season pass, sent first, is last here.
  EXPECT_THAT(available(), ElementsAre(true, false, true, false));
  // The pack's own `FreeDiamond` becomes its first item, ahead of the hero from `PackGroups`.
  EXPECT_EQ(shops.ShopItems[2]->ShopPackItems.at(0).Reward.Amount, 300);
  EXPECT_NE(shops.ShopItems[2]->ShopPackItems.at(1).Unit, nullptr);
  // The yen sign followed by n in the key is turned into a line break, and the dates lose their
  // year and seconds.
  EXPECT_EQ(shops.ShopItems[3]->PassText, "開催期間 : 05/01 12:00 〜 05/31 23:59\n一\n二");

  server_.Result("Shop/Diamond/Purchase", R"({"ShopDiamondItem":[{"ShopDiamondItemId":1}]})");
  // The answer gives the id without a remaining count, which closes entry 1 and leaves the other
  // three as they were. The pointer is dereferenced here, so this form suits only an answer that
  // names an entry.
  shops.Update(*Ask(&IShopService::RequestShopPurchase, For<ShopItemPtr>, 1, 1).value());
  EXPECT_THAT(available(), ElementsAre(false, false, true, false));

  // An answer that names no entry is still a purchase made: it comes with none, and not as a failure.
  for (const char* unnamed : {"{}", R"({"ShopDiamondItem":[]})"}) {
    SCOPED_TRACE(unnamed);
    ExpectErrorLog("names no entry");
    server_.Result("Shop/Diamond/Purchase", unnamed);
    // The expected optional is a filled one that holds a null pointer. An empty optional, which is
    // how a failed request comes back, would not equal it.
    EXPECT_EQ(Ask(&IShopService::RequestShopPurchase, For<ShopItemPtr>, 1, 1), std::optional<ShopItemPtr>(nullptr));
  }
}

TEST_F(ShopData, TheTabsComeHighestFirstAndACellSizePastTheShopsTakesTheDefaultCells) {
  // Lineups 4 and 6 share the priority 5 and come out in the order of their rows. Size 1 gives
  // small cells, size 2 the default ones, and the unknown 3 falls back to the default with a log.
  Rows<Data::DataStore::Master::ShopLineups>(R"([{"ShopLineupId":1,"ItemSizeType":1,"Priority":1},
      {"ShopLineupId":4,"ItemSizeType":3,"Priority":5},{"ShopLineupId":6,"ItemSizeType":2,"Priority":5}])");
  std::vector<std::pair<int, ShopItemSize>> tabs;
  for (const ShopTab& tab : Get<IShopService>().RequestShopTabs()) tabs.emplace_back(tab.LineupId, tab.ItemSize);
  EXPECT_TRUE(WasLogged("The shop lineup 4 has cells of an unknown size 3"));
  EXPECT_THAT(tabs, ElementsAre(std::pair(4, ShopItemSize::Default), std::pair(6, ShopItemSize::Default),
                                std::pair(1, ShopItemSize::Small)));
}

TEST_F(ShopData, AnOfferIsPaidFromItsLineupsGachaPoint) {
  // The balance equals the price of the first offer and is one short of the second's 201, which
  // tests both sides of the limit.
  Get<Wallet>().SetGachaPoint(7, 200);
  server_.Result("Exchange/Lineup",
                 R"({"ExchangeGachaPointLineup":[{"ExchangeGachaPointLineupId":31,"GachaPointId":7,"ExchangeItem":[
      {"Id":1,"ItemType":1003,"ItemId":1,"CostAmount":200,"RemainingPurchaseCount":-1},{"Id":2,"ItemType":13,"ItemId":5,"CostAmount":201,"RemainingPurchaseCount":1},{"Id":3,"ItemType":16,"ItemId":11}]}]})");
  auto lineups = Ask(&IShopService::RequestExchangeLineup, For<ExchangeShops>, Reading::ToShow).value();
  const auto& offers = lineups.GachaPointShops.at(0).ShopItems;
  EXPECT_TRUE(offers.at(0)->IsAvailable(Get<Wallet>()));
  EXPECT_FALSE(offers.at(1)->IsAvailable(Get<Wallet>()));
  // Each filter keeps exactly one offer: kind 1 the item type 1003, kind 2 the type 13 and kind 3
  // the type 16.
  for (const int kind : {1, 2, 3})
    EXPECT_THAT(ExchangeShopFilter().SetFilterType(ExchangeShopFilterType{kind}).Sort(offers), ElementsAre(offers.at(kind - 1U)));

  // Id 9 is not in the lineup that was loaded. The update must skip it, so three offers remain,
  // and `offers`, a reference into `lineups`, shows the new count.
  server_.Result(
      "Exchange/GachaPoint/Purchase",
      R"({"ExchangeGachaPointLineup":[{"ExchangeGachaPointLineupId":31,"ExchangeItem":[{"Id":2,"ItemType":13,"ItemId":5,"PurchasedCount":1},{"Id":9,"ItemType":2}]}]})");
  lineups.UpdateExchangeShopItem(
      Ask(&IShopService::RequestGachaPointPurchase, For<ExchangeShop>, 31, IShopService::Order{{2, 1}}).value());
  EXPECT_EQ(LastForm()["PurchaseItems"], R"({"Items":[{"ExchangeItemId":2,"PurchaseCount":1}]})");
  ASSERT_EQ(offers.size(), 3U);
  EXPECT_EQ(offers[1]->PurchasedCount, 1);
}

TEST_F(ShopData, TheSeasonTrackOffersPremiumRewardsOnlyToThoseWhoHoldThem) {
  using enum SeasonPassRewardStatus;
  auto& service = Get<ISeasonPassService>();
  EXPECT_FALSE(service.CanReceive() || service.IsUnlockEffect());
  const auto statuses = [&](int isPaid) {
    // Doubled braces are literal ones for fmt; the single pair takes `isPaid`. The user stands at
    // rank 2, and the ranks 1 to 3 of both reward lists merge into three rows.
    server_.Result("SeasonPass/List",
                   fmt::format(R"({{"SeasonPassInfo":{{"RankGroup":[{{"Rank":3}}],"UserSeasonPass":{{"Rank":2,"IsPaid":{}}}}},
        "SeasonPassNormalReward":[{{"Rank":1,"ItemType":1,"IsReceived":1}},{{"Rank":3,"ItemType":1}}],"SeasonPassPaidReward":[{{"Rank":1,"ItemType":1}},{{"Rank":2,"ItemType":1,"IsReceived":1}}]}})",
                               isPaid));
    const auto track = Ask(&ISeasonPassService::GetSeasonPassList, For<SeasonPassRewardListModel>, Reading::ToShow).value();
    std::vector<SeasonPassRewardStatus> rows;
    for (const auto& row : track.RewardList) rows.push_back(row.Status);
    return rows;
  };
  // Without the paid pass, rank 1 counts by its normal reward alone. Rank 2 has only a paid reward
  // and stays locked although it is marked as received, and rank 3 lies above the user's rank.
  EXPECT_THAT(statuses(0), ElementsAre(Received, Locked, Locked));
  EXPECT_FALSE(service.CanReceive());
  // With the pass held, the paid reward of rank 1 is still to be taken, which outweighs the normal
  // one already received.
  EXPECT_THAT(statuses(1), ElementsAre(CanReceive, Received, Locked));
  EXPECT_TRUE(service.CanReceive());
  // The change from unpaid to paid raises the unlock effect, and asking for it uses it up: the
  // same question on the next line gets false.
  EXPECT_TRUE(service.IsUnlockEffect());
  EXPECT_FALSE(service.IsUnlockEffect());
  EXPECT_EQ(service.GetSeasonPassRank().LimitText, "残り0分");

  ExpectErrorLog("no usable ranks");
  server_.Result("SeasonPass/List", R"({"SeasonPassInfo":{}})");
  EXPECT_FALSE(Ask(&ISeasonPassService::GetSeasonPassList, For<SeasonPassRewardListModel>, Reading::ToShow));
  // The failed answer leaves the rank of the last good list in place.
  EXPECT_EQ(service.UserRank(), 2);
}

TEST_F(ShopData, PassesTellTheirTimeLeftAndAreReportedOnceWhenGone) {
  using namespace Data::DataStore::Master;
  using Domain::UsefulPass::Model::PassExpirationModel;
  Rows<UsefulPasses>(
      R"([{"Id":1,"UsefulPassId":7,"Name":"七","UsefulPassEffectGroupId":1},{"Id":2,"UsefulPassId":8,"Name":"八"},{"Id":3,"UsefulPassId":6,"UsefulPassEffectGroupId":2}])");
  Rows<UsefulPassEffectGroups>(R"([{"UsefulPassEffectGroupId":1,"EffectType":1,"EffectValue":1250},
      {"UsefulPassEffectGroupId":2,"EffectType":4,"EffectValue":636},{"UsefulPassEffectGroupId":2,"EffectType":9},{"UsefulPassEffectGroupId":2,"EffectType":3,"EffectValue":2}])");
  Rows<UsefulPassEffects>(
      R"([{"EffectType":1,"Description":"EXP+{1}%"},{"EffectType":4,"Description":"短縮{1}%"},{"EffectType":3,"Description":"+{1}回"}])");
  const auto& passes = Get<Data::Translation::UsefulPass>();
  // The largest unit decides the form: 266400 s is 74 hours, shown as 3 days, and 18450 s is 5 h 7
  // min 30 s, shown without its seconds. Below a minute the text stays at one minute until the
  // time is up.
  for (const auto& [seconds, text] : {std::pair(266'400, "あと3日"),
                                      {18'450, "あと5時間7分"},
                                      {630, "あと10分"},
                                      {90, "残り1分"},
                                      {60, "残り1分"},
                                      {59, "残り1分"},
                                      {1, "残り1分"},
                                      {0, "期限切れ"},
                                      {-30, "期限切れ"}}) {
    EXPECT_EQ(passes.EndDateString(In(TimeSpan::FromSeconds(seconds))), text);
  }

  // This call also sets what the next one compares with: it reports nothing, yet pass 7 is
  // remembered as held. A pass with 97 hours left is not listed, one with 92 hours is.
  EXPECT_THAT(passes.GetPassExpirationList({{7, "0000-00-00 00:00:00"}, {8, In(TimeSpan::FromHours(97))}}), ElementsAre());
  const Data::Translation::UsefulPass::Passes later{{8, In(TimeSpan::FromHours(92)), "はち"}};
  // Pass 7 is missing from the new list and is therefore reported as expired, under its table
  // name. Pass 8 takes the name given with it, not that of its row.
  EXPECT_THAT(passes.GetPassExpirationList(later), ElementsAre(PassExpirationModel{"七", "期限切れ", {"ユニットEXP増量"}},
                                                               PassExpirationModel{"はち", "あと3日", {}}));
  // The same list again: the loss of pass 7 has been told, and only pass 8 remains.
  EXPECT_EQ(passes.GetPassExpirationList(later).size(), 1U);

  // The effect value is in hundredths of a percent: 1250 gives 12.5, and 636 further down gives
  // 6.36.
  EXPECT_EQ(passes.GetUsefulPassCellList({{7, "0000-00-00 00:00:00"}}).at(0).EffectDetails.at(0).Description, "EXP+12.5%");
  ExpectErrorLog("該当するUsefulPassIDが見つかりませんでした9");
  EXPECT_THAT(passes.GetUsefulPassCellList({{9}, {7, "0000-00-00 00:00:00"}}), ElementsAre())
      << "the list ends at a missing pass";

  ExpectErrorLog("該当するEffectTypeが見つかりませんでした9");
  // Pass 6 has the effects 4, 9 and 3 in that order. Type 9 has no description row, so the list
  // stops there and type 3, though known, is not reached.
  const auto cells = passes.GetUsefulPassCellList({{6, "0000-00-00 00:00:00"}});
  std::vector<std::string> lines;
  for (const auto& line : cells.at(0).EffectDetails) lines.push_back(line.Description);
  EXPECT_THAT(lines, ElementsAre("短縮6.36%")) << "a rate is an exact percent; the effects end at an unknown one";
}

}  // namespace

}  // namespace Vorlan::Testing
