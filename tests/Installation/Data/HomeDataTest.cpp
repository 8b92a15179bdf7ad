/*
 * Checks how the menu services turn server answers into models, and what they send back. A test
 * sets the answer for a path, makes a request through a service or a use case, and compares the
 * model, the opened modals and the last form sent. `Ask` hands back the outcome directly, while
 * requests made with callbacks need `Settle` before their effects can be checked. Expected error
 * logs are announced before the call that causes them. Within a test, steps build on each other:
 * services keep their state, and the recorded modals add up.
 */
#include "Data/DataStore/Master/ItemTables.h"
#include "Domain/Home/UseCase/RecoverStamina.h"
#include "Domain/Menu/HomeMenu/UseCase/PresentReceive.h"
#include "Domain/Menu/HomeMenu/UseCase/ReceiveMissionReward.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Domain/Profile/UseCase/ProfileUpdate.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Domain/User/Model/UserCollections.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Domain/User/Model/Wallet.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Server/MenuDataFixture.h"

namespace Vorlan::Testing {

namespace {

using namespace Domain::Menu::HomeMenu::Model;
using namespace Domain::Menu::HomeMenu::UseCase;
using namespace Domain::Menu::LoginBonusMenu::Model;
using Domain::Api::Model::Reading;
using Domain::Common::Model::CloseMessageParameters;
using Domain::Common::Model::ModalAcquireRewardParameters;
using Domain::Home::UseCase::IHomeService;
using Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusService;
using Badge = Domain::Home::Model::BadgeNotificationType;
using HomeData = MenuDataFixture;
using testing::ElementsAre;

TEST_F(HomeData, TheHomeAnswerOrdersItsSheetsAndCountsWhatIsUnseen) {
  auto& service = Get<IHomeService>();
  // Before the first Home answer there is no badge at all, which differs from a badge with a count
  // of 0.
  EXPECT_EQ(service.GetBadgeNotification(Badge::Gacha), nullptr);
  // Marks gacha 7 as known to the user. The answer below names the same lineup, so its badge
  // counts 0.
  Get<Domain::User::Model::IUserGachas>().RegisterUserNewGacha(7);
  server_.Result(
      "Home",
      R"({"PanelMissions":[{"SheetId":1,"Name":"一枚目","Priority":1,"IsComplete":1,"IsUnlock":1},{"SheetId":2,"Priority":5,"PreSheetId":1},{"SheetId":3,"Priority":2,"IsUnlock":1}],
      "ModalItems":[{"ShopLineupId":8}],"Badges":{"PresentCount":4,"NoticeId":3,"Gacha":{"GachaLineupId":7}}})");
  const auto home = Ask(&IHomeService::RequestHome, For<Home>).value();

  std::vector<std::string> sheets;
  for (const auto& sheet : home.PanelMissionBanners) sheets.push_back(fmt::format("{}{}", sheet.SheetId, sheet.UnlockText));
  // Sheet 1 has the lowest priority number but is complete, so it comes last; of the others 3 with
  // priority 2 precedes 2 with priority 5. The locked sheet's text is put together from the name
  // of sheet 1, its predecessor.
  EXPECT_THAT(sheets, ElementsAre("3", "2一枚目クリアで解放されます", "1"));
  EXPECT_EQ(home.PromotionalShopItems.at(0).ItemSize, 2);
  // The presents come as a count and are taken over as 4. The notice comes as an id, and 3 stands
  // for one unseen notice, not for three.
  for (const auto [type, count] :
       {std::pair(Badge::PresentBox, 4), {Badge::Notice, 1}, {Badge::Gacha, 0}, {Badge::Unit, 1}, {Badge::Profile, 0}}) {
    EXPECT_EQ(service.GetBadgeNotification(type)->Count, count) << EnumName(type);
  }

