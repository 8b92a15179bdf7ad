/*
 * Runs the shop's use cases against fakes that answer inside the call or just record what they
 * were asked, so a test can check results as soon as `Do` returns. An opening with a
 * `ShopArgument` writes its lineups and selection into the shared `shop_` and draws on `Screen`,
 * while a null argument goes out through the service and the menu transition and leaves `shop_`
 * alone. Exchanges work on the same `shop_`, so a test opens the shop before it exchanges
 * anything. The gacha confirmations borrow the fixture's transition to see whether a button leads
 * to the shop. The last test drives the changer through menu events, whose order decides when the
 * shop is forgotten.
 */
#include <gmock/gmock.h>

#include <limits>

#include "Domain/Menu/GachaMenu/UseCase/GachaRoll.h"
#include "Domain/Menu/ShopMenu/UseCase/ExchangeItem.h"
#include "Domain/Menu/ShopMenu/UseCase/ShopMenuChanger.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Fakes/HomeServiceStub.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Logs/Logs.h"

namespace Vorlan::Domain::Menu::ShopMenu::UseCase {
namespace {

using AppLinker::Model::ShopArgument;
using Model::ExchangeShopTabType;
using Model::ShopType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Answers each lineup request at once, or keeps the callbacks for the test to answer later.
struct FakeShopService final : IShopService {
  // The success callback runs before this returns, so whatever the caller does with the lineup has
  // happened by the time its own call ends. The failure callback is dropped.
  void RequestShopLineup(Lifetime&, Api::Model::Reading, Completion<Model::Shops> succeeded, Completion<>) override {
    ++lineupRequests;
    succeeded(shops);
  }
  void RequestExchangeLineup(Lifetime&, Api::Model::Reading, Completion<Model::ExchangeShops> succeeded, Completion<>) override {
    ++exchangeRequests;
    succeeded(exchangeShops);
  }
  // Calls neither callback, so no test here can wait for a purchase to finish. The tests stop at
  // the modal that offers it.
  void RequestShopPurchase(Lifetime&, std::int64_t, int, Completion<Model::ShopItemPtr>, Completion<>) override {}
  // Has three outcomes, tried in this order: a set `exchanged` succeeds with a copy of it,
  // otherwise `isUnnamed` calls `failed`, and with neither the order is recorded and no callback
  // runs. A test that wants the unnamed answer must therefore leave `exchanged` empty.
  void RequestGachaPointPurchase(Lifetime&, int lineupId, const Order& order, Completion<Model::ExchangeShop> succeeded,
                                 Completion<> failed) override {
    // Keeps the value of the order's first entry, which is the amount: exchanging 3 of an offer in
    // lineup 11 records (11, 3). The order must hold at least one entry, because `begin()` of an
    // empty one may not be dereferenced.
    orders.emplace_back(lineupId, order.begin()->second);
    if (exchanged) return succeeded(*exchanged);
    if (isUnnamed) failed();
  }
  void RequestUnitCoinPurchase(Lifetime&, int, const Order&, Completion<Model::ExchangeShop>, Completion<>) override {}
  std::vector<Model::ShopTab> RequestShopTabs() const override { return tabs; }
  std::string GetPaymentServiceUrl() const override { return "https://shop.example/payment"; }
  std::string GetTradeUrl() const override { return "https://shop.example/trade"; }

  // The answers are copied out at the time of the request, so a test sets them before the call
  // that triggers it.
  Model::Shops shops;
  Model::ExchangeShops exchangeShops;
  std::vector<Model::ShopTab> tabs;
  int lineupRequests = 0;
  int exchangeRequests = 0;
  /// The answer to an exchange; none fails it, or names no lineup when `isUnnamed`.
  std::optional<Model::ExchangeShop> exchanged;
  bool isUnnamed = false;
  std::vector<std::pair<int, int>> orders;
};

struct FakeMenus final : App::MenuManager::IMenuSystem {
  Stream<> InitialSettingMenu(App::Menu, std::any) override { return {}; }
  // Notes the target and the kind of shop asked for, without showing anything. This is why `shop_`
  // stays as it was after a press of the change button.
  Stream<> TransitionToMenu(App::Menu menu, std::any parameter) override {
    // `std::any_cast` throws `std::bad_any_cast` for any other type, so every transition that
    // reaches this fake must carry a `ShopArgument`, the one from a gacha confirmation included.
    opened.emplace_back(menu, std::any_cast<ShopArgument>(parameter).ShopType);
    return {};
  }
  Stream<> ReturnToPreviousMenu() override { return {}; }
  void ReadAhead(std::vector<App::Menu>) override {}
  void ReadyToShow(App::Menu) override {}

