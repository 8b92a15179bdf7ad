/*
 * Checks the popups and notices around the home menu and the outcome of a gacha roll, each through
 * its use case with fakes in place of server, clock and modals. The fakes answer within the call,
 * so a result can be read as soon as Do returns. The first tests cover expiry dates and the stored
 * switches for opening at login. The last two follow a roll that fails and a roll that succeeds
 * with nothing drawn, which must leave the screens in opposite states.
 */
#include <gmock/gmock.h>

#include "Domain/Menu/GachaMenu/UseCase/GachaRoll.h"
#include "Domain/Menu/HomeMenu/Model/Present.h"
#include "Domain/Menu/HomeMenu/UseCase/HomeNotices.h"
#include "Domain/Menu/HomeMenu/UseCase/LoginOpen.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Fakes/HomeServiceStub.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Fakes/ServiceMocks.h"

namespace Vorlan::Domain::Menu {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::NiceMock;
using testing::Return;

// Only the level and other items can be filled; the remaining lists stay empty, so whatever the
// check reports comes from these two.
struct OwnedItems final : Home::UseCase::IUserItemService {
  UserItems RequestTranslateUserLevelItems() const override { return levelItems; }
  UserItems RequestTranslateUserOtherItems() const override { return otherItems; }
  std::vector<Item::Model::UserStaminaItem> RequestTranslateUserStaminaItems() const override { return {}; }
  std::vector<Item::Model::UserEmblem> RequestTranslateUserEmblems() const override { return {}; }
  UserItems RequestTranslateUserSkipTickets() const override { return {}; }