  ExpectErrorLog("soon");
  // A start date that cannot be read fails the whole answer, so none of it may replace the badges
  // held from before.
  server_.Result("Home", R"({"EventLineups":[{"StartDate":"soon"}]})");
  EXPECT_FALSE(Ask(&IHomeService::RequestHome, For<Home>));
  EXPECT_EQ(service.GetBadgeNotification(Badge::PresentBox)->Count, 4) << "the last good answer stays";
}

TEST_F(HomeData, ReceivingAllMissionsSendsTheAchievedOnesAndKeepsTheKindsNotAnswered) {
  // Of the daily missions, 1 is at 3 of 5, 2 and 3 have reached their goal and 4 is already
  // received. That leaves three not received, of which one is still to be achieved.
  server_.Result("Mission/Normal/List",
                 R"({"NormalMissions":[{"MissionId":9,"Goal":1}],"NormalWeeklyMissions":[],"NormalDailyMissions":[
      {"MissionId":1,"MissionCategory":3,"Progress":3,"Goal":5},{"MissionId":2,"Progress":5,"Goal":5},{"MissionId":3,"Progress":7,"Goal":5},{"MissionId":4,"IsReceived":true}]})");
  NormalMission missions;
  missions.SetMissionList(Ask(&IMissionService::RequestMissionList, For<MissionLists>, Reading::ToShow).value());
  // A reference into `missions`, so the checks after the receipt see the updated list without
  // fetching it again.
  const MissionList& daily = missions.GetMissionList(MissionPageType::NotReceived, MissionType::Daily);
  EXPECT_EQ(daily.Missions.size(), 3U);
  EXPECT_EQ(daily.RestNum(), 1);

  RecordedModals<ModalAcquireRewardParameters> rewards;
  RecordedModals<CloseMessageParameters> messages;
  ReceiveMissionReward receive(Get<IMissionService>(), missions, rewards, messages);
  // The one daily mission in this answer is received, which empties the daily list and marks the
  // day as done. The answer has no main missions, so mission 9 must stay.
  server_.Result("Mission/Normal/Receive",
                 R"({"NormalDailyMissions":[{"IsReceived":true}],"ReceivedRewards":[{"ItemType":1,"Amount":30}]})");
  receive.DoAll(daily, {});
  Settle();
  EXPECT_EQ(LastForm(), (std::map<std::string, std::string>{{"MissionCategory", "3"}, {"MissionIds", "2,3"}}));
  EXPECT_EQ(rewards.opened.at(0)->Rewards.at(0).Amount, 30);
  EXPECT_TRUE(daily.Missions.empty());
  EXPECT_EQ(missions.GetMissionList(MissionPageType::NotReceived, MissionType::Main).Missions.size(), 1U);
  auto& preferences = Get<Domain::User::Model::IUserPreferences>();
  EXPECT_TRUE(preferences.DailyMissionEnd());

  // Reset by hand, so that the second receipt has to set it again.
  preferences.SetDailyMissionEnd(false);
  server_.Result("Mission/Normal/Receive", R"({"NormalDailyMissions":[{"IsReceived":true}]})");
  // Empty until the callback runs. The comparison with false below therefore also fails if the
  // callback is never called.
  std::optional<bool> endSeen;
  Get<IMissionService>().RequestMissionRecieve(
      lifetime_, 3, {2}, [&](const NormalMissionReceived&) { endSeen = preferences.DailyMissionEnd(); }, {});
  Settle();
  EXPECT_EQ(endSeen, false) << "the day's end is noted after the receipt is handed on";
  EXPECT_TRUE(preferences.DailyMissionEnd());
}

