/*
 * Drives the home menu's refresh from menu events to screen output and checks which popups follow.
 * Menu changes are pushed in through subjects, the home request is kept until a test answers or
 * fails it, and the render calls land in one ordered log. An applied answer also runs the check
 * that may open a panel mission sheet or the event calendar, which a pending login bonus or an
 * unfinished menu change holds back. Tests therefore choose the order of menu events, answers and
 * steps themselves, and that order is what most of them are about.
 */
#include <gmock/gmock.h>

#include "Domain/Menu/HomeMenu/UseCase/HomeMenuTransition.h"
#include "Engine/Scene/Stage.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Fakes/ServiceMocks.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {
namespace {

using App::MenuManager::IMenu;
using App::MenuManager::MenuParameter;
using App::MenuManager::TransitionMenu;
using Home::Model::BadgeNotificationType;
using Home::Model::GlobalButtonType;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::NiceMock;
using testing::Return;

/// Stand-ins for the menus' screens, which are only ever compared.
char menuTags[2];
// Two elements of one array have different addresses and neither is null, so each screen differs
// from the other and from the nullptr that Start gives as the menu before.
IMenu* const HomeScreen = reinterpret_cast<IMenu*>(&menuTags[0]);
IMenu* const QuestScreen = reinterpret_cast<IMenu*>(&menuTags[1]);

struct Menus final : App::MenuManager::IMenuSystemObservable {
  /// The scene's first menu, which is only reported as changed.
  void Start() { changed.OnNext({nullptr, HomeScreen}); }
  // A whole transition in its usual order: the change starts, the old menu hides, the change ends.
  // Tests that need an answer to arrive between these moments push the subjects one at a time
  // instead.
  void Move(IMenu* from, IMenu* to) {
    change.OnNext({from, to});
    hidden.OnNext(from);
    changed.OnNext({from, to});
  }

  bool IsMatchMenu(App::Menu menu, const IMenu* instance) const override {
    return instance == (menu == App::Menu::Home ? HomeScreen : menu == App::Menu::Quest ? QuestScreen : nullptr);
  }
  Stream<MenuParameter> OnMenuParameterShowStarted() const override { return {}; }
  Stream<IMenu*> OnMenuShowStarted() const override { return {}; }
  Stream<IMenu*> OnMenuShowCompleted() const override { return {}; }
  Stream<IMenu*> OnMenuHideCompleted() const override { return hidden; }
  Stream<TransitionMenu> OnMenuChangeStart() const override { return change; }
  Stream<TransitionMenu> OnMenuChanged() const override { return changed; }

  Subject<TransitionMenu> change;
  Subject<TransitionMenu> changed;
  Subject<IMenu*> hidden;
};

/// Keeps each home request for the test to answer.
struct HomeServer final : Home::UseCase::IHomeService {
  void RequestUseStaminaItem(Lifetime&, const OrderedMap<std::int64_t, int>&, int, Completion<>, Completion<>) override {}
  // Nothing is answered here, so the length of the list is the number of refreshes still open.
  void RequestHome(Lifetime&, Completion<Model::Home> succeeded, Completion<> failed) override {
    requests.emplace_back(std::move(succeeded), std::move(failed));
  }
  void RequestCampaignBanner(Lifetime&, Completion<Model::Campaigns>, Completion<>) override {}
  std::vector<Model::EventLineup> GetEventLineups() const override { return {}; }
  Model::EventCalendarEvents GetEventCalendarEvents() const override { return {}; }
  std::vector<Model::PromotionalShopItem> GetPromotionalShopItems() const override { return {}; }
  Home::Model::BadgeNotification* GetBadgeNotification(BadgeNotificationType) override { return nullptr; }

  // The list is emptied before the callback runs, so a request made inside the callback is kept
  // and a later size check counts only new ones. With no request open, at(0) throws and the test
  // fails.
  void Answer(const Model::Home& home) { std::exchange(requests, {}).at(0).first(home); }
  void Fail() { std::exchange(requests, {}).at(0).second(); }