  std::vector<std::pair<App::Menu, ShopType>> opened;
};

// Fills in the user interface with mocks that have no expectations; the fixture wraps it in
// `NiceMock` so that stray calls print no warnings. The string getters return references, for
// which gMock has no built-in default value, so a test that reaches one has to give it an action
// first.
struct NoUser : User::Model::IUser {
  MOCK_METHOD(const std::string&, UserID, (), (const, override));
  MOCK_METHOD(const std::string&, UUID, (), (const, override));
  MOCK_METHOD(const std::string&, UUIDHash, (), (const, override));
  MOCK_METHOD(void, Update, (std::string, std::string, std::string), (override));
  MOCK_METHOD(void, SaveUser, (), (override));
  MOCK_METHOD(bool, IsSavingUser, (), (override));
  MOCK_METHOD(bool, HasFailedToSaveUser, (), (override));
  MOCK_METHOD(void, DeleteUser, (), (override));
  MOCK_METHOD(int, MasterVersion, (), (const, override));
  MOCK_METHOD(void, SetMasterVersion, (int), (override));
  MOCK_METHOD(int, AssetbundleVersion, (), (const, override));
  MOCK_METHOD(void, SetAssetbundleVersion, (int), (override));
  MOCK_METHOD(void, SaveVersion, (), (override));
  MOCK_METHOD(void, DeleteVersion, (), (override));
  MOCK_METHOD(bool, NeedRedownloadMaster, (), (const, override));
  MOCK_METHOD(void, SetNeedRedownloadMaster, (bool), (override));
  MOCK_METHOD(bool, NeedRedownloadAssetbundle, (), (const, override));
  MOCK_METHOD(void, SetNeedRedownloadAssetbundle, (bool), (override));
  MOCK_METHOD(const std::string&, FeatureShowUntilVersion, (), (const, override));
  MOCK_METHOD(void, SetFeatureShowUntilVersion, (std::string), (override));
};

// One object plays all the views, so a single test can compare what the tabs, the offers and the
// balance were told. It is handed over several times in one constructor call, once for each
// interface wanted there.
struct Screen final : IShopChangerRenderable,
                      IExchangeShopTabGroupRenderable,
                      IExchangeShopRenderable,
                      IExchangeShopUserPointRenderable,
                      WebView::UseCase::IHomeWebViewRenderable {
  // Holds the size of the latest listing and is overwritten each time, whereas `balanceRedraws`
  // adds up over the whole test.
  void Show(const Model::ExchangeShopItems& offers) override { listed = offers.size(); }
  void SetPoint(ExchangeShopTabType) override { ++balanceRedraws; }
  void ChangeShopType(ShopType shopType, bool isResetTabs) override { shown.emplace_back(shopType, isResetTabs); }
  // Besides counting tabs, this reads the shop's state during the call. That is the one moment at
  // which the order of storing and showing can be observed: once the opening has returned, the
  // stored kind would look right either way.
  void Show(const std::vector<Model::ExchangeShop>& lineups) override {
    exchangeTabs = lineups.size();
    tabsShown.push_back(lineups.size());
    if (shop) tabWhenShown = shop->ExchangeShopTabType.Value();
  }
  void Hide() override {}
  void Render(std::shared_ptr<Modal::Model::WebViewParameters>) override {}

  // Each change of shop kind in order, with the flag that tells whether the tabs were to be
  // rebuilt.
  std::vector<std::pair<ShopType, bool>> shown;
  std::size_t exchangeTabs = 0;
  /// The number of lineup tabs at each showing.
  std::vector<std::size_t> tabsShown;
  /// The stored kind at the time the lineup tabs show, when `shop` is set.
  const Model::ShopManage* shop = nullptr;
  ExchangeShopTabType tabWhenShown = ExchangeShopTabType::None;
  std::size_t listed = 0;
  int balanceRedraws = 0;
};

// Takes the three values that tell entries apart in these tests. The item id is not enough, since
// the same id can occur in two lineups and with two kinds of cost.
Model::ShopItemPtr Entry(int lineupId, int shopItemId, bool isCostDiamond) {
  return std::make_shared<Model::ShopItem>(
      Model::ShopItem{.ShopItemId = shopItemId, .LineupId = lineupId, .IsCostDiamond = isCostDiamond});
}

Model::ExchangeShop Lineup(int lineupId, ExchangeShopTabType tab) { return {.LineupId = lineupId, .TabType = tab}; }

// GoogleTest builds a new fixture for each test, so counters and stored preferences start afresh.
// Members are constructed in the order of declaration and later ones take references to earlier
// ones: `store_` has to come before `seen_` and `preferences_`, and `changer_` after everything it
// is given. Moving a member up could hand over an object that is not built yet.
class ShopOpening : public testing::Test {
 protected:
  Engine::Preferences store_;
  User::Model::UserShops seen_{store_};
  FakeShopService service_;
  FakeMenus menus_;
  Testing::HomeServiceStub home_;
  testing::NiceMock<NoUser> user_;
  Screen screen_;
  Testing::RecordedModals<Model::ModalShopPurchaseParameters> purchases_;
  Testing::RecordedModals<Model::ModalPurchaseCautionParameters> cautions_;
  User::Model::UserPreferences preferences_{store_};
  ModalPurchaseCautionDisplayer caution_{cautions_, preferences_};
  Model::ShopManage shop_;
  TransitionShopMenu transition_{menus_, service_, home_, seen_};
  ShopWebviewDisplayer notices_{screen_, service_, user_};
  ShopPurchaseModalDisplayer purchase_{purchases_, notices_};
  // The changer shares `shop_` with the tests, which read the outcome of an opening there and on
  // `screen_`.
  ShopMenuChanger changer_{shop_, service_, screen_, screen_, purchase_, caution_, transition_};
};

TEST_F(ShopOpening, TheChangeButtonFetchesTheOtherShopAndOpensTheMenuWithIt) {
  // The null argument marks a press of the change button: there is nothing to show yet, so the
  // lineups are requested first and the menu is opened with them.
  changer_.Do(ShopType::Exchange, nullptr);
  changer_.Do(ShopType::Normal, nullptr);
  EXPECT_EQ(service_.exchangeRequests, 1);
  EXPECT_EQ(service_.lineupRequests, 1);
  EXPECT_THAT(menus_.opened, ElementsAre(Pair(App::Menu::Shop, ShopType::Exchange), Pair(App::Menu::Shop, ShopType::Normal)));
  EXPECT_EQ(shop_.ShopType, ShopType::None) << "nothing is shown until the menu opens with what was fetched";
}

TEST_F(ShopOpening, AShopWithoutLineupsOrTabsShowsEmpty) {
  // Names the tab by id 1 while there are no lineups at all. The kind still becomes `UnitCoin`, so
  // the tab is settled even when it has nothing to select.
  ShopArgument exchange{.ShopType = ShopType::Exchange, .ExchangeShopTabId = 1};
  changer_.Do(ShopType::Exchange, &exchange);
  EXPECT_EQ(shop_.LineupId, Model::ShopManage::NoLineup);
  EXPECT_EQ(shop_.CurrentExchangeShop(), nullptr);
  EXPECT_EQ(shop_.ExchangeShopTabType.Value(), ExchangeShopTabType::UnitCoin);

  // With neither entries in the argument nor tabs from the service, the selection falls to
  // `NoLineup` and the current items are an empty list.
  const ShopArgument normal;
  changer_.Do(ShopType::Normal, &normal);
  EXPECT_EQ(shop_.ShopLineupId.Value(), Model::ShopManage::NoLineup);
  EXPECT_THAT(shop_.CurrentShopItems(), IsEmpty());
  // Both flags are true because each opening came from another kind: the first from `None`, the
  // second from `Exchange`.
  EXPECT_THAT(screen_.shown, ElementsAre(Pair(ShopType::Exchange, true), Pair(ShopType::Normal, true)));
}

TEST_F(ShopOpening, AnExchangeOpeningSelectsTheNamedLineupOrElseTheFirstOfItsTab) {
  // Lineup 12 is the second of its kind, so selecting it shows that the name was followed and not
  // merely the first lineup taken.
  ShopArgument argument{.ShopType = ShopType::Exchange, .ExchangeShopLineupId = 12};
  argument.ExchangeShops.GachaPointShops = {Lineup(11, ExchangeShopTabType::GachaPoint),
                                            Lineup(12, ExchangeShopTabType::GachaPoint)};
  argument.ExchangeShops.UnitPointShops = {Lineup(21, ExchangeShopTabType::UnitCoin)};
  changer_.Do(ShopType::Exchange, &argument);
  EXPECT_EQ(shop_.LineupId, 12);
  // Three lineups are passed in, but the tabs cover the two of the selected kind; the unit coin
  // lineup is left out.
  EXPECT_EQ(screen_.exchangeTabs, 2U);

  // No lineup has the id 99, so the opening falls back to the first one of the current kind, 11.
  argument.ExchangeShopLineupId = 99;
  changer_.Do(ShopType::Exchange, &argument);
  EXPECT_EQ(shop_.LineupId, 11);
  // The id 99 stays in the argument and is still unknown. Tab id 1 now picks the unit coin kind,
  // whose first lineup is 21.
  argument.ExchangeShopTabId = 1;
  // Set just before the last opening, so `tabWhenShown` keeps its initial `None` until then and
  // can get its value from this opening alone.
  screen_.shop = &shop_;
  changer_.Do(ShopType::Exchange, &argument);
  EXPECT_EQ(shop_.LineupId, 21);
  EXPECT_EQ(screen_.tabWhenShown, ExchangeShopTabType::UnitCoin) << "the kind is stored before its lineups show";
}

TEST(ExchangeShops, AUnitCoinBalanceReachesEveryUnitCoinLineupAndAGachaPointOneOnlyItsOwn) {
  Model::ExchangeShops shops;
  shops.GachaPointShops = {Lineup(11, ExchangeShopTabType::GachaPoint), Lineup(12, ExchangeShopTabType::GachaPoint)};
  shops.UnitPointShops = {Lineup(21, ExchangeShopTabType::UnitCoin), Lineup(22, ExchangeShopTabType::UnitCoin)};
  // Goes through pointers so that the lineups themselves get the 900; a list of lineup values
  // would change copies.
  for (auto* lineup : {&shops.GachaPointShops[0], &shops.GachaPointShops[1], &shops.UnitPointShops[0], &shops.UnitPointShops[1]})
    lineup->PointAmount = 900;

  // The update names lineup 22, yet 21 drops from 900 to 400 as well: all unit coin lineups are
  // paid from one balance.
  auto unitCoins = Lineup(22, ExchangeShopTabType::UnitCoin);
  unitCoins.PointAmount = 400;
  shops.UpdateExchangeShopItem(unitCoins);
  EXPECT_EQ(shops.UnitPointShops[0].PointAmount, 400U);
  EXPECT_EQ(shops.UnitPointShops[1].PointAmount, 400U);

  // Gacha points belong to their own lineup, so 12 falls to 100 while 11 keeps its 900.
  auto gachaPoints = Lineup(12, ExchangeShopTabType::GachaPoint);
  gachaPoints.PointAmount = 100;
  shops.UpdateExchangeShopItem(gachaPoints);
  EXPECT_EQ(shops.GachaPointShops[0].PointAmount, 900U);
  EXPECT_EQ(shops.GachaPointShops[1].PointAmount, 100U);

  // The id has to match a lineup before the balance is spread. Otherwise this answer's 0 would
  // wipe the 400 from both unit coin lineups.
  unitCoins.LineupId = 99;
  unitCoins.PointAmount = 0;
  shops.UpdateExchangeShopItem(unitCoins);
  EXPECT_EQ(shops.UnitPointShops[0].PointAmount, 400U) << "an unknown lineup changes nothing";
}

TEST(ExchangeConfirmation, TheAmountIsBoundByWhatIsLeftOrElseByWhatTheBalancePaysFor) {
  struct Case {
    const char* name;
    std::uint64_t points;
    int cost;
    // How many may still be bought: -1 stands for no limit and 0 for sold out.
    int remaining;
    int bound;
  };
  // Without a limit the bound is the whole number of times the balance covers the cost: 1000 / 300
  // gives 3, and 299 / 300 gives 0. With a limit, the limit is the bound even if the points fall
  // short: 300 points pay for one at 300, but the bound is 2. A cost of 0 must not be divided by
  // and yields 0. A balance of 2^40 at cost 1 exceeds an `int`, so the result is held at the
  // largest `int` and does not turn into some smaller or negative number.
  for (const auto& c : std::initializer_list<Case>{
           {"no limit: 1000 points at 300", 1000, 300, -1, 3},
           {"a limit above what the points pay for", 300, 300, 2, 2},
           {"nothing left", 5000, 300, 0, 0},
           {"too few points for one", 299, 300, -1, 0},
           {"a free offer without a limit", 1000, 0, -1, 0},
           {"a balance beyond an int", std::uint64_t{1} << 40, 1, -1, std::numeric_limits<int>::max()},
       }) {
    Model::ExchangeShop shop;
    shop.PointAmount = c.points;
    Model::ExchangeShopItem offer;
    offer.CostAmount = c.cost;
    offer.RemainingPurchaseCount = c.remaining;
    EXPECT_EQ(Model::ExchangeAmountBound(shop, offer), c.bound) << c.name;
  }
}

TEST(ExchangeConfirmation, ABalanceShortOfTheCostShowsTheShortfallAndRefusesTheExchange) {
  // Spending the balance to the last point is allowed: 300 - 300 leaves 0, and the exchange is
  // refused below that.
  const auto enough = Model::AfterPoint(300, 300);
  EXPECT_EQ(enough.Left, 0);
  EXPECT_TRUE(enough.CanExchange);
  // Both inputs may be as large as an unsigned 64-bit number, but the result has a sign.
  // Subtracted as unsigned values, 300 - 600 would wrap round to a huge balance where -300 is
  // wanted.
  const auto shortBy = Model::AfterPoint(300, 600);
  EXPECT_EQ(shortBy.Left, -300);
  EXPECT_FALSE(shortBy.CanExchange);
  // The true difference, -(2^64 - 1), does not fit a signed 64-bit number. The result is held at
  // -(2^63 - 1), which can still be negated without overflow.
  EXPECT_EQ(Model::AfterPoint(0, std::numeric_limits<std::uint64_t>::max()).Left, -std::numeric_limits<std::int64_t>::max())
      << "held, not wrapped round";
}

TEST_F(ShopOpening, ANormalOpeningRebuildsTheTabsOnlyWhenComingFromElsewhereAndOpensTheNamedEntry) {
  service_.tabs = {{.LineupId = 3}, {.LineupId = 4}};
  ShopArgument argument;
  // The item id 7 occurs twice, in lineup 3 and, for diamonds, in lineup 4. The right entry is
  // found when lineup, item id and kind of cost are taken together.
  argument.Shops.ShopItems = {Entry(3, 7, false), Entry(4, 7, true), Entry(4, 8, false)};
  // The shop's kind is still `None`, so this opening rebuilds the tabs. The argument names no
  // lineup, which leaves the first tab, 3, selected.
  changer_.Do(ShopType::Normal, &argument);
  EXPECT_EQ(shop_.ShopLineupId.Value(), 3) << "the first tab";

  // All three parts match the second entry, (4, 7, diamonds), so its purchase modal opens on top
  // of the selected tab.
  argument.ShopLineupId = 4;
  argument.ShopItemId = 7;
  argument.IsCostDiamond = true;
  changer_.Do(ShopType::Normal, &argument);
  EXPECT_EQ(shop_.ShopLineupId.Value(), 4);
  ASSERT_EQ(purchases_.opened.size(), 1U);

  // Now (4, 7, not for diamonds) matches nothing: the second entry differs in its cost and the
  // first in its lineup. The opening goes through all the same, as the third record in `shown`
  // proves; just the modal stays away and a message is logged.
  argument.IsCostDiamond = false;
  changer_.Do(ShopType::Normal, &argument);
  EXPECT_TRUE(Testing::WasLogged("購入モーダルが開けませんでした")) << "the diamond entry is another one";
  EXPECT_EQ(purchases_.opened.size(), 1U);
  EXPECT_THAT(screen_.shown,
              ElementsAre(Pair(ShopType::Normal, true), Pair(ShopType::Normal, false), Pair(ShopType::Normal, false)));

  // `IsCostDiamond` is still false, as in the opening that found no entry. For a season pass the
  // kind of cost therefore does not count, and the entry of lineup 4 that is for diamonds opens.
  argument.IsSeasonPass = true;
  changer_.Do(ShopType::Normal, &argument);
  ASSERT_EQ(purchases_.opened.size(), 2U) << "a link to the season pass opens its lineup's entry";
  // Compares pointers, so the modal must hold the very entry from the argument and not an equal
  // copy.
  EXPECT_EQ(purchases_.opened[1]->ShopItem, argument.Shops.ShopItems[1]);
  // There were four openings but one caution, because showing it is remembered in the preferences.
  EXPECT_EQ(cautions_.opened.size(), 1U) << "the caution shows once for each installation";
  EXPECT_TRUE(preferences_.ShopPurchaseCaution());
}

TEST_F(ShopOpening, AnExchangeRedrawsItsLineupAndAFailedOneLeavesEverythingAsItWas) {
  // Makes a new object at each call. The offer in a later answer is thus separate from the stored
  // one, and a changed count in the shop can only come from the update.
  const auto offer = [](std::int64_t id, int purchased) {
    return std::make_shared<Model::ExchangeShopItem>(Model::ExchangeShopItem{
        .Id = id, .ShopLineupId = 11, .PointType = Item::Model::ItemType::GachaPoint, .PurchasedCount = purchased});
  };
  ShopArgument argument{.ShopType = ShopType::Exchange};
  argument.ExchangeShops.GachaPointShops = {Lineup(11, ExchangeShopTabType::GachaPoint)};
  argument.ExchangeShops.GachaPointShops[0].ShopItems = {offer(1, 0), offer(2, 0)};
  argument.ExchangeShops.GachaPointShops[0].PointAmount = 500;
  changer_.Do(ShopType::Exchange, &argument);
  // Built on the same `shop_` that the changer has just filled; the exchange finds the lineup to
  // update there.
  ExchangeItem exchange(shop_, service_, screen_, screen_, screen_);
  int done = 0;

  // `exchanged` is empty and `isUnnamed` false, so the fake notes the order and calls neither
  // callback. The purchased count, the balance and the screen must not have been touched in
  // advance.
  exchange.Do(*argument.ExchangeShops.GachaPointShops[0].ShopItems[1], 3, [&] { ++done; });
  // A reference and not a copy, so the checks after the second exchange read the updated lineup.
  // This relies on the exchange changing the lineup in place: if it replaced the vector's storage,
  // the reference would dangle.
  const auto& stored = shop_.ExchangeShops.GachaPointShops.at(0);
  EXPECT_EQ(stored.ShopItems[1]->PurchasedCount, 0);
  EXPECT_EQ(stored.PointAmount, 500U);
  // None of the three counts can be negative, so a sum of 0 means that each of them is 0.
  EXPECT_EQ(screen_.listed + screen_.balanceRedraws + done, 0U) << "nothing is redrawn after a failure";

  service_.exchanged = Lineup(11, ExchangeShopTabType::GachaPoint);
  // The answer carries only offer 2. It has to be merged by id: putting its list in place of the
  // stored one would lose offer 1 and move offer 2 to the front.
  service_.exchanged->ShopItems = {offer(2, 3)};
  service_.exchanged->PointAmount = 200;
  exchange.Do(*stored.ShopItems[1], 3, [&] { ++done; });
  // Both attempts reached the service, the unanswered one included, each as lineup 11 with an
  // amount of 3.
  EXPECT_THAT(service_.orders, ElementsAre(Pair(11, 3), Pair(11, 3)));
  EXPECT_EQ(stored.ShopItems[1]->PurchasedCount, 3);
  EXPECT_EQ(stored.ShopItems[0]->Id, 1) << "the offers keep their places";
  EXPECT_EQ(stored.PointAmount, 200U);
  // The listing holds both offers of the lineup, though the answer had one.
  EXPECT_EQ(screen_.listed, 2U);
  EXPECT_EQ(screen_.balanceRedraws, 1);
  EXPECT_EQ(done, 1);
}

// An exchange whose answer names no lineup was made all the same: the lineups read again show what it left, and a lineup that
// has ended since gives way to the others of its kind, or to an empty shop.
TEST_F(ShopOpening, AnExchangeWhoseAnswerNamesNoLineupShowsTheLineupsReadAgain) {
  // The purchased count marks where an offer came from: the opening uses 0, and a 1 can only come
  // from the lineups that were read again.
  const auto lineup = [](int lineupId, int purchased) {
    auto read = Lineup(lineupId, ExchangeShopTabType::GachaPoint);
    read.ShopItems = {std::make_shared<Model::ExchangeShopItem>(Model::ExchangeShopItem{
        .Id = 1, .ShopLineupId = lineupId, .PointType = Item::Model::ItemType::GachaPoint, .PurchasedCount = purchased})};
    return read;
  };
  struct Case {
    const char* name;
    std::vector<Model::ExchangeShop> read;
    int selected;
    // The tab counts drawn by the exchange alone. An empty list means that the tabs were not drawn
    // again.
    std::vector<std::size_t> tabsShown;
    /// Of the offer shown, or -1 for none.
    int purchasedShown;
  };
  // Each case opens lineups 11 and 12 with 11 selected. In the first, 11 comes back in second
  // place, so keeping it shows that the selection goes by id and not by position, and the tabs can
  // stay. In the second, 11 is gone, so 12 is selected and one tab is drawn. In the last, nothing
  // is left to select, so zero tabs are drawn and there is no current lineup.
  for (const auto& c : std::initializer_list<Case>{
           {"the lineup is still open", {lineup(12, 0), lineup(11, 1)}, 11, {}, 1},
           {"it has ended beside another", {lineup(12, 0)}, 12, {1}, 0},
           {"none is left", {}, Model::ShopManage::NoLineup, {0}, -1},
       }) {
    SCOPED_TRACE(c.name);
    // The fixture is shared by the cases, so each one opens again with new lineups and undoes what
    // the case before left in `shop_`.
    ShopArgument argument{.ShopType = ShopType::Exchange, .ExchangeShopLineupId = 11};
    argument.ExchangeShops.GachaPointShops = {lineup(11, 0), lineup(12, 0)};
    changer_.Do(ShopType::Exchange, &argument);
    // The opening has drawn tabs itself; without this its count would be mixed with those of the
    // exchange.
    screen_.tabsShown.clear();
    service_.isUnnamed = true;
    // What the service gives when the exchange reads the lineups again. It takes effect after the
    // opening, whose lineups came from the argument.
    service_.exchangeShops.GachaPointShops = c.read;
    ExchangeItem exchange(shop_, service_, screen_, screen_, screen_);
    int done = 0;
    // The opening has selected lineup 11 with its one offer, so there is a current lineup to
    // dereference here. After the exchange that no longer holds, which is why the pointer is
    // checked below.
    exchange.Do(*shop_.CurrentExchangeShop()->ShopItems[0], 1, [&] { ++done; });
    // The callback for success runs even though the service called `failed`, since the exchange
    // itself went through.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shop_.LineupId, c.selected);
    EXPECT_EQ(screen_.tabsShown, c.tabsShown);
    const auto* shown = shop_.CurrentExchangeShop();
    EXPECT_EQ(shown ? shown->ShopItems[0]->PurchasedCount : -1, c.purchasedShown);
  }
}

namespace Gacha = GachaMenu::Model;

/// Records each roll that is asked for, and holds the balance of whatever a roll costs.
struct GachaServer final : GachaMenu::UseCase::IGachaService {
  void RequestGachaLineUp(Lifetime&, Api::Model::Reading, Completion<std::vector<Gacha::GachaInfo>>, Completion<>) override {}
  void RequestGachaRoll(Lifetime&, const GachaMenu::UseCase::RollOrder& order, Completion<Gacha::GachaResultPtr>,
                        Completion<>) override {
    // Notes the count and calls neither callback, so the test ends at the request and needs no
    // result to show.
    rolls.push_back(order.RollCount);
  }
  void RequestWishList(Lifetime&, int, Completion<Gacha::WishList>, Completion<>) override {}
  void RequestWishSelect(Lifetime&, int, std::int64_t, Completion<Unit::Model::UnitPtr>, Completion<>) override {}
  // Repeats the kind of cost it was asked about and gives `owned` for every kind, so a case sets
  // one number whatever it pays with.
  Gacha::UserGachaCost RequestUserCost(const Gacha::GachaCost& cost) const override {
    return {.CostType = cost.CostType, .Amount = owned};
  }
  std::array<std::string, 2> GetWebViewURLs() const override { return {}; }
  std::string GetTradeWebviewURL() const override { return {}; }