// A receipt whose answer names nothing has its lists read again, which tell whether the day's missions are all done, as its
// answer would have; read to be shown, the lists leave that to the next receipt.
TEST_F(HomeData, AReceiptWhoseAnswerNamesNothingLearnsFromTheListsReadAgainThatTheDayIsDone) {
  server_.Result("Mission/Normal/List", R"({"NormalMissions":[],"NormalWeeklyMissions":[],"NormalAchievementMissions":[],
      "NormalDailyMissions":[{"MissionId":1,"MissionCategory":3,"Progress":5,"Goal":5,"IsReceived":true}]})");
  const auto& preferences = Get<Domain::User::Model::IUserPreferences>();
  NormalMission missions;
  missions.SetMissionList(Ask(&IMissionService::RequestMissionList, For<MissionLists>, Reading::ToShow).value());
  // The lists already show the day's one mission as received, yet reading them to be shown must
  // not set the flag. Otherwise the check at the end would prove nothing about the receipt.
  EXPECT_FALSE(preferences.DailyMissionEnd());

  RecordedModals<ModalAcquireRewardParameters> rewards;
  RecordedModals<CloseMessageParameters> messages;
  ReceiveMissionReward receive(Get<IMissionService>(), missions, rewards, messages);
  server_.Result("Mission/Normal/Receive", "{}");
  receive.Do({.MissionId = 1, .MissionCategory = 3}, {});
  Settle();
  EXPECT_EQ(messages.opened.size(), 1U);
  EXPECT_TRUE(preferences.DailyMissionEnd());
}

TEST_F(HomeData, TheLastMissionOfASheetCompletesItAndASheetWithoutAnyFails) {
  // Ends in a comma so that it can be repeated in front of the last mission. Its braces are not
  // doubled, because it goes in as an argument and is not parsed as a format.
  constexpr auto Done = R"({"IsReceived":1},)";
  server_.Result("Mission/Panel/List",
                 fmt::format(R"({{"PanelMissions":{{"Missions":[{0}{0}{0}{0}{0}{0}{{"MissionId":7}}]}}}})", Done));
  const auto sheet = Ask(&IMissionService::RequestPanelMission, For<PanelMission>, 1).value();
  // Of the seven missions the first six become panels and the seventh the completing one. The
  // sheet is not complete, as the seventh has not been received.
  EXPECT_EQ(sheet.Panels.size(), 6U);
  EXPECT_EQ(sheet.CompletePanel.MissionId, 7);
  EXPECT_FALSE(sheet.IsComplete);

  ExpectErrorLog("no missions");
  server_.Result("Mission/Panel/List", R"({"PanelMissions":{}})");
  EXPECT_FALSE(Ask(&IMissionService::RequestPanelMission, For<PanelMission>, 1));
}