  UserItems levelItems;
  UserItems otherItems;
};

Item::Model::UserItemPtr Owned(std::string name, std::optional<DateTime> expiry) {
  return std::make_shared<Item::Model::UserItem>(std::make_shared<Item::Model::UnitLevelItem>(1, std::move(name), "", ""), 1,
                                                 expiry);
}

// Both ends of the range are tested. An item that expires exactly now is listed and one an hour
// past is not; 23 hours ahead is listed and 25 is not. An item without a date is left out.
TEST(CheckExpiredItem, ListsWhatExpiresWithinADayByTheDevicesClock) {
  Testing::FixedDeviceClock clock;
  OwnedItems items;
  items.levelItems = {Owned("23時間", clock.now.AddHours(23)), Owned("25時間", clock.now.AddHours(25)),
                      Owned("期限なし", std::nullopt), Owned("今", clock.now)};
  items.otherItems = {Owned("切れた", clock.now.AddHours(-1)), Owned("券", clock.now.AddMinutes(1))};
  Testing::RecordedModals<HomeMenu::Model::ModalExpiredItemParameters> modal;
  HomeMenu::UseCase::CheckExpiredItem(modal, items, clock).Do();
  ASSERT_EQ(modal.opened.size(), 1U);
  // The level items come first and then the other items, each in the order they were held.
  EXPECT_THAT(modal.opened[0]->ItemNames, ElementsAre("23時間", "今", "券"));

  // Removes the three that were listed: the first and last level items and the last other item.
  // What stays is 25 hours ahead, without a date, or already past.
  items.levelItems.erase(items.levelItems.begin());
  items.levelItems.pop_back();
  items.otherItems.pop_back();
  HomeMenu::UseCase::CheckExpiredItem(modal, items, clock).Do();
  EXPECT_EQ(modal.opened.size(), 1U) << "nothing to list opens nothing";
}

TEST(Present, ExpiresOnlyAfterItsDateAndNeverWithoutOne) {
  const DateTime now(2025, 4, 1, 12);
  HomeMenu::Model::Present present;
  EXPECT_FALSE(present.IsExpired(now));
  present.ExpiresDate = now;
  // The comparison is strict: at the very moment of its date a present is still valid, and one
  // second later it is not.
  EXPECT_FALSE(present.IsExpired(now));
  EXPECT_TRUE(present.IsExpired(now.AddSeconds(1)));
}

TEST(LoginOpen, TheCalendarOpensByItselfOnceARunAndOnlyWhenSwitchedOn) {
  Engine::Preferences store;
  HomeMenu::UseCase::LoginOpenSettings settings(store);
  NiceMock<Testing::MockModalSystem> modals;
  Testing::HomeServiceStub home;
  Testing::FixedGameTime clock;
  HomeMenu::UseCase::CheckLoginOpenEventCalendar calendar(settings, modals, home, clock);

  EXPECT_CALL(modals, Open(_)).Times(0);
  calendar.Do();
  // Checks the zero calls at this point and drops that expectation, so the part with the calendar
  // switched on can set its own.
  testing::Mock::VerifyAndClearExpectations(&modals);

  settings.ChangeLoginOpenEventCalendar(true);
  EXPECT_EQ(store.GetInt("EventCalendar_"), 1);
  calendar.Do();
  // Clears the once-a-run mark, so the next Do may open the calendar again. Of the two calls that
  // follow only the first does.
  calendar.UpdateCheckFlag(false);  // A pending login bonus puts the check off.
  EXPECT_CALL(modals, Open(_)).WillOnce(Return(nullptr));
  calendar.Do();
  calendar.Do();
}

TEST(LoginOpen, PanelSheetsOpenAtLoginOnlyAfterTheirTutorialAndUntilSwitchedOff) {
  Engine::Preferences store;
  HomeMenu::UseCase::LoginOpenSettings settings(store);
  // Nothing is stored yet, and without the tutorial's key a sheet does not open. Once the key is
  // set, a sheet with no entry of its own counts as switched on.
  EXPECT_FALSE(settings.GetLoginOpenPanelMission(3));
  store.SetInt(HomeMenu::UseCase::LoginOpenSettings::TutorialKey, 1);
  EXPECT_TRUE(settings.GetLoginOpenPanelMission(3));
  settings.ChangeLoginOpenPanelMission(3, false);
  EXPECT_FALSE(settings.GetLoginOpenPanelMission(3));
  // The default given is 1, so a 0 can only come from a stored value and not from a missing key.
  EXPECT_EQ(store.GetInt("PanelMission_3", 1), 0);
  // The switch belongs to one sheet: turning off 3 leaves 4 as it was.
  EXPECT_TRUE(settings.GetLoginOpenPanelMission(4));
}

/// Fails every roll, or answers it with `rolled`; answers the lineups with `lineups`.
struct GachaServer final : GachaMenu::UseCase::IGachaService {
  void RequestGachaLineUp(Lifetime&, Api::Model::Reading reading, Completion<std::vector<GachaMenu::Model::GachaInfo>> succeeded,
                          Completion<>) override {
    readings.push_back(reading);
    succeeded(lineups);
  }
  void RequestGachaRoll(Lifetime&, const GachaMenu::UseCase::RollOrder& order,
                        Completion<GachaMenu::Model::GachaResultPtr> succeeded, Completion<> failed) override {
    orders.push_back(order.RollCount);
    // A null result stands for failure, which is what a new server gives until a test sets one. A
    // result that is present but has no items still counts as success.
    rolled ? succeeded(rolled) : CallIfPresent(failed);
  }
  void RequestWishList(Lifetime&, int, Completion<GachaMenu::Model::WishList>, Completion<>) override {}
  void RequestWishSelect(Lifetime&, int, std::int64_t, Completion<Unit::Model::UnitPtr>, Completion<>) override {}
  GachaMenu::Model::UserGachaCost RequestUserCost(const GachaMenu::Model::GachaCost&) const override { return {}; }
  std::array<std::string, 2> GetWebViewURLs() const override { return {}; }
  std::string GetTradeWebviewURL() const override { return {}; }

