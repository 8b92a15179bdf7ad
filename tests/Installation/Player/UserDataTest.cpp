/*
 * Checks the player's data from the server's answer to the models, the disk and the screens that
 * show it. Most tests queue an answer or set stores and rows, make a request, let the loop settle
 * and compare outcomes_, the one list in which callbacks and shown errors are noted in the order
 * they happen. Tests of the identity restart the game to prove what the disk holds, since the
 * models alone would show it too early. The rest cover experience sums, one-time announcements,
 * terms, title seasons, loading lists and the tutorial skip.
 */
#include "Data/Api/IAPIConnector.h"
#include "Data/DataStore/LocalData/Notification.h"
#include "Data/DataStore/LocalData/User.h"
#include "Data/Repository/Player/UserRepository.h"
#include "Data/Repository/TitleRepositories.h"
#include "Domain/Load/UseCase/ILoadService.h"
#include "Domain/Title/UseCase/TitleServices.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Engine/Storage/Files.h"
#include "Support/Files/HeldWrite.h"
#include "Support/Logs/Logs.h"
#include "Support/Server/PlayerFixture.h"

namespace Vorlan::Testing {
namespace {

using namespace testing;
using namespace Domain::User::Model;
using namespace Domain::Title::UseCase;
namespace Master = Data::Master;

class UserData : public PlayerFixture {
 protected:
  Completion<> Note(std::string outcome) {
    // The text is copied into the callback because the request answers after Note has returned.
    return [this, outcome] { outcomes_.push_back(outcome); };
  }

  /// Notes the title of each error that the player is shown.
  void TellShownErrors() {
    // Bound to the same lifetime as the requests, and noted in the same list, so a test can check
    // whether a failure or its message came first.
    Get<Domain::Api::Model::IAPIErrorObservable>().OnFailed().Subscribe(
        lifetime_, [this](const Domain::Api::Model::Error& error) { outcomes_.push_back("shown " + error.Title); });
  }

  Domain::User::UseCase::IUserService& user_ = Get<Domain::User::UseCase::IUserService>();
  std::vector<std::string> outcomes_;
};

TEST_F(UserData, TheModelsFollowTheStores) {
  // Several values are deliberately malformed. In "x_7" the first part is no number and the third
  // is missing, which gives 0, 7, 0; "never" is no date, yet the battle must not count as long
  // over; the repeated tutorial is kept once.
  Stores(R"({"Coin":{"Coin":12},"UserAttribute":{"Level":4,"LastHealTime":"2025-01-02 03:04:05"},
      "Profile":{"Name":"ユウ","ProfileUnitPlace":"1001_0_2003","HomeUnitPlace":"x_7"},"AppPayAccount":{"AppPayUserId":"web1"},
      "AutoQuestBattle":{"QuestType":3,"BattleEndDate":"never"},"Tutorials":[{"TutorialId":2},{"TutorialId":2}],
      "GachaTickets":[{"GachaTicketId":1,"Amount":6}],"GachaPoints":[{"GachaPointId":3,"Point":40}]})");
  const Wallet& wallet = Get<Wallet>();
  EXPECT_EQ(wallet.Coin.Value(), 12);
  EXPECT_EQ(*wallet.GachaTickets().Find(1), 6);
  EXPECT_EQ(wallet.GetGachaPoint(3), 40);
  EXPECT_EQ(Get<UserAttribute>().LastHealTime.Value(), DateTime(2025, 1, 2, 3, 4, 5));
  EXPECT_THAT(Get<UserProfile>().ProfileUnitPlace.Value(), ElementsAre(1001, 0, 2003));
  EXPECT_THAT(Get<UserProfile>().GetHomeUnitPlace(), ElementsAre(0, 7, 0));
  EXPECT_EQ(Get<AppPayAccount>().AppPayUserId.Value(), "web1");
  EXPECT_EQ(Get<AutoQuestBattle>().QuestType.Value(), Domain::Master::Model::QuestType::Boss);
  EXPECT_GT(Get<AutoQuestBattle>().BattleEndDate.Value(), DateTime(2025, 1, 1));
  EXPECT_THAT(Get<UserTutorials>().TutorialIds.Items(), ElementsAre(2));