TEST_F(HomeData, APresentHeldBackByTheLimitIsToldAndOneWithoutAnEndNeverExpires) {
  // Stands in for the screen: keeps the last page it was told to show and ignores Render.
  struct Box : IModalPresentBoxRenderable {
    void Render(std::shared_ptr<ModalPresentBoxParameters>) override {}
    void Show(const Presents& page, bool) override { shown = page; }
    Presents shown;
  } screen;
  RecordedModals<ModalAcquireRewardParameters> rewards;
  RecordedModals<CloseMessageParameters> messages;
  PresentReceive receive(screen, rewards, messages, Get<IPresentService>());
  const auto box = std::make_shared<ModalPresentBoxParameters>(Presents{.Page = 2, .PresentList = {{.Id = 5}, {.Id = 12}}});

  // One present was received and one held back, so the reward modal opens and its message mentions
  // the limit. Present 12 carries no end date, hence the check against the latest possible time.
  server_.Result(
      "Present/Receive",
      R"({"CurrentPage":2,"Data":[{"Id":12,"ItemType":2,"CreatedAt":"2026-01-01 00:00:00"}],"ReceiveResult":{"NotReceiveCount":1,"ReceiveItems":[{"ItemType":1}]}})");
  receive.DoAll(box);
  Settle();
  EXPECT_EQ(LastForm()["Ids"], "5,12");
  EXPECT_THAT(rewards.opened.at(0)->Message, testing::HasSubstr("所持上限"));
  EXPECT_FALSE(screen.shown.PresentList.at(0).IsExpired(DateTime::Max()));

  // Nothing was received this time. The limit is then told by a plain message, and no second
  // reward modal opens.
  server_.Result("Present/Receive", R"({"CurrentPage":2,"ReceiveResult":{"NotReceiveCount":1}})");
  receive.Do(box, 12);
  Settle();
  EXPECT_EQ(rewards.opened.size(), 1U);
  EXPECT_EQ(messages.opened.size(), 1U);

  // An answer that names no page was a receipt all the same: it says so, and the page is read again.
  server_.Result("Present/Receive", "{}");
  server_.Result("Present/List", R"({"CurrentPage":1,"Data":[{"Id":7,"ItemType":2,"CreatedAt":"2026-01-01 00:00:00"}]})");
  receive.DoAll(box);
  Settle();
  EXPECT_EQ(rewards.opened.size(), 1U);
  ASSERT_EQ(messages.opened.size(), 2U);
  EXPECT_THAT(messages.opened[1]->Message, testing::HasSubstr("受け取った内容は付与されています"));
  ASSERT_EQ(screen.shown.PresentList.size(), 1U);
  EXPECT_EQ(screen.shown.PresentList[0].Id, 7);
  EXPECT_TRUE(screen.shown.CountsWhatIsLeft) << "a box of one page counts what is left for the badge";
  EXPECT_EQ(screen.shown.RemainPresentCount, 1);
  // What is left is known from the list's total over its pages, or else from a first page that is the only one.
  struct Reread {
    // `page` is a fragment of the list's answer, put in front of the present data. `left` is empty
    // where the remaining count cannot be known.
    const char* why;
    const char* page;
    std::optional<int> left;
  };
  constexpr const char* Seven = R"("Data":[{"Id":7,"ItemType":2,"CreatedAt":"2026-01-01 00:00:00"}])";
  for (const auto& [why, page, left] : std::initializer_list<Reread>{
           {"one page of several cannot tell", R"("CurrentPage":1,"LastPage":2)", std::nullopt},
           {"a later page of a box now of one page cannot tell", R"("CurrentPage":2,"LastPage":1)", std::nullopt},
           {"the list's total tells on its first page", R"("CurrentPage":1,"LastPage":2,"Total":8)", 8},
           {"and on a later one", R"("CurrentPage":2,"LastPage":2,"Total":8)", 8},
       }) {
    server_.Result("Present/Receive", "{}");
    // Doubled braces print as single ones, so the first case gives an object with CurrentPage 1,
    // LastPage 2 and the one present.
    server_.Result("Present/List", fmt::format("{{{},{}}}", page, Seven));
    receive.DoAll(box);
    Settle();
    ASSERT_EQ(screen.shown.PresentList.size(), 1U) << why;
    EXPECT_EQ(screen.shown.CountsWhatIsLeft, left.has_value()) << why;
    if (left) EXPECT_EQ(screen.shown.RemainPresentCount, *left) << why;
  }

  // A refused receipt logs twice, for the connection and for the receipt of all presents, and both
  // lines have to be announced.
  ExpectErrorLog("プレゼント一括受け取り失敗");
  ExpectErrorLog("WWW Connect Error");
  server_.Refuse("Present/Receive", 500);
  const auto page = box->Presents.PresentList.size();
  // Cleared so that an empty list afterwards shows that no page was brought up.
  screen.shown = {};
  receive.DoAll(box);
  Settle();
  EXPECT_EQ(box->Presents.PresentList.size(), page) << "a failed receipt keeps the page";
  EXPECT_THAT(screen.shown.PresentList, testing::IsEmpty());
  // One reward and six messages: one for the limit, one for the first reread and four from the
  // table. The failure adds neither.
  EXPECT_EQ(rewards.opened.size() + messages.opened.size(), 7U);
}