  int owned = 0;
  std::vector<int> rolls;
};

struct GachaScreens final : GachaMenu::UseCase::IGachaEmissaryRenderable,
                            GachaMenu::UseCase::IGachaTopRendarable,
                            GachaMenu::UseCase::IModalGachaConfirmRendarable,
                            Notification::UseCase::IMissionClearedNotificationDisplayer,
                            AdReward::UseCase::IAdRewardRenderable {
  void Show(const Gacha::GachaResultPtr&) override {}
  void Hide(const Gacha::GachaResultPtr&, bool, bool) override {}
  void Show() override {}
  void Hide() override {}
  // Keeps the confirmation so that the test can press its button later; nothing is rolled by
  // showing it.
  void Render(std::shared_ptr<App::Modal::ClosableParameters> parameters) override { confirmation = std::move(parameters); }
  bool IsActive() const override { return true; }
  void SetIsActive(bool) override {}
  void PreLoadAd(App::Ad::AdUseID) override {}
  // Acts as an advert watched to its end: it reports success at once, and a roll that waits for
  // the advert is requested within the same call.
  void PlayAdWithAutoLoad(Lifetime&, App::Ad::AdUseID, std::function<void()> onSuccess) override {
    ++adverts;
    onSuccess();
  }

  std::shared_ptr<App::Modal::ClosableParameters> confirmation;
  int adverts = 0;
};

// Answers as for a player without any pass, with empty lists and no effects, so passes have no say
// in which confirmation appears.
struct NoPasses final : UsefulPass::UseCase::IUsefulPassService {
  std::vector<UsefulPass::Model::UsefulPassListModel> GetUsefulPassList() const override { return {}; }
  void SetUsefulPassList(std::vector<UsefulPass::Model::UsefulPassListModel>) override {}
  std::vector<UsefulPass::Model::UsefulPassCellModel> GetUsefulPassCellList() const override { return {}; }
  std::vector<UsefulPass::Model::PassExpirationModel> GetExpirationModels() override { return {}; }
  int GetBoostExpMultiple() const override { return 0; }
  bool HasEffect(UsefulPass::Model::UsefulPassEffectType) const override { return false; }
};

/// Each way to pay for a roll has its own confirmation; one that the player cannot afford says so, and its button leads to the
/// shop for diamonds and nowhere for tickets.
TEST_F(ShopOpening, AGachaConfirmationFitsTheCostAndWhatThePlayerHas) {
  using Item::Model::CostType;
  // The threshold is whether `owned` covers `amount`: 2499 of 2500 diamonds gives the confirmation
  // that leads to the shop, and 9 of 10 tickets gives one that leads nowhere, while an exact 10 of
  // 10 rolls. For tickets the confirmation also depends on the draws: 1 of them uses the single
  // one, 10 the multiple one. `rolls` lists the roll counts that reach the service, so a roll of
  // ten draws still counts as 1.
  const struct {
    CostType type;
    int outPerRoll, amount, owned;
    const char* modal;
    std::vector<int> rolls;
    int adverts;
    bool isShop;
  } cases[] = {
      {CostType::Diamond, 1, 150, 150, "Gacha/ModalCrystalConfirm", {1}, 0, false},
      {CostType::PaidDiamond, 11, 2500, 2499, "Gacha/ModalCrystalLuckConfirm", {}, 0, true},
      {CostType::GachaTicket, 1, 1, 3, "Gacha/ModalSingleTicketConfirm", {1}, 0, false},
      {CostType::GachaTicket, 10, 10, 10, "Gacha/ModalMultiTicketConfirm", {1}, 0, false},
      {CostType::GachaTicket, 10, 10, 9, "Gacha/ModalMultiTicketLuckConfirm", {}, 0, false},
      {CostType::Free, 1, 0, 0, "Gacha/ModalCrystalConfirm", {1}, 0, false},
      {CostType::Advert, 1, 0, 0, "Gacha/ModalFreeGachaConfirm", {1}, 1, false},
  };
  for (const auto& c : cases) {
    // The gacha objects are made anew for every case, so counts and the stored confirmation cannot
    // leak from one into the next.
    Gacha::Gacha gacha;
    gacha.SetGachaInfos({{.LineUpId = 1}});
    GachaServer server;
    server.owned = c.owned;
    GachaScreens screens;
    NoPasses passes;
    User::Model::Wallet wallet;
    Testing::RecordedModals<Common::Model::CloseMessageSmallParameters> messages;
    GachaMenu::UseCase::GachaRoll roll(gacha, server, screens, screens, screens, messages);
    // Takes the fixture's `transition_`, so a button that leads to the shop shows up in `menus_`.
    GachaMenu::UseCase::OpenModalGachaConfirm confirm(server, gacha, roll, screens, screens, passes, transition_, wallet);
    // `menus_` belongs to the fixture and outlives the case, so it has to be emptied by hand.
    menus_.opened.clear();

    // `GachaLineupId` refers to the one lineup registered above, `LineUpId` 1.
    confirm.Do({.GachaSettingId = 2, .GachaLineupId = 1, .CostType = c.type, .Amount = c.amount, .OutPerRoll = c.outPerRoll});
    // An assertion and not an expectation, because the lines below dereference the confirmation.
    ASSERT_NE(screens.confirmation, nullptr) << c.modal;
    EXPECT_EQ(screens.confirmation->PrefabName(), std::string("Prefabs/App/Modal/") + c.modal);
    // Presses the button for one roll. The cast to a reference throws `std::bad_cast` if the modal
    // has other parameters, so a wrong type cannot pass unnoticed.
    dynamic_cast<Gacha::GachaConfirmation&>(*screens.confirmation).OnExecute(1);
    EXPECT_EQ(server.rolls, c.rolls) << c.modal;
    EXPECT_EQ(screens.adverts, c.adverts) << c.modal;
    EXPECT_EQ(menus_.opened.size(), c.isShop ? 1U : 0U) << c.modal;
  }
}

TEST(ShopOffers, AnOfferIsShortOfCrystalsOnlyWhileOnSaleForMoreOfTheKindItTakesThanTheWalletHolds) {
  struct Case {
    const char* what;
    Model::ShopItem offer;
    bool isShort;
  };
  // The wallet below holds 300 paid and 400 free diamonds, 700 in all. An offer for 500 is covered
  // and one for 900 is not, but a paid-only offer for 500 is short because just the 300 count. An
  // offer that is sold out or costs money is not short at any price. The designated initializers
  // must keep the order in which the fields are declared.
  const std::vector<Case> cases{
      {"enough in all", {.IsCostDiamond = true, .CostAmount = 500, .RemainingPurchaseCount = -1}, false},
      {"too few in all", {.IsCostDiamond = true, .CostAmount = 900, .RemainingPurchaseCount = -1}, true},
      {"paid only, too few paid",
       {.IsCostPaid = true, .IsCostDiamond = true, .CostAmount = 500, .RemainingPurchaseCount = 2},
       true},
      {"sold out", {.IsCostDiamond = true, .CostAmount = 900, .RemainingPurchaseCount = 0}, false},
      {"for money", {.IsCostDiamond = false, .CostAmount = 900, .RemainingPurchaseCount = -1}, false},
  };
  User::Model::Wallet wallet;
  wallet.PaidDiamond.SetValue(300);
  wallet.FreeDiamond.SetValue(400);
  for (const Case& c : cases) EXPECT_EQ(c.offer.IsShortOfCrystals(wallet), c.isShort) << c.what;
}

}  // namespace
}  // namespace Vorlan::Domain::Menu::ShopMenu::UseCase