  std::vector<int> orders;
  GachaMenu::Model::GachaResultPtr rolled;
  std::vector<GachaMenu::Model::GachaInfo> lineups;
  std::vector<Api::Model::Reading> readings;
};

struct Banners final : Notification::UseCase::IMissionClearedNotificationDisplayer {
  bool IsActive() const override { return isActive; }
  void SetIsActive(bool active) override { isActive = active; }
  // Starts active, so a false afterwards shows that the roll switched the banners off.
  bool isActive = true;
};

struct Summon final : GachaMenu::UseCase::IGachaEmissaryRenderable {
  void Show(const GachaMenu::Model::GachaResultPtr&) override { ++shown; }
  void Hide(const GachaMenu::Model::GachaResultPtr&, bool, bool) override {}
  int shown = 0;
};

struct Top final : GachaMenu::UseCase::IGachaTopRendarable {
  void Show() override { ++shown; }
  void Hide() override {}
  int shown = 0;
};

TEST(GachaRoll, AFailedRollKeepsTheMissionBannersHeldAndTheTopsRefreshStopped) {
  GachaMenu::Model::Gacha gacha;
  // Switched on first, so that the false expected below is the work of the roll and not the
  // starting state.
  gacha.StartGachaTopUpdate();
  GachaServer server;
  Summon summon;
  Banners banners;
  Top top;
  Testing::RecordedModals<Common::Model::CloseMessageSmallParameters> messages;
  // The arguments are the lineup, the cost setting and the number of rolls; the last is what the
  // server records.
  GachaMenu::UseCase::GachaRoll(gacha, server, summon, banners, top, messages).Do(1, 2, 10);
  EXPECT_THAT(server.orders, ElementsAre(10));
  EXPECT_FALSE(banners.isActive) << "until the gacha screens show again";
  EXPECT_FALSE(gacha.IsGachaTopUpdatable());
  EXPECT_EQ(summon.shown, 0);
  EXPECT_THAT(messages.opened, IsEmpty()) << "the request layer tells of a failure";
}

// A roll whose answer names nothing drawn was still made and paid for: no empty summon plays, the player is told, and the top
// shows the lineups as the server has them after the roll, the one rolled still selected, or none when every one has ended.
TEST(GachaRoll, ARollWhoseAnswerNamesNothingDrawnSaysItWasMadeAndShowsTheLineupsAgain) {
  // Each lineup allows one roll a day under setting 2, so remaining is 1 before the roll and 0
  // once it is used.
  const auto lineup = [](int lineupId, int remaining) {
    return GachaMenu::Model::GachaInfo{
        .LineUpId = lineupId, .GachaCosts = {{.GachaSettingId = 2, .DailyRollCountLimit = 1, .RemainingRollCount = remaining}}};
  };
  GachaMenu::Model::Gacha gacha;
  gacha.SetGachaInfos({lineup(1, 1), lineup(3, 1)});
  // Selects the second lineup, so that finding 3 still selected later cannot come from falling
  // back to the first.
  gacha.SetGachaInfoIndexByLineupId(3);
  GachaServer server;
  server.rolled = std::make_shared<GachaMenu::Model::GachaResult>();
  // What the server reports after the roll: lineup 3 has used its one roll. The 0 read below
  // therefore shows that the new list replaced the old one.
  server.lineups = {lineup(1, 1), lineup(3, 0)};
  Summon summon;
  Banners banners;
  Top top;
  Testing::RecordedModals<Common::Model::CloseMessageSmallParameters> messages;
  GachaMenu::UseCase::GachaRoll roll(gacha, server, summon, banners, top, messages);
  roll.Do(3, 2, 1);
  EXPECT_EQ(summon.shown, 0);
  ASSERT_EQ(messages.opened.size(), 1U);
  EXPECT_THAT(messages.opened[0]->Message, HasSubstr("召喚が完了しました。"));
  // The lineups are asked for a single time and with Again, so the request is for a new reading.
  EXPECT_THAT(server.readings, ElementsAre(Api::Model::Reading::Again));
  ASSERT_NE(gacha.SelectGachaInfo(), nullptr);
  EXPECT_EQ(gacha.SelectGachaInfo()->LineUpId, 3);
  EXPECT_EQ(gacha.SelectGachaInfo()->GachaCosts.at(0).RemainingRollCount, 0);
  EXPECT_EQ(top.shown, 1);
  // Unlike after a failure, the banners and the top's refresh are running again, because the top
  // has been shown.
  EXPECT_TRUE(banners.isActive);
  EXPECT_TRUE(gacha.IsGachaTopUpdatable());

  // The last roll of the last lineup open, which has ended since.
  server.lineups.clear();
  // The answer to the roll is as empty as before, but the list that follows it is empty too, so
  // the selection becomes null and no banner is left. The top is still shown a second time.
  roll.Do(1, 2, 1);
  EXPECT_EQ(gacha.SelectGachaInfo(), nullptr) << "the lineups that ended are not offered";
  EXPECT_THAT(gacha.BannerInfos(), IsEmpty());
  EXPECT_EQ(top.shown, 2);
}

}  // namespace
}  // namespace Vorlan::Domain::Menu