TEST_F(HomeData, AProfileSurvivesBadPlacesAndACopiedChoiceFillsBothSets) {
  using namespace Domain::Profile::UseCase;
  constexpr auto Answer =
      R"({"ProfileInfo":{"FavoriteUnitId":1,"ProfileUnitPlace":"1_x_0","HomeUnitPlace":"","EmblemId1":2,"EmblemId2":9,"PlayInfoTypes":" 7_x_0_2 ","PlayInfo":[{"PlayInfoType":2},{"PlayInfoType":3}]}})";
  server_.Result("Profile", Answer);
  server_.Result("Profile/Update", Answer);
  const Card card = Ask(&IProfileService::RequestGetProfile, For<Card>).value();
  EXPECT_TRUE(card.GetPlayInfo(2)->IsSelect);
  EXPECT_EQ(card.GetPlayInfo(7), nullptr);

  PushUnitUpdate update(Get<IProfileService>());
  // The choice has no unit first and favourite unit 1 second, which is sent as 0_1_0. Without
  // copying, the card's own set goes back as 1_0_0, the unreadable x having become 0; with copying
  // both sets take the choice.
  for (const auto& [isCopy, onCard] : {std::pair(false, "1_0_0"), {true, "0_1_0"}}) {
    update.ProfileUpdate({{nullptr, card.FavoriteUnit}, true, isCopy}, card, {});
    Settle();
    auto form = LastForm();
    EXPECT_EQ(form["ProfileUnitPlace"], onCard);
    EXPECT_EQ(form["HomeUnitPlace"], "0_1_0");
    // From " 7_x_0_2 " the x and the 0 are dropped and the rest is sent in ascending order. Type 7
    // is sent although the answer has no play info for it. Emblem 9 goes back as 0.
    EXPECT_EQ(form["PlayInfoTypes"] + "/" + form["EmblemId1"] + "/" + form["EmblemId2"], "2_7/2/0");
  }

  Card edited = card;
  // Out of order on purpose: the request sorts the list in the card passed to it, not in a copy.
  edited.PlayInfoTypes = {7, 2, 5};
  Get<IProfileService>().RequestProfile(lifetime_, edited, {}, {});
  Settle();
  EXPECT_EQ(LastForm()["PlayInfoTypes"], "2_5_7");
  EXPECT_THAT(edited.PlayInfoTypes, ElementsAre(2, 5, 7)) << "the caller's card is sorted as it is sent";
}

TEST_F(HomeData, SelectingAllStaminaSpendsNoDiamondsAndAFailureStillFinishes) {
  using namespace Domain::Home::UseCase;
  Stores(R"({"StaminaRecoveryItems":[{"StaminaRecoveryItemId":1,"Amount":7}]})");
  // Diamonds are at hand, so the 0 in the form shows that Max leaves them alone, not that there
  // were none to spend.
  Get<Domain::User::Model::Wallet>().FreeDiamond.SetValue(120);
  RecordedModals<Domain::Home::Model::RecoverStaminaParameters> modal;
  RecoverStaminaDisplayer(modal, Get<IUserItemService>(), Get<Domain::User::Model::UserAttribute>(),
                          Get<Domain::User::Model::Wallet>())
      .Do();
  // Refers to the object that the recorded modal's parameters point to, so the choice made here is
  // what the receipt sends.
  auto& selection = *modal.opened.at(0)->UserSelectStaminaItems;
  selection.Max();

  bool isFinished = false;
  RecoverStamina recover(Get<IHomeService>());
  ExpectErrorLog("WWW Connect Error");
  server_.Refuse("Stamina/UseStaminaItem", 500);
  // The request is refused, but the form can still be checked, and the callback has to run so that
  // the caller is not left waiting.
  recover.Do(selection, [&] { isFinished = true; });
  Settle();
  EXPECT_EQ(LastForm()["DiamondAmount"], "0");
  EXPECT_THAT(LastForm()["StaminaItems"], testing::HasSubstr(R"({"ItemId":1,"Amount":7})"));
  EXPECT_TRUE(isFinished);
}