namespace Vorlan::Domain::Menu::ShopMenu::UseCase {
namespace {

using App::MenuManager::IMenu;

/// Stand-ins for the menus, which are only ever compared.
char menuTags[2];
// Addresses of two elements of one array differ and are not null, which is all a comparison needs.
// There is no menu object behind them, so nothing may call a method through these pointers.
IMenu* const ShopMenu = reinterpret_cast<IMenu*>(&menuTags[0]);
IMenu* const HomeMenu = reinterpret_cast<IMenu*>(&menuTags[1]);

/// Publishes what the menu system does: a switch shows the next menu with its argument and hides the one left; a return hides
/// the top one and shows none.
struct ShopMenus final : App::MenuManager::IMenuSystemObservable {
  // The order matters to the listeners: the next menu is shown and gets its argument before the
  // old one reports its hide. When one shop follows another, the hide thus arrives after the new
  // kind has been stored, and clearing the shop on every hide would wipe it.
  void Switch(IMenu* from, IMenu* to, std::any argument = {}) {
    change.OnNext({from, to});
    shown.OnNext(to);
    started.OnNext({to, std::move(argument)});
    // `from` may be null for a first menu, which leaves nothing to hide.
    if (from) hidden.OnNext(from);
    changed.OnNext({from, to});
  }
  // Publishes neither `shown` nor `started`, so the menu that comes back receives no argument. A
  // listener has to work out what it showed from the change events and its own memory.
  void Return(IMenu* from, IMenu* to) {
    change.OnNext({from, to});
    hidden.OnNext(from);
    changed.OnNext({from, to});
  }
  // Any menu other than the shop is matched with `HomeMenu`, the one other tag there is.
  bool IsMatchMenu(App::Menu menu, const IMenu* instance) const override {
    return instance == (menu == App::Menu::Shop ? ShopMenu : HomeMenu);
  }
  Stream<App::MenuManager::MenuParameter> OnMenuParameterShowStarted() const override { return started; }
  Stream<IMenu*> OnMenuShowStarted() const override { return shown; }
  Stream<IMenu*> OnMenuShowCompleted() const override { return {}; }
  Stream<IMenu*> OnMenuHideCompleted() const override { return hidden; }
  Stream<App::MenuManager::TransitionMenu> OnMenuChangeStart() const override { return change; }
  Stream<App::MenuManager::TransitionMenu> OnMenuChanged() const override { return changed; }