  user_.DeleteUserData();
  // Ticket 1 is still found after the empty list arrives, with an amount of 0, so a holder of the
  // entry sees it drop instead of losing it.
  Stores(R"({"GachaTickets":[],"GachaPoints":[]})");
  EXPECT_EQ(wallet.Coin.Value(), 0);
  EXPECT_EQ(*wallet.GachaTickets().Find(1), 0) << "the next account must not inherit tickets";
  EXPECT_EQ(wallet.GetGachaPoint(3), 0);
  EXPECT_THAT(Get<UserProfile>().GetHomeUnitPlace(), ElementsAre(0, 0, 0));
  EXPECT_THAT(Get<UserTutorials>().TutorialIds.Items(), IsEmpty());
}

TEST_F(UserData, TheIdentityIsSavedEvenWhenTheCallerHasGone) {
  server_.Result("User",
                 R"({"User":{"UserId":"u1","Uuid":"id","UidHash":"h","AutoQuestBattle":{"Lap":3}},"ResponseToken":"secret"})");
  user_.RequestGetUser(lifetime_, Note("ok"), Note("failed"));
  // The lifetime ends before the answer is handled: neither callback may run, but the token, the
  // models and the saved identity must still be updated.
  lifetime_.Clear();
  Settle();
  EXPECT_THAT(outcomes_, IsEmpty());
  EXPECT_EQ(Get<Data::Api::RequestToken>().Token(), "secret");
  EXPECT_EQ(Get<AutoQuestBattle>().Lap.Value(), 3);
  EXPECT_FALSE(WasLogged("secret"));
  Restart();
  EXPECT_EQ(Get<IUser>().UserID(), "u1");
}

// What the server does next for a new account must not outlive a crash that loses it, so the caller hears of the answer once
// the disk holds the identity; the frames go on meanwhile, as a busy disk takes long to sync it.
TEST_F(UserData, TheCallerGoesOnOnceTheDiskHoldsANewIdentityWithoutHoldingTheFrames) {
  ExpectErrorLog("Cannot write");
  server_.Result("User", R"({"User":{"UserId":"u2","Uuid":"id2","UidHash":"h2"},"ResponseToken":"t"})");
  // The writer stops at a file before the identity's, which waits behind it.
  const auto ahead = dataFolder_.Path() / "ahead";
  // Writes are done in order, so holding this one keeps the identity's write waiting for as long
  // as the test needs.
  HeldWrite held(ahead);
  const auto aheadWritten = Engine::Files::WriteLater(ahead, "x");
  user_.RequestGetUser(lifetime_, Note("ok"), Note("failed"));
  for (int frame = 0; frame < 10; ++frame) loop_.Step();
  // The model takes the new identity at once and only the callback waits for the disk, so a user
  // id in memory does not prove that it is saved.
  EXPECT_EQ(Get<IUser>().UserID(), "u2");
  EXPECT_THAT(outcomes_, IsEmpty()) << "it went on before the disk held the identity";
  EXPECT_FALSE(WasLogged("not on the disk")) << "a frame waited for the disk";

  held.Release();
  Settle();
  // The write ahead ends in failure, which must not spread to the identity's write queued behind
  // it.
  EXPECT_TRUE(aheadWritten->IsFailed());
  EXPECT_THAT(outcomes_, ElementsAre("ok"));
  EXPECT_FALSE(Get<IUser>().IsSavingUser());
}

// The server has made an account that a disk which cannot be written does not hold: the next start would make another, so the
// caller goes no further with it, and the player hears why each time. Once the disk takes writes, the next request keeps it.
TEST_F(UserData, ANewAccountThatTheDiskCannotHoldGoesNoFurtherUntilItDoes) {
  ExpectErrorLog("Cannot write");
  server_.Result("User", R"({"User":{"UserId":"u3","Uuid":"id3","UidHash":"h3"},"ResponseToken":"t"})");
  // The same answer is asked for three times: on a read-only disk, on a full one, and with 0,
  // which lifts the failure. Only the last may end in "ok", and the two before it each give the
  // player a notice.
  for (const int error : {EROFS, ENOSPC, 0}) {
    SCOPED_TRACE(error);
    Engine::Files::SimulateWriteFailure(dataFolder_.Path(), error);
    user_.RequestGetUser(lifetime_, Note("ok"), Note("failed"));
    Settle();
  }
  EXPECT_THAT(outcomes_, ElementsAre("failed", "failed", "ok"));
  EXPECT_EQ(storageNotices_.told, 2);
  Restart();
  EXPECT_EQ(Get<IUser>().UserID(), "u3");
}

TEST_F(UserData, AnAnswerWithoutAUserKeepsTheIdentityAndIsToldAsOneCutShort) {
  ExpectErrorLog("lacks what was asked for");
  TellShownErrors();
  const std::string uuid = Get<IUser>().UUID();
  for (const char* result : {"null", "{}", R"({"User":{}})", R"({"User":{"UserId":"u1","Uuid":"new"}})"}) {
    // Checked at the start of a pass, so it looks at what the previous answer left behind. The
    // three incomplete answers are covered that way; the fourth is accepted and may change the id.
    EXPECT_EQ(Get<IUser>().UUID(), uuid);
    server_.Result("User", result);
    user_.RequestGetUser(lifetime_, Note("ok"), Note("failed"));
    Settle();
    Get<Domain::Api::Model::IAPIErrorAction>().ClearConnectAll();
  }
  // The caller's failure comes before the message shown to the player, each time.
  EXPECT_THAT(outcomes_, ElementsAre("failed", "shown シャットダウン", "failed", "shown シャットダウン", "failed",
                                     "shown シャットダウン", "ok"));
}

TEST_F(UserData, ATakenOverAccountCanConnectWithAnError) {
  ExpectErrorLog("WWW Connect Error");
  for (const int code : {200, 100407, 100403}) {
    server_.Refuse("User", code);
    user_.RequestCanConnect(lifetime_, [&](bool canConnect, bool isError, const std::string& message) {
      outcomes_.push_back(fmt::format("{} {} {}", canConnect, isError, message.ends_with("refused")));
    });
    Settle();
    Get<Domain::Api::Model::IAPIErrorAction>().ClearConnectAll();
  }
  // Code 200 connects without an error. 100407 and 100403 are both errors that carry the server's
  // message, but only the first still allows a connection, so callers must look at both flags.
  EXPECT_THAT(outcomes_, ElementsAre("true false false", "true true true", "false true true"));
}

TEST_F(UserData, PlayerLevelsSumTheirBrackets) {
  Rows<Master::PlayerLevelExpSettings>(R"([{"LevelStart":1,"LevelEnd":10,"Exp":100},{"LevelStart":11,"LevelEnd":20,"Exp":200}])");
  const auto& levels = Get<Domain::User::UseCase::IPlayerLevelExpSettingsService>();
  // A level costs what the bracket of the level reached says. Level 10 begins at 9 x 100 = 900,
  // and reaching 11 adds 200, which makes 1100. Level 20 begins at 900 + 10 x 200 = 2900; it is
  // the last, so its next value is the same, and level 99 is held to it.
  for (const auto [level, began, next] :
       {std::array{1, 0, 100}, {9, 800, 900}, {10, 900, 1100}, {20, 2900, 2900}, {99, 2900, 2900}}) {
    Get<UserAttribute>().Level.SetValue(level);
    EXPECT_THAT((std::array{levels.GetPrevNeedNextLevelExp(), levels.GetNowMaxExp(), levels.GetNeedNextLevelExp()}),
                ElementsAre(began, began, next));
  }

  // Level 11 lies in no bracket and costs nothing.
  Rows<Master::PlayerLevelExpSettings>(R"([{"LevelStart":1,"LevelEnd":10,"Exp":100},{"LevelStart":12,"LevelEnd":20,"Exp":200}])");
  Get<UserAttribute>().Level.SetValue(12);
  // Levels 2 to 10 cost 900, level 11 nothing and level 12 200, which makes 1100; level 13 adds
  // another 200.
  EXPECT_EQ(levels.GetNowMaxExp(), 1100);
  EXPECT_EQ(levels.GetNeedNextLevelExp(), 1300);
}

TEST_F(UserData, AnnouncementsAreHandedOutOnceAndThoseAboutWhatIsNotOwnedCarryNoneOfIt) {
  Stores(R"({"Coin":{"Coin":900}})");
  // Unit 3 and gadget 6 are not owned, so their entries come back with a null but keep their
  // numbers. Of two entries for one id the one that ends higher stays, wherever it stands: 5 to 15
  // wins over the later 0 to 5 for unit 1, and 3 to 4 over the earlier 0 to 1 for gadget 5.
  Get<Data::DataStore::LocalData::INotificationSetter>().SetUnitGetInformation(
      {.NewUnitIds = {3, 2},
       .UnitAwakingLevelUps = {{1, 5, 15}, {1, 0, 5}, {3, 5, 15}, {2, 125, 170}},
       .UnitAwakingConvertItems = {{3, 1, 1}, {1, 10, 120}},
       .GadgetLevelUps = {{5, 0, 1}, {5, 3, 4}, {6, 1, 2}},
       .ConvertGadgets = {{6, 1, 1}, {9, 2, 300}}});
  auto& notices = Get<Domain::Unit::UseCase::ILocalDataService>();
  EXPECT_TRUE(notices.HasNewUnits());
  EXPECT_THAT(notices.GetNewUnits(), ElementsAre(FieldsAre(IsNull(), "", true), FieldsAre(NotNull(), "", true)));
  // The last entry reaches rarity 6, which has no next amount to divide by, so its share is
  // infinity; a caller that draws it must expect that.
  EXPECT_THAT(notices.GetUnitAwakingLevelUps(),
              ElementsAre(FieldsAre(NotNull(), 10, 1, 2, 0.5F, 0.25F), FieldsAre(IsNull(), 10, 1, 2, 0.5F, 0.25F),
                          FieldsAre(NotNull(), 45, 5, 6, 0.5F, std::numeric_limits<float>::infinity())));
  EXPECT_THAT(notices.GetUnitAwakingConvertItems(),
              ElementsAre(FieldsAre(IsNull(), 1, FieldsAre(NotNull(), 1)), FieldsAre(NotNull(), 10, FieldsAre(NotNull(), 120))));
  EXPECT_THAT(notices.GetGadgetLevelUps(), ElementsAre(FieldsAre(NotNull(), 3, 4), FieldsAre(IsNull(), 1, 2)));
  // The final 900 is the coin balance stored at the start, repeated in each entry.
  EXPECT_THAT(notices.GetConvertGadgets(), ElementsAre(FieldsAre(IsNull(), 1, 1, 900), FieldsAre(NotNull(), 2, 300, 900)));
  // Reading a list empties it, so this has to come after the getters. A caller that needs the
  // entries twice must keep them.
  EXPECT_FALSE(notices.HasNewUnits() || notices.HasUnitAwakingLevelUps() || notices.HasUnitAwakingConvertItems() ||
               notices.HasGadgetLevelUps() || notices.HasConvertGadgets());
  EXPECT_THAT(notices.GetNewUnit(3), FieldsAre(IsNull(), "", true));
  EXPECT_TRUE(WasLogged("指定のユーザーユニットが存在しません ユニットID:3"));
  EXPECT_TRUE(WasLogged("指定のユーザーガジェットが存在しません ガジェットID:6"));
}

TEST_F(UserData, TheStartUpCheckNeedsANumberedVersionOfTheTerms) {
  ExpectErrorLog("lacks what was asked for");
  TellShownErrors();
  // The version arrives as text and must parse as a number: "3" passes, while "three" and a
  // missing field are treated alike, as an answer cut short.
  for (const char* result : {R"({"AppVersion":"1.2","PlayStoreUrl":"store","TermsOfServiceVersion":"3"})",
                             R"({"AppVersion":"1.2","PlayStoreUrl":"store","TermsOfServiceVersion":"three"})", "{}"}) {
    server_.Result("StartUp", result);
    const auto onVersions = [&](const auto& check) {
      outcomes_.push_back(fmt::format("{} {} {}", check.AppVersion, check.StoreUrl, check.TermsOfServiceVersion));
    };
    Get<ITitleService>().GetTermsOfServiceVersion(lifetime_, onVersions, Note("failed"));
    Settle();
    Get<Domain::Api::Model::IAPIErrorAction>().ClearConnectAll();
  }
  EXPECT_THAT(outcomes_, ElementsAre("1.2 store 3", "failed", "shown シャットダウン", "failed", "shown シャットダウン"));

  using Domain::Title::Model::TitleMenuType;
  EXPECT_THAT(Get<ITitleService>().GetUrl(TitleMenuType::PrivacyPolicy), EndsWith("Webview/PrivacyPolicy"));
  // The contact entry has no address of its own, and asking for one throws.
  EXPECT_THROW((void)Get<ITitleService>().GetUrl(TitleMenuType::Contact), Failure);
}

TEST_F(UserData, ANewSeasonIsReportedOnceAndItsEndNever) {
  auto& title = Get<ITitleSettingsService>();
  // The first row covers today by its end date but has an unreadable start, so it must be passed
  // over in favour of "snow".
  Rows<Master::TitleSettings>(R"([{"StartDate":"soon","EndDate":"2999-01-01 00:00:00","ImageName":"bad"},
      {"StartDate":"2000-01-01 00:00:00","EndDate":"2999-01-01 00:00:00","ImageName":"snow"}])");
  EXPECT_TRUE(title.IsUpdateTitle());
  // The first call stored the image name, and the second finds nothing changed against it.
  EXPECT_FALSE(title.IsUpdateTitle());
  EXPECT_EQ(Get<Engine::Preferences>().GetString("TitleImageName"), "snow");
  Rows<Master::TitleSettings>(R"([{"StartDate":"2000-01-01 00:00:00","EndDate":"2001-01-01 00:00:00","ImageName":"snow"}])");
  // The end of a season still clears the stored name, although the call reports no update.
  EXPECT_FALSE(title.IsUpdateTitle());
  EXPECT_EQ(Get<Engine::Preferences>().GetString("TitleImageName"), "");
}