TEST_F(HomeData, TheLoginBringsPassesAndSheetsAndAClaimMarksItsDay) {
  auto& service = Get<ILoginBonusService>();
  server_.Result(
      "Login",
      R"({"UsefulPassList":[{"Effect":[{"EffectType":5},{"EffectType":1,"EffectValue":7550}]}],"LoginBonus":[{"LoginBonusSheetGroupId":3,"RewardSequenceNum":2,"IsAdReward":1,
      "LoginBonusSheetGroup":{"LoginBonusAdRewardGroupId":8},"LoginBonusAdRewards":[{"SequenceNum":1,"ItemType":2}],
      "LoginBonusRewards":[{"SequenceNum":1,"ItemType":1,"IsReceived":1},{"SequenceNum":2,"ItemType":1,"IsReceived":1}]}]})");
  EXPECT_EQ(Ask(&ILoginBonusService::RequestLogin, For<bool>), true);
  // The boost is sent as 7550 and read as a whole multiple: 7550 / 100 = 75.5 becomes 75.
  EXPECT_EQ(Get<Domain::UsefulPass::UseCase::IUsefulPassService>().GetBoostExpMultiple(), 75);
  const auto& bonus = service.GetLoginBonusList().at(0);
  EXPECT_TRUE(bonus.IsPassEffect);
  // Both days are marked as received, but the sheet stands at day 2. The earlier day shows as
  // gotten and the current one as being received now.
  EXPECT_EQ(bonus.LoginBonusRewardCellModels[0].Normal.Status, LoginBonusItemIconStatus::Gotten);
  EXPECT_EQ(bonus.LoginBonusRewardCellModels[1].Normal.Status, LoginBonusItemIconStatus::NowGet);
  // The advert reward of day 1 is still unclaimed. Day 2 has none, so that single claim is enough
  // to complete the sheet below.
  EXPECT_FALSE(bonus.IsComplete);

  // A claim belongs to the bonus whose sheet group its advert group names, not to the sheet's own advert group.
  server_.Result("LoginBonus/AdReward",
                 R"({"LoginBonusAdRewardGroup":{"LoginBonusAdRewardGroupId":8,"SequenceNum":1,"ItemType":2}})");
  service.RequestLoginBonusAdReward(lifetime_, 1, {}, {});
  Settle();
  // Group 8 is the sheet's advert group, while the bonus itself is known by sheet group 3, so this
  // answer changes nothing.
  EXPECT_FALSE(bonus.LoginBonusRewardCellModels[0].AdReward->IsReceived);
  server_.Result("LoginBonus/AdReward",
                 R"({"LoginBonusAdRewardGroup":{"LoginBonusAdRewardGroupId":3,"SequenceNum":1,"ItemType":2}})");
  service.RequestLoginBonusAdReward(lifetime_, 1, {}, {});
  Settle();
  EXPECT_EQ(bonus.LoginBonusRewardCellModels[0].AdReward->Status, LoginBonusItemIconStatus::Gotten);
  EXPECT_TRUE(bonus.IsComplete) << "a day without an advert reward counts as received";

  // `bonus` refers into the service's list and is not read from here on.
  service.Clear();
  EXPECT_FALSE(service.HasLoginBonus());

  // The passes held when the list is asked for decide, whatever is held by the time it comes.
  server_.Result("LoginBonus/List",
                 R"({"LoginBonus":[{"LoginBonusSheetGroupId":3,"LoginBonusRewards":[{"SequenceNum":1,"ItemType":1}]}]})");
  service.RequestLoginBonusList(lifetime_, {}, {}, false);
  // Takes the passes away between the request and Settle, while the answer is still pending. The
  // bonus must still show the pass effect.
  Get<Domain::UsefulPass::UseCase::IUsefulPassService>().SetUsefulPassList({});
  Settle();
  EXPECT_TRUE(service.GetLoginBonusList().at(0).IsPassEffect);
}

}  // namespace

}  // namespace Vorlan::Testing