  Subject<App::MenuManager::MenuParameter> started;
  Subject<IMenu*> shown;
  Subject<IMenu*> hidden;
  Subject<App::MenuManager::TransitionMenu> change;
  Subject<App::MenuManager::TransitionMenu> changed;
};

/// The shop is left as it was only while another shop menu still shows: the hide of the last one forgets the kind and the
/// lineup, also after a return from one shop to the other below it.
TEST_F(ShopOpening, TheLastShopMenuToHideForgetsTheShopShown) {
  service_.tabs = {{.LineupId = 4}};
  ShopMenus menus;
  // Has to exist before the first switch, as it learns of the menus through their events. Being
  // declared after `menus`, it is also destroyed before them.
  ShopMenuTransition transition(shop_, menus, changer_);
  menus.Switch(HomeMenu, ShopMenu, ShopArgument{.ShopType = ShopType::Normal});
  // Both shops are the same `IMenu` pointer, so the hide that follows cannot be told from one of
  // the newer shop by its pointer.
  menus.Switch(ShopMenu, ShopMenu, ShopArgument{.ShopType = ShopType::Exchange});
  EXPECT_EQ(shop_.ShopType, ShopType::Exchange) << "the first shop's hide leaves the second as it is";

  // No argument comes with a return, so `Normal` has to be what was kept from the first switch.
  menus.Return(ShopMenu, ShopMenu);
  EXPECT_EQ(shop_.ShopType, ShopType::Normal) << "back on the shop below";
  // No shop is left below, so this hide clears both the kind and lineup 4, which the tab had
  // selected.
  menus.Switch(ShopMenu, HomeMenu);
  EXPECT_EQ(shop_.ShopType, ShopType::None);
  EXPECT_EQ(shop_.ShopLineupId.Value(), Model::ShopManage::NoLineup);
}

}  // namespace
}  // namespace Vorlan::Domain::Menu::ShopMenu::UseCase