  std::vector<std::pair<Completion<Model::Home>, Completion<>>> requests;
};

/// Every render port of the home screen, writing what it was asked into one log.
struct Screen final : IBannerRenderable,
                      Home::UseCase::IGlobalMenuRenderable,
                      Home::UseCase::IHeaderRenderable,
                      ICampaignButtonRenderable,
                      IPassButtonRenderable,
                      ISelectUnitRenderable,
                      IAutoQuestButtonRenderable {
  void Show(const std::vector<Model::HomeBanner>& banners) override { log.push_back(fmt::format("banners {}", banners.size())); }
  // One override serves each port that declares a Hide of this form, so the log cannot tell which
  // port was hidden. Tests ask whether "hide" is there, not how often.
  void Hide() override { log.push_back("hide"); }
  void SetQuestButtonEventView(const std::string& image) override { log.push_back("quest button " + image); }
  void SetBadgeNotification(GlobalButtonType button, bool isActive, int counter) override {
    log.push_back(fmt::format("bar {} {} {}", EnumName(button), isActive, counter));
  }
  void SetActiveBadgeNotification(const Home::UseCase::HeaderBadges& badges) override {
    // An empty slot is logged as well, so the log also shows the position of each header badge.
    for (const auto& badge : badges) {
      log.push_back(badge ? fmt::format("header {} {}", EnumName(badge->BadgeType), badge->Count) : "header none");
    }
  }
  // The next two differ only in their parameter type: a bool is the campaign button, an int the
  // pass button. The words in the log keep them apart.
  void SetBadgeNotification(bool isActive) override { log.push_back(fmt::format("campaign {}", isActive)); }
  void SetBadgeNotification(int counter) override { log.push_back(fmt::format("pass {}", counter)); }
  void SetIsOpenSeasonPass(bool isVisible) override { log.push_back(fmt::format("season pass {}", isVisible)); }
  // The heroes and the auto quest are left out of the log, so the exact lists expected below do
  // not mention them.
  void Show(const std::vector<std::int64_t>&, bool) override {}
  void Show(const User::Model::AutoQuestBattle&) override {}

  std::vector<std::string> log;
};

struct LoginBonuses final : LoginBonusMenu::UseCase::ILoginBonusService {
  void RequestLogin(Lifetime&, Completion<bool>, Completion<>) override {}
  void RequestLoginBonusList(Lifetime&, Completion<LoginBonusMenu::Model::LoginBonuses>, Completion<>, bool) override {}
  void RequestLoginBonusAdReward(
      Lifetime&, int, Completion<LoginBonusMenu::Model::LoginBonuses, LoginBonusMenu::Model::LoginBonusAdRewardGroupModel>,
      Completion<>) override {}
  void Clear() override {}
  bool HasLoginBonus() const override { return isPending; }
  // A bonus can be due while none is held: with isPending true and offersAdverts false,
  // HasLoginBonus is true and this is false. The promotion follows this one, the popups follow the
  // other.
  bool HasNormalLoginBonus() const override { return isPending && offersAdverts; }
  const LoginBonusMenu::Model::LoginBonuses& GetLoginBonusList() const override { return none; }

