/*
 * Checks the player's models: stamina that heals with time, a wallet and a profile that notify
 * subscribers, and settings and seen lists kept in a preferences store. Stamina is measured
 * against a fixed clock, so elapsed time is set rather than waited for. Several of the storage
 * tests write through one object and read through another built on the same store, which would
 * expose a value that stayed only in the first object's memory. One test goes further and opens
 * the preferences file a second time.
 */
#include <gmock/gmock.h>

#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Domain/User/Model/UserCollections.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Domain/User/Model/UserProfile.h"
#include "Domain/User/Model/Wallet.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Files/TempFolder.h"
#include "Support/Logs/Logs.h"

namespace Vorlan::Domain::User::Model {
namespace {

using Master::Model::QuestType;
using testing::ElementsAre;

TEST(UserAttribute, StaminaComesBackOverTimeUpToItsMaximum) {
  // One point comes back every 180 s. With 10 stored, 600 s give 3 points with 60 s left over, so
  // 13 now and 120 s until the next. 25 hours would give 500 points, but healing stops at the
  // maximum of 50. A stored 120, already above the maximum, is neither cut nor raised, and a clock
  // 200 s behind the last heal takes nothing away.
  const struct {
    int stored, elapsed, now, untilNext;
  } cases[] = {{10, 0, 10, 180},         {10, 179, 10, 1},     {10, 180, 11, 180}, {10, 600, 13, 120},
               {10, 25 * 3600, 50, 180}, {120, 600, 120, 120}, {10, -200, 10, 200}};
  Testing::FixedGameTime clock;
  UserAttribute user(clock);
  user.StaminaMax.SetValue(50);
  user.LastHealTime.SetValue(clock.now);
  for (const auto& c : cases) {
    user.Stamina.SetValue(c.stored);
    // Counted from the last heal, which stays fixed, so the cases do not add up.
    clock.now = user.LastHealTime.Value().AddSeconds(c.elapsed);
    EXPECT_EQ(user.GetNowStamina(), c.now) << c.elapsed;
    EXPECT_EQ(user.GetRemainingHealTime(), c.untilNext) << c.elapsed;
  }

  user.Stamina.SetValue(40);
  // 10 points are missing, at 180 s each.
  EXPECT_EQ(user.GetFullHealDateTime(), user.LastHealTime.Value().AddSeconds(1800));
  user.LastHealTime.SetValue(DateTime::Min());
  EXPECT_EQ(user.GetNowStamina(), 50);
}

TEST(Wallet, TellsOfEveryTicketWriteAndKeepsOnePropertyForEachPoint) {
  Wallet wallet;
  Lifetime lifetime;
  int ticketUpdates = 0;
  wallet.OnUpdateGachaTickets().Subscribe(lifetime, [&] { ++ticketUpdates; });
  wallet.SetGachaTicket(3, 2);
  // Writing the same value again still notifies, hence two updates.
  wallet.SetGachaTicket(3, 2);
  EXPECT_EQ(ticketUpdates, 2);

  // Asking for an unknown point gives 0 and must not create its property.
  EXPECT_EQ(wallet.GetGachaPoint(7), 0);
  EXPECT_TRUE(wallet.GachaPoints().empty());
  std::vector<std::uint64_t> points;
  wallet.SetGachaPoint(7, 10);
  // Subscribing delivers the current 10 at once. The 30 written after Dispose must reach nobody.
  wallet.GachaPoints().at(7).Subscribe(lifetime, [&](std::uint64_t point) { points.push_back(point); });
  wallet.SetGachaPoint(7, 25);
  wallet.Dispose();
  wallet.SetGachaPoint(7, 30);
  EXPECT_THAT(points, ElementsAre(10, 25));
}

TEST(Wallet, AddsUpDiamondsWithoutOverflow) {
  Wallet wallet;
  wallet.FreeDiamond.SetValue(120);
  wallet.PaidDiamond.SetValue(30);
  EXPECT_EQ(wallet.GetTotalDiamond(), 150);
  // The 120 free diamonds on top would overflow an int, so the total has to stop at the largest
  // one.
  wallet.PaidDiamond.SetValue(std::numeric_limits<int>::max());
  EXPECT_EQ(wallet.GetTotalDiamond(), std::numeric_limits<int>::max());
}

TEST(ExpBoost, CanBeSwitchedOnFiveTimesADay) {
  ExpBoost boost;
  boost.ExpBoostUpdate(4, 0, {});
  EXPECT_TRUE(boost.IsBoostAvailable());
  EXPECT_FALSE(boost.IsBoostOn());
  // At a count of 5 no further boost is available, yet the current one is still on: the two
  // answers are independent.
  boost.ExpBoostUpdate(5, 1, {});
  EXPECT_FALSE(boost.IsBoostAvailable());
  EXPECT_TRUE(boost.IsBoostOn());
}

TEST(UserProfile, PublishesAnUpdateOnceAllOfItIsSet) {
  UserProfile profile;
  Lifetime lifetime;
  std::vector<std::vector<int>> heard;
  // The callback reads the field filled from the last argument, so an update sent too early would
  // not show the 6. Setting Name alone must send nothing, or a second entry would be heard.
  profile.OnUpdateProfile().Subscribe(lifetime,
                                      [&](const UserProfile* updated) { heard.push_back(updated->PlayInfoTypes.Value()); });
  profile.Name.SetValue("from the store");
  profile.UserProfileUpdate("ハル", 1, {2}, {3}, 4, 5, {6});
  EXPECT_THAT(heard, ElementsAre(ElementsAre(6)));
  EXPECT_THAT(profile.GetHomeUnitPlace(), ElementsAre(3));
}

TEST(UserPreferences, EachFlagHasItsDefaultAndItsOwnKey) {
  using P = UserPreferences;
  const struct {
    const char* key;
    bool (P::*get)() const;
    void (P::*set)(bool);
    bool initial;
  } flags[] = {
      {"EffectLight", &P::EffectLight, &P::SetEffectLight, false},
      {"AllNotice", &P::AllNotice, &P::SetAllNotice, true},
      {"StaminaNotice", &P::StaminaNotice, &P::SetStaminaNotice, true},
      {"AutoBattleNotice", &P::AutoBattleNotice, &P::SetAutoBattleNotice, true},
      {"DailyNotice", &P::DailyNotice, &P::SetDailyNotice, true},
      {"InGameAutoActiveSkill", &P::InGameAutoActiveSkill, &P::SetInGameAutoActiveSkill, true},
      {"DailyMissionEnd", &P::DailyMissionEnd, &P::SetDailyMissionEnd, false},
      {"ShopPurchaseCautionKey_", &P::ShopPurchaseCaution, &P::SetShopPurchaseCaution, false},
      {"DailyFirstPurchase", &P::DailyFirstPurchase, &P::SetDailyFirstPurchase, false},
      {"DailyCheckWishUnit", &P::DailyCheckWishUnit, &P::SetDailyCheckWishUnit, false},
      {"IsLoginBonusDisplayed", &P::IsLoginBonusDisplayed, &P::SetIsLoginBonusDisplayed, false},
      {"RequestReview", &P::RequestReview, &P::SetRequestReview, false},
  };
  for (const auto& flag : flags) {
    SCOPED_TRACE(flag.key);
    // A fresh store for each flag, so that no earlier row can hide a wrong key.
    Engine::Preferences store;
    P settings(store);
    EXPECT_EQ((settings.*flag.get)(), flag.initial);
    (settings.*flag.set)(!flag.initial);
    // The fallback of -1 tells a key that was never written from a stored false.
    EXPECT_EQ(store.GetInt(flag.key, -1), flag.initial ? 0 : 1);
    EXPECT_NE((P(store).*flag.get)(), flag.initial);
    // Only 1 reads as true: a stored 2 gives false even where the default is true.
    store.SetInt(flag.key, 2);
    EXPECT_FALSE((P(store).*flag.get)());
  }
}

TEST(UserPreferences, ARestartKeepsSettingsButForgetsThisRunsPromotion) {
  Engine::Preferences store;
  UserPreferences settings(store);
  settings.SetBgmVolume(3);
  settings.SetInGameSpeed(2);
  settings.SetPromotionalShopItemRead(true);
  settings.SetPromotionalShopItemReadId(5, true);

  const UserPreferences restarted(store);
  // The 3 and 2 come from the store; 10 is the default of the volume that was never set.
  EXPECT_EQ(std::tuple(restarted.BgmVolume(), restarted.SeVolume(), restarted.InGameSpeed()), std::tuple(3, 10, 2));
  EXPECT_FALSE(restarted.PromotionalShopItemRead());
  EXPECT_EQ(restarted.PromotionalShopItemReadId(), 0);
  EXPECT_TRUE(restarted.GetPromotionalShopItemReadId(5));
  EXPECT_FALSE(restarted.GetPromotionalShopItemReadId(6));

  // The object still holds 3 and 2 in memory, so loading from the emptied store must put the
  // defaults back.
  store.DeleteAll();
  settings.LoadFromPreferences();
  EXPECT_EQ(std::tuple(settings.BgmVolume(), settings.InGameSpeed()), std::tuple(10, 1));
}

TEST(SeenLists, ReachTheDiskAtOnceInTheirStoredForm) {
  const Testing::TempFolder folder;
  const auto file = folder.Path() / "preferences.json";
  Engine::Preferences store(file);
  UserGadgets gadgets(store);
  EXPECT_EQ(store.GetString("USER_GADGET"), R"({"array":[]})");
  gadgets.RegisterUserGadget(4);
  gadgets.RegisterUserGadget(4);
  UserUnits(store).RegisterUserUnit(1015001201);
  UserQuests(store).RegisterUserQuest(QuestType::Main, 10, 2);

  // Opened while the first store is still alive, this one sees only what has already been written
  // to the file.
  Engine::Preferences disk(file);
  EXPECT_EQ(disk.GetString("USER_GADGET"), R"({"array":[4]})");
  EXPECT_EQ(disk.GetString("USER_UNIT"), R"({"array":["UserUnits_1015001201"]})");
  EXPECT_EQ(disk.GetString("USER_QUEST"), R"({"array":["UserQuests_1_10_2"]})");
  EXPECT_TRUE(UserQuests(disk).IsRegisteredUserQuest(QuestType::Main, 10, 2));
  // Chapter and quest keep their order in the stored key, so 10_2 does not match 2_10.
  EXPECT_FALSE(UserQuests(disk).IsRegisteredUserQuest(QuestType::Main, 2, 10));
}

TEST(SeenLists, ShopItemsAreKeptByLineupAndABadgeRemembersOnlyItsLastId) {
  Engine::Preferences store;
  UserShops shops(store);
  EXPECT_FALSE(shops.RegisteredUserShopLineups());
  shops.RegisterUserShop(3, 7);
  EXPECT_FALSE(shops.IsRegisteredUserShopLineup(4, 7));
  EXPECT_TRUE(shops.IsRegisteredUserShopLineup(3, 7));

  UserGachas gachas(store);
  // With nothing registered yet, -1 already counts as known.
  EXPECT_TRUE(gachas.IsRegisteredUserNewGacha(-1));
  gachas.RegisterUserNewGacha(4);
  gachas.RegisterUserNewGacha(5);
  EXPECT_FALSE(gachas.IsRegisteredUserNewGacha(4));
  EXPECT_EQ(store.GetInt("USER_NEWGACHA"), 5);
}

TEST(SeenLists, ADamagedListStartsAnew) {
  Engine::Preferences store;
  // The text breaks off inside the array. The readable 1 is not rescued: the list starts empty and
  // then holds only the 2.
  store.SetString("USER_EMBLEM", R"({"array":[1,)");
  UserEmblems(store).SetEmblemID(2);
  EXPECT_THAT(UserEmblems(store).EmblemIDs(), ElementsAre(2));
  EXPECT_TRUE(Testing::WasLogged("USER_EMBLEM is damaged"));
}

}  // namespace
}  // namespace Vorlan::Domain::User::Model