TEST_F(UserData, TheConnectingScreenShowsWhatIsOnAndInItsPeriod) {
  using Domain::Load::Model::ConnectionModel;
  // An all-zero date leaves that side of the period open. Only the first row passes: the second
  // lacks IsShow, the third ended in 2001, and the fourth has no end date, which is not the same
  // as an open one.
  const char* rows = R"([{"Title":"always","IsShow":1,"StartDate":"0000-00-00 00:00:00","EndDate":"0000-00-00 00:00:00"},
      {"Title":"off","StartDate":"0000-00-00 00:00:00","EndDate":"0000-00-00 00:00:00"},
      {"Title":"over","IsShow":1,"StartDate":"0000-00-00 00:00:00","EndDate":"2001-01-01 00:00:00"},
      {"Title":"unreadable","IsShow":1,"StartDate":"0000-00-00 00:00:00"}])";
  Rows<Master::LoadingBanners>(rows);
  Rows<Master::LoadingHints>(rows);
  const auto& lists = Get<Domain::Load::UseCase::ILoadService>();
  EXPECT_THAT(lists.GetBannerList(), ElementsAre(FieldsAre("always", _, _, true, false, 0)));
  EXPECT_THAT(lists.GetTipsList(), ElementsAre(FieldsAre("always", _, _, false, false, 0)));
  // With no rows needed, the defaults are ten entries, half of them banners.
  EXPECT_THAT(lists.GetDefaultList(), AllOf(SizeIs(10), Contains(Field(&ConnectionModel::IsBanner, true)).Times(5)));
}

TEST_F(UserData, TheTutorialSkipIsSentOnlyWhileEnabledAndUndone) {
  server_.Result("Debug/Tutorial/ClearBattle", "null");
  for (const bool isEnabled : {false, true, true}) {
    Get<Data::DataStore::LocalData::TutorialSkipSettings>().SetIsTutorialSkipEnabled(isEnabled);
    Get<ITutorialSkipService>().ExecuteTutorialSkip(lifetime_, Note("done"));
    Settle();
    // The count covers the whole test, so the third pass still expects 1: the skip was done in the
    // second and is not sent again.
    EXPECT_THAT(server_.Requests(), SizeIs(isEnabled ? 1 : 0));
  }
  // The callback runs on each pass, including the two that send nothing, so a caller waiting for
  // it is never left hanging.
  EXPECT_THAT(outcomes_, SizeIs(3));
}

}  // namespace
}  // namespace Vorlan::Testing