  bool isPending = false;
  /// Off for a screen that is due with no bonus held yet, as after a start that quit before it showed.
  bool offersAdverts = true;
  LoginBonusMenu::Model::LoginBonuses none;
};

struct Tutorials final : Tutorial::Model::IReadTutorialFlags {
  bool IsSummaryTutorialFinish() const override { return true; }
  bool IsVorlanStrondSelectFinish() const override { return true; }
  bool IsRunningTutorial() const override { return isRunning; }
  bool IsRunningAdditionalTutorial() const override { return false; }
  bool isRunning = false;
};

struct Missions final : IMissionService, Home::UseCase::IMenuTransition {
  void RequestMissionList(Lifetime&, Api::Model::Reading, Completion<Model::MissionLists>, Completion<>) override {}
  void RequestMissionRecieve(Lifetime&, int, std::vector<int>, Completion<Model::NormalMissionReceived>, Completion<>) override {}
  // The sheet's id is recorded and the request is never completed. An id in the list is how the
  // tests see that a sheet was about to open.
  void RequestPanelMission(Lifetime&, int sheetId, Completion<Model::PanelMission>, Completion<>) override {
    sheets.push_back(sheetId);
  }
  void Initialize(App::Menu, std::any) override {}
  void Transition(App::Menu, std::any) override {}
  void Return() override {}
  std::vector<int> sheets;
};

// Owns nothing, so the expired item check, which runs with the other popups, finds nothing to
// list.
struct NoItems final : Home::UseCase::IUserItemService {
  UserItems RequestTranslateUserLevelItems() const override { return {}; }
  UserItems RequestTranslateUserOtherItems() const override { return {}; }
  std::vector<Item::Model::UserStaminaItem> RequestTranslateUserStaminaItems() const override { return {}; }
  std::vector<Item::Model::UserEmblem> RequestTranslateUserEmblems() const override { return {}; }
  UserItems RequestTranslateUserSkipTickets() const override { return {}; }
};

// An answer with something for each part of the screen: two banners, a footer image, badges with
// and without counts, an unlocked sheet 7 and a promotion. Tests that want no sheet due lock the
// sheet in their own copy.
Model::Home Answer() {
  Model::Home home;
  home.HomeBanners.resize(2);
  home.EventLineups = {{.FooterImageName = "footer_event"}};
  home.BadgeNotifications = {{BadgeNotificationType::PresentBox, 4},         {BadgeNotificationType::Notice, 0},
                             {BadgeNotificationType::Attachment, 2},         {BadgeNotificationType::Shop, 0},
                             {BadgeNotificationType::ExchangeGachaPoint, 1}, {BadgeNotificationType::ExchangeUnitCoin, 3},
                             {BadgeNotificationType::Campaign, 1},           {BadgeNotificationType::SeasonPass, 5}};
  home.PanelMissionBanners = {{.SheetId = 7, .IsUnlock = true}};
  home.PromotionalShopItems = {{.ShopLineupId = 8}};
  home.IsSeasonPass = true;
  return home;
}

class HomeArrival : public Testing::EngineTest {
 protected:
  HomeArrival() {
    // The panel missions' tutorial has ended, and the calendar is switched on.
    store_.SetInt(LoginOpenSettings::TutorialKey, 1);
    store_.SetInt("EventCalendar_", 1);
    // Both marks are cleared so that a test begins as a new run, in which neither popup has been
    // opened.
    settings_.IsPanelMissionChecked = settings_.IsEventCalendarChecked = false;
  }

  // The order of the members matters. They are built from top to bottom and several keep
  // references to earlier ones: the store comes before the preferences and settings, the fakes
  // before the checks, and the transition last. Destruction runs the other way, so the transition
  // goes before what it uses.
  Engine::Preferences store_;
  User::Model::UserPreferences preferences_{store_};
  LoginOpenSettings settings_{store_};
  Menus menus_;
  HomeServer home_;
  Screen screen_;
  LoginBonuses loginBonus_;
  Tutorials tutorial_;
  Missions missions_;
  NoItems items_;
  NiceMock<Testing::MockModalSystem> modals_;
  Testing::FixedGameTime gameTime_;
  User::Model::UserProfile profile_;
  User::Model::AutoQuestBattle autoQuest_;
  // The same fake is passed twice, once as the mission service and once as the menu transition.
  CheckLoginOpenPanelMission panelMission_{settings_, missions_, missions_, Engine::Stage::Current()};
  CheckLoginOpenEventCalendar calendar_{settings_, modals_, home_, gameTime_};
  Testing::RecordedModals<Model::ModalExpiredItemParameters> expired_;
  Testing::FixedDeviceClock deviceClock_;
  CheckExpiredItem expiredItems_{expired_, items_, deviceClock_};
  HomeMenuTransition transition_{home_,
                                 menus_,
                                 {screen_, screen_, screen_, screen_, screen_, screen_, screen_},
                                 {preferences_, profile_, autoQuest_, loginBonus_, tutorial_},
                                 {panelMission_, calendar_, expiredItems_},
                                 Engine::Stage::Current()};
};

TEST_F(HomeArrival, EachArrivalAppliesAFreshAnswerAndLightsTheBadges) {
  menus_.Start();
  ASSERT_EQ(home_.requests.size(), 1U);
  home_.Answer(Answer());
  // The counts come from Answer: Attachment 2 lights two bar buttons, and Notice 0 is still sent
  // to the header. ExchangeShop shows 1, not the sum of the two exchange counts 1 and 3, and Shop
  // is lit with no number.
  EXPECT_THAT(screen_.log,
              ElementsAre("banners 2", "quest button footer_event", "header none", "header none", "header PresentBox 4",
                          "header Notice 0", "bar Attachments true 2", "bar AttachmentReinforce true 2", "bar NormalShop false 0",
                          "bar ExchangeShop true 1", "bar Shop true 0", "campaign true", "pass 5", "season pass true"));
  // Applying an answer leaves an object of this name on the stage.
  EXPECT_NE(Engine::Stage::Current().Find("HomeUpdated"), nullptr);

  menus_.Move(HomeScreen, QuestScreen);
  EXPECT_THAT(home_.requests, IsEmpty()) << "only arrivals at home refresh";
  menus_.Move(QuestScreen, HomeScreen);
  EXPECT_EQ(home_.requests.size(), 1U) << "one refresh for the start of the change, none for its end";
}

/// Leaving home hides its banners and heroes; the quest menu that hides on the way back must not hide what the new answer showed.
TEST_F(HomeArrival, TheBannersStayWhenTheAnswerComesBeforeTheQuestMenuHasHidden) {
  menus_.Start();
  home_.Answer(Answer());
  menus_.Move(HomeScreen, QuestScreen);
  // Shows that leaving home does hide, without which the missing "hide" at the end of the test
  // would prove nothing.
  EXPECT_EQ(screen_.log.back(), "hide");

  screen_.log.clear();
  // The change is pushed by hand so that the answer falls between its start and the hiding of the
  // quest menu. Move would have sent all three events before any answer.
  menus_.change.OnNext({QuestScreen, HomeScreen});
  home_.Answer(Answer());
  menus_.hidden.OnNext(QuestScreen);
  menus_.changed.OnNext({QuestScreen, HomeScreen});
  EXPECT_EQ(screen_.log.front(), "banners 2");
  EXPECT_THAT(screen_.log, testing::Not(testing::Contains("hide")));
}

TEST_F(HomeArrival, AFailedAnswerLeavesTheScreenAsItWas) {
  menus_.Start();
  // Cleared before the failure, so whatever the log holds afterwards was caused by the failure
  // alone.
  screen_.log.clear();
  home_.Fail();
  EXPECT_THAT(screen_.log, IsEmpty());
  EXPECT_TRUE(Testing::WasLogged("failed"));
  EXPECT_THAT(missions_.sheets, IsEmpty());
}

TEST_F(HomeArrival, ARunningTutorialPutsTheRefreshOffUntilItEnds) {
  tutorial_.isRunning = true;
  menus_.Start();
  // Leaving and coming back starts a second wait while the first is still open. Requests are never
  // answered here, so if both waits survived, the final count would be 2.
  menus_.Move(HomeScreen, QuestScreen);
  menus_.Move(QuestScreen, HomeScreen);
  Step(3);
  EXPECT_THAT(home_.requests, IsEmpty());
  tutorial_.isRunning = false;
  Step(3);
  EXPECT_EQ(home_.requests.size(), 1U) << "the second arrival replaced the first wait";
}

TEST_F(HomeArrival, ADueSheetOpensOnceARunAndTheCalendarOnlyWhenNoSheetWasDue) {
  // Zero calls covers both arrivals. On the second one sheet 7 has already been opened, and the
  // calendar must not take its place.
  EXPECT_CALL(modals_, Open(_)).Times(0);
  menus_.Start();
  home_.Answer(Answer());
  menus_.Move(HomeScreen, QuestScreen);
  menus_.Move(QuestScreen, HomeScreen);
  home_.Answer(Answer());
  EXPECT_THAT(missions_.sheets, ElementsAre(7));
}

TEST_F(HomeArrival, WithNoSheetDueTheCalendarOpensOnceARun) {
  // WillOnce fails the test on no call as well as on a second one, so the later arrival is checked
  // here too.
  EXPECT_CALL(modals_, Open(_)).WillOnce(Return(nullptr));
  Model::Home answer = Answer();
  answer.PanelMissionBanners[0].IsUnlock = false;
  menus_.Start();
  home_.Answer(answer);
  menus_.Move(HomeScreen, QuestScreen);
  menus_.Move(QuestScreen, HomeScreen);
  home_.Answer(answer);
  EXPECT_THAT(missions_.sheets, IsEmpty());
}

TEST_F(HomeArrival, APendingLoginBonusHoldsThePopupsBackAndMarksThePromotionDue) {
  EXPECT_CALL(modals_, Open(_)).Times(0);
  loginBonus_.isPending = true;
  menus_.Start();
  home_.Answer(Answer());
  EXPECT_THAT(missions_.sheets, IsEmpty());
  // The popups are held back, yet this flag is already set by the same answer.
  EXPECT_TRUE(preferences_.PromotionalShopItemRead());

  loginBonus_.isPending = false;
  menus_.Move(HomeScreen, QuestScreen);
  menus_.Move(QuestScreen, HomeScreen);
  // No step runs between the end of the bonus and this answer, so the sheet comes from the new
  // refresh and opens within the call.
  home_.Answer(Answer());
  EXPECT_THAT(missions_.sheets, ElementsAre(7)) << "the first refresh after the bonus";
}

/// The bonus screen opens whenever it is due, also before its list has come; a sheet opened meanwhile would be refused.
TEST_F(HomeArrival, ABonusScreenDueWithNoBonusHeldYetHoldsThePopupsBackButMarksNoPromotion) {
  EXPECT_CALL(modals_, Open(_)).Times(0);
  loginBonus_.isPending = true;
  loginBonus_.offersAdverts = false;
  menus_.Start();
  home_.Answer(Answer());
  Step(3);
  EXPECT_THAT(missions_.sheets, IsEmpty());
  EXPECT_FALSE(preferences_.PromotionalShopItemRead());

  loginBonus_.isPending = false;
  // No new arrival or answer happens here: the check held since the first answer finishes by
  // itself within two steps.
  Step(2);
  EXPECT_THAT(missions_.sheets, ElementsAre(7)) << "once the bonus has gone";
}

TEST_F(HomeArrival, ARefreshAnsweredOnTheWayBackFromTheBonusChecksOnceTheBonusHasGoneAndHomeHasArrived) {
  EXPECT_CALL(modals_, Open(_)).Times(0);
  loginBonus_.isPending = true;
  menus_.Start();
  home_.Answer(Answer());
  // The bonus sheet stands in the quest menu's place. The way back home is answered before it has hidden and let the bonus go,
  // and what the check opens would be refused until the change has ended.
  menus_.change.OnNext({QuestScreen, HomeScreen});
  home_.Answer(Answer());
  Step(3);
  // The two conditions are lifted one at a time. The bonus is gone here but the change has not
  // ended, so three more steps must still open nothing.
  loginBonus_.isPending = false;
  Step(3);
  EXPECT_THAT(missions_.sheets, IsEmpty());
  menus_.changed.OnNext({QuestScreen, HomeScreen});
  Step(2);
  // Two answers were held back by now, but the sheet opens a single time.
  EXPECT_THAT(missions_.sheets, ElementsAre(7));

  menus_.Move(HomeScreen, QuestScreen);
  menus_.Move(QuestScreen, HomeScreen);
  home_.Answer(Answer());
  Step(2);
  EXPECT_THAT(missions_.sheets, ElementsAre(7)) << "once a run";
}

TEST_F(HomeArrival, WithNoSheetDueTheHeldCheckStillMarksTheHomeReadyForItsLessons) {
  Model::Home answer = Answer();
  answer.PanelMissionBanners[0].IsUnlock = false;
  EXPECT_CALL(modals_, Open(_)).WillOnce(Return(nullptr));
  loginBonus_.isPending = true;
  menus_.Start();
  home_.Answer(answer);
  menus_.change.OnNext({QuestScreen, HomeScreen});
  loginBonus_.isPending = false;
  // Bonus and change are both over before the answer arrives, so there is nothing left to wait for
  // and no step is needed.
  menus_.changed.OnNext({QuestScreen, HomeScreen});
  home_.Answer(answer);
  // This mark is set although no sheet was opened; the one modal expected above is the calendar.
  EXPECT_NE(Engine::Stage::Current().Find("PanelMissionOpened"), nullptr) << "answered after the change, it checks at once";
}

}  // namespace
}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
