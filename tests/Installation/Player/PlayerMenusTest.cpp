/*
 * Installs the domain side of the player's menus (unit modals, team, reinforcement, gadgets,
 * sub-skill mixing) into a child container and replaces the screens with recorders and mocks. A
 * test first binds its presenters, then calls Open with an installer, then acts through a use case
 * or a menu switch. The effect is read from the opened modals, the mock's calls, the models or the
 * last form sent to the server. Requests are answered only after Settle, so expectations set after
 * it show that nothing reached the screen earlier.
 */
#include "Data/DataStore/Master/GrowthTables.h"
#include "Data/DataStore/Master/SkillTables.h"
#include "Domain/Api/Model/Error.h"
#include "Domain/AppLinker/Model/UnitReinforceArgument.h"
#include "Domain/Menu/GadgetMenu/UseCase/GadgetMenu.h"
#include "Domain/Menu/SubSkillMixedMenu/UseCase/SubSkillMixedMenu.h"
#include "Domain/Menu/TeamMenu/UseCase/TeamMenuTransition.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/Reinforce.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/UnitReinforceMenu.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Team/UseCase/TeamEdit.h"
#include "Domain/User/Model/QuestAids.h"
#include "Installation/Installer/Home/PlayerMenuInstaller.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Server/PlayerFixture.h"

namespace Vorlan::Testing {
namespace {

using namespace testing;
using namespace Domain::Unit::Model;
using namespace Domain::Unit::UseCase;
using namespace Installation::Installer;
using App::MenuManager::IMenu;
using App::MenuManager::MenuParameter;
using App::MenuManager::TransitionMenu;
using Domain::Master::Model::QuestType;

/// Publishes the notices of a switch. It has no screens, so a notice is about whichever menu it was last told of.
struct FakeMenus final : App::MenuManager::IMenuSystemObservable {
  // The order counts: listeners of the hide still find the old menu in IsMatchMenu, while those of
  // the start and the end find the new one. The parameter travels with the start notice.
  void Show(App::Menu menu, std::any parameter = {}) {
    hidden.OnNext();
    current = menu;
    started.OnNext({.Parameter = std::move(parameter)});
    completed.OnNext();
  }

  // The menu pointer is ignored, since the notices here carry none that would mean anything.
  bool IsMatchMenu(App::Menu menu, const IMenu*) const override { return menu == current; }
  Stream<MenuParameter> OnMenuParameterShowStarted() const override { return started; }
  Stream<IMenu*> OnMenuShowStarted() const override { return started.Select(&MenuParameter::Menu); }
  Stream<IMenu*> OnMenuShowCompleted() const override { return completed; }
  Stream<IMenu*> OnMenuHideCompleted() const override { return hidden; }
  // These two streams stay silent, so code that relies on them sees no change of menu.
  Stream<TransitionMenu> OnMenuChangeStart() const override { return {}; }
  Stream<TransitionMenu> OnMenuChanged() const override { return {}; }

  App::Menu current = App::Menu::Home;
  Subject<MenuParameter> started;
  Subject<IMenu*> completed;
  Subject<IMenu*> hidden;
};

/// Knows the quests of chapter 1 alone.
struct FakeQuests final : Domain::Quest::UseCase::IQuestService {
  Domain::Quest::Model::QuestPtr GetQuest(QuestType type, int chapterId, int questId) const override {
    // Null stands for a quest that does not exist. Within chapter 1 each quest ID is accepted,
    // even -1.
    if (chapterId != 1) return nullptr;
    using Domain::Quest::Model::Quest;
    // The cleared state is copied when the quest is built, so a change to the field below shows
    // only in quests fetched afterwards.
    return std::make_shared<Quest>(
        Quest{.IsCleared = IsClearedQuest(type, chapterId, questId), .QuestSkip = {false, false, 0, tickets}});
  }
  Domain::Quest::Model::QuestChapter GetQuestChapter(QuestType, int) const override { return {}; }
  bool IsClearedQuest(QuestType type, int, int) const override { return type == cleared; }

  // While this is unset it equals no type, so no quest counts as cleared.
  std::optional<QuestType> cleared;
  Domain::User::Model::QuestSkipTicket tickets;
};

// Offers the steps the menu tests share. Presenters have to be bound through Presenter or Modals
// before Open, which starts and verifies the container.
class PlayerMenus : public PlayerFixture {
 protected:
  PlayerMenus() {
    // The menu and quest services are bound before any installer runs, so what is installed later
    // finds these two.
    menu_->BindInstance<App::MenuManager::IMenuSystemObservable>(menus_);
    menu_->BindInstance<Domain::Quest::UseCase::IQuestService>(quests_);
  }

  /// Binds a stand-in for a presenter.
  template <class Fake, class... Ports>
  Fake& Presenter() {
    // Binds one object under all its ports and hands it out at once, so a test can script and read
    // what the use cases will call.
    menu_->Bind<Fake, Ports...>();
    return In<Fake>();
  }

  template <class Parameters>
  auto& Modals() {
    // Returns a reference to the list itself. A caller has to keep it as a reference, or it would
    // miss the modals opened later.
    return Presenter<RecordedModals<Parameters>, App::Modal::IRenderable<Parameters>>().opened;
  }

  // Takes a plain function pointer, which fits both the game's installers and a lambda without
  // captures.
  void Open(void (*install)(Container&)) {
    install(*menu_);
    menu_->Start();
    menu_->Verify();
  }

  template <class T>
  T& In() {
    return menu_->Resolve<T>();
  }

  UnitPtr Owned(std::int64_t unitId) { return Get<IUnitService>().RequestGetUserUnit(unitId); }

  FakeMenus menus_;
  FakeQuests quests_;
  // Declared after the two services it was given references to, so on teardown the container goes
  // first and they are still alive.
  std::shared_ptr<Container> menu_ = container_->CreateChild();
};

// Compares the profile's unit ID alone, so level and rarity may differ. A null pointer does not
// match.
auto IsUnit(std::int64_t unitId) { return Pointee(Property(&Unit::Profile, Field(&Profile::UnitID, unitId))); }

TEST_F(PlayerMenus, UnitModalsOpenWithWhatTheyLookUpOrNotAtAll) {
  const auto& details = Modals<UnitDetailParameters>();
  const auto& skills = Modals<ModalUnitSkillInfoParameters>();
  const auto& specials = Modals<ModalUnitSpecialSkillInfoParameters>();
  const auto& classes = Modals<ModalUnitClassInfoParameters>();
  const auto& awakenings = Modals<ModalArousalInfoParameters>();
  const auto& unisons = Modals<ModalUnisonUnitListParameters>();
  // No expectation reads these two lists, but the ports must be bound before the installed
  // displayers are started and verified.
  Modals<UnitVisualParameters>();
  Modals<EnemyListParameters>();
  Open(InstallUnitDisplayers);

  Owned(1)->Open();
  Get<IUnitService>().RequestGetRewardUnitStatus(3)->Open();
  // A null unit opens nothing, so the two calls before it account for both details.
  In<UnitDetailDisplayer>().Do(nullptr);
  ASSERT_THAT(details, SizeIs(2));
  EXPECT_FALSE(details[0]->IsShowMaxReinforceText);
  EXPECT_TRUE(details[1]->IsShowMaxReinforceText);

  // The first round looks up what does not exist and opens nothing; the second finds all five. The
  // unison IDs are 99 + 6 = 105 and 1 + 6 = 7, and one modal per list is left.
  for (const int id : {99, 1}) {
    In<UnitSkillInfoDisplayer>().Do(id, SkillType::Passive2);
    In<UnitSpecialSkillInfoDisplayer>().Do(id);
    In<UnitClassInfoDisplayer>().Do(id, 1);
    In<UnitArousalInfoDisplayer>().Do(id);
    In<UnisonUnitListDisplayer>().Do(Unison(id + 6, 0, "", "", ""));
  }
  ASSERT_THAT((std::array{skills.size(), specials.size(), classes.size(), awakenings.size(), unisons.size()}), Each(1));
  EXPECT_THAT(skills[0]->SkillList.at(2), AllOf(Field(&Skill::Level, 3), Field(&Skill::SkillType, SkillType::Passive2)));
  EXPECT_THAT(specials[0]->SkillList, AllOf(SizeIs(6), Each(Field(&Skill::Name, "一閃"))));
  // Unlike an unknown ID, an unknown skill type is an error and throws.
  EXPECT_THROW(In<UnitSkillInfoDisplayer>().Do(1, SkillType{9}), Failure);
}

TEST_F(PlayerMenus, AUnisonTappedInADetailOpensItsUnits) {
  struct Detail final : IUnitDetailUnisonInfoObservable {
    Stream<UnisonPtr> OnUnisonInfo() const override { return tapped; }
    Subject<UnisonPtr> tapped;
  };
  Detail& detail = Presenter<Detail, IUnitDetailUnisonInfoObservable>();
  const auto& unisons = Modals<ModalUnisonUnitListParameters>();
  // Installs just the displayer and the observer that links it to the tap, so nothing else can
  // have opened the modal.
  Open([](Container& container) { container.BindEach<UnisonUnitListDisplayer, UnisonUnitListObserver>(); });
  detail.tapped.OnNext(Owned(2)->Unisons().UnisonList[0]);
  EXPECT_THAT(unisons.at(0)->UnisonUnits.UnitList, ElementsAre(Field(&UnisonUnit::Unit, IsUnit(2))));
}

TEST(UnitParameters, AConversionKnowsTheCoinsBeforeIt) {
  // The amount is taken off the total after the conversion: 500 - 120 = 380. With a total of 100
  // the result would be -20 and is held at 0.
  EXPECT_EQ(ModalConversionAwakingStoneParameters("1", 10, {.Amount = 120}, 500).BeforePoint(), 380);
  EXPECT_EQ(ModalConversionAwakingStoneParameters("1", 10, {.Amount = 120}, 100).BeforePoint(), 0);
}

namespace Teams {

using namespace Domain::Team::Model;
using namespace Domain::Team::UseCase;

// One object serves both ports, and only the call that shows the screen is checked.
struct TeamScreen : ITeamRenderable, Domain::Menu::TeamMenu::UseCase::ITeamUpdate {
  MOCK_METHOD(void, Show, (bool, int, int), (override));
  void SetTeams(const TeamsPtr&) override {}
  void Hide() override {}
};

// The overloads of Show share one name, so an expectation has to name its argument type, as with
// A<const UnitList&>(), to pick one.
struct Pickers : IUnitListRenderable, IUnitReplacementRenderable, IGadgetListRenderable, IGadgetEquipRenderable {
  MOCK_METHOD(void, Show, (const UnitList&), (override));
  MOCK_METHOD(void, Show, (const UnitsReplacement&), (override));
  MOCK_METHOD(void, SetSlot, (const SlotPtr&, const GadgetSlotPtr&), (override));
  void Ready(const UnitList&) override {}
  void SetRemoveUnit(const UnitPtr&) override {}
  void Show(const std::vector<SlotPtr>&) override {}
  void Show(const GadgetList&) override {}
  void Show(const UnitPtr&, const SlotPtr&) override {}
  void Hide() override {}
};

// Starts with the team menu open and the current team at hand.
class TeamMenu : public PlayerMenus {
 protected:
  TeamMenu() {
    Open(InstallTeamMenuDomain);
    // Set before the menu is shown, because the switch itself calls the screen.
    EXPECT_CALL(screen_, Show(true, 1, -1));
    menus_.Show(App::Menu::Team);
    team_ = In<ITeams>().TeamList()->FindCurrentTeam();
  }

  // Member initialisers run before the constructor's body, so the presenters are bound by the time
  // it calls Open.
  TeamScreen& screen_ = Presenter<TeamScreen, ITeamRenderable, Domain::Menu::TeamMenu::UseCase::ITeamUpdate>();
  Pickers& pickers_ =
      Presenter<Pickers, IUnitListRenderable, IUnitReplacementRenderable, IGadgetListRenderable, IGadgetEquipRenderable>();
  std::vector<std::shared_ptr<AutoEditParameters>>& autoEdits_ = Modals<AutoEditParameters>();
  TeamPtr team_;
};

TEST_F(TeamMenu, AnotherUnitIsComparedFirstAndTheSameLeavesAtOnce) {
  // The list opens for both picks, the comparison only for the first. The screen returns twice:
  // after the confirmed replacement and after the pick that repeats the slot's unit.
  EXPECT_CALL(pickers_, Show(Matcher<const UnitList&>(SizeIs(2)))).Times(2);
  EXPECT_CALL(pickers_, Show(A<const UnitsReplacement&>()));
  EXPECT_CALL(screen_, Show(false, 0, -1)).Times(2);

  In<UnitListDisplayer>().Do(team_->Slots()[3]);
  In<IUnitSelect>().Do(Owned(2));
  // Choosing a unit only leads to the comparison. The slot changes when the replacement is
  // confirmed.
  EXPECT_TRUE(team_->Slots()[3]->IsEmpty());
  In<UnitReplacement>().Do();
  EXPECT_THAT(team_->Slots()[3]->Unit(), IsUnit(2));

  In<UnitListDisplayer>().Do(team_->Slots()[3]);
  In<IUnitSelect>().Do(Owned(2));
  // Picking the unit that already sits in the slot takes it out, with no comparison between.
  EXPECT_TRUE(team_->Slots()[3]->IsEmpty());
}

TEST_F(TeamMenu, APickerNeedsASlot) {
  ExpectErrorLog("スロットが指定されていません");
  const SlotPtr slot = team_->Slots()[0];
  // Only the last of the three calls has both a slot and a gadget slot, and only it may reach the
  // picker.
  EXPECT_CALL(pickers_, SetSlot(slot, slot->GadgetSlots()[1]));
  EXPECT_CALL(pickers_, Show(A<const UnitList&>())).Times(0);
  In<UnitListDisplayer>().Do(nullptr);
  In<GadgetListDisplayer>().Do(slot, nullptr);
  In<GadgetListDisplayer>().Do(slot, slot->GadgetSlots()[1]);
}

TEST_F(TeamMenu, AnAutomaticEditEquipsGadgetsToo) {
  // The team is emptied first, so whatever is found afterwards was placed by the automatic edit.
  team_->Reset();
  EXPECT_CALL(screen_, Show(false, 0, -1));
  In<AutoEditDisplayer>().Do(team_);
  autoEdits_.at(0)->TeamAutoEdit()->Execute(AutoEditType::TotalPower);
  EXPECT_EQ(team_->FindSlotByGadget(*MakeGadget({.id = 9})), team_->FindSlotByUnit(2));
  // Needed beside the line above, which two null slots would satisfy as well.
  EXPECT_NE(team_->FindSlotByUnit(2), nullptr);
}

TEST_F(TeamMenu, ATeamIsSavedWholeAndKeepsItsEditsOnFailure) {
  ExpectErrorLog("WWW Connect Error");
  std::vector<std::string> outcomes;
  In<TeamUpdate>().OnSucceeded().Subscribe(lifetime_, [&](const TeamPtr& team) { outcomes.push_back("saved " + team->Name()); });
  In<TeamUpdate>().OnFailed().Subscribe(lifetime_, [&](const TeamPtr& team) { outcomes.push_back("failed " + team->Name()); });
  // Index 11 is the twelfth slot, sent as Slot12 in the form.
  team_->ReplaceUnit(11, Owned(2));
  // The first round is answered with 200 and counts as saved; the second fails, and its form is
  // the one read below.
  for (const int code : {200, 100500}) {
    server_.Refuse("Team/UpdateTeam", code);
    In<TeamUpdate>().Do(team_);
    Settle();
  }
  EXPECT_THAT(outcomes, ElementsAre("saved 一番隊", "failed 一番隊"));
  // Empty slots are sent too, as 0_0_0_0, so the form describes the whole team and not just the
  // edit.
  EXPECT_THAT(LastForm(),
              IsSupersetOf({Pair("TeamId", "1"), Pair("Slot1", "1_5_0_9"), Pair("Slot2", "0_0_0_0"), Pair("Slot12", "2_0_0_0")}));
  EXPECT_THAT(team_->Slots()[11]->Unit(), IsUnit(2));
}

TEST_F(TeamMenu, TheTeamsFallSilentWhenAnotherMenuOpens) {
  int changes = 0;
  // Subscribed while the team menu is still open, so a silent list afterwards is due to the switch
  // and not to a late listener.
  In<ITeams>().TeamList()->OnChange().Subscribe(lifetime_, [&] { ++changes; });
  menus_.Show(App::Menu::Home);
  team_->Reset();
  EXPECT_EQ(changes, 0);
}

TEST_F(TeamMenu, TheGadgetTabWaitsForAQuestThatExists) {
  EXPECT_TRUE(In<CheckTabLock>().Do(QuestType::Main, 1, 10));
  // The quest lookup accepts any ID in chapter 1, so it is the use case itself that must treat -1
  // as no quest. Chapter 2 below is the case of a lookup that returns null.
  EXPECT_FALSE(In<CheckTabLock>().Do(QuestType::Main, 1, -1));
  EXPECT_FALSE(In<CheckTabLock>().Do(QuestType::Main, 2, 10));
  quests_.cleared = QuestType::Main;
  EXPECT_FALSE(In<CheckTabLock>().Do(QuestType::Main, 1, 10));
  // Asking also marks the unlock as seen: the first answer is false and the next one true.
  EXPECT_FALSE(In<CheckViewdTabUnlock>().Do());
  EXPECT_TRUE(In<CheckViewdTabUnlock>().Do());
}

}  // namespace Teams

namespace Reinforcing {

namespace Model = Domain::Menu::UnitReinforceMenu::Model;
using namespace Domain::Menu::UnitReinforceMenu::UseCase;

// Plays the list, the unit page, the sort button and the source of taps at once. Show without an
// argument means the list, Show with a unit means its page.
struct Screen : IUnitSelectRenderable, IUnitReinforceRenderable, ISortButton, IUnisonInfoObservable {
  MOCK_METHOD(void, Show, (), (override));
  MOCK_METHOD(void, Show, (const UnitPtr&), (override));
  MOCK_METHOD(void, UpdateUnit, (const UnitPtr&), (override));
  void Hide() override {}
  void SetUnits(const UnitList&) override {}
  void ResetSort() override {}
  Stream<UnisonPtr> OnUnisonInfo() const override { return unisonTapped; }
  Stream<std::string> OnVideoLinkTap() const override { return videoTapped; }

  Subject<UnisonPtr> unisonTapped;
  Subject<std::string> videoTapped;
};

// Keeps the completion instead of running it, so a test decides when the celebration ends. An
// empty completion means that no celebration was asked for.
struct Tabs : IUnitLevelUpRenderable, ISkillLevelUpRenderable, IClassLevelUpRenderable {
  void UpdateView() override { ++redraws; }
  void SetUnit(const UnitPtr&) override {}
  void LevelUp(Completion<> onFinish) override { finish = std::move(onFinish); }
  void LevelUp(const Model::UnitLevelUp&, bool isLevelUp, Completion<> onFinish) override {
    hasRisen = isLevelUp;
    finish = std::move(onFinish);
  }

  int redraws = 0;
  bool hasRisen = false;
  Completion<> finish;
};

// Fills the three models for unit 1 by hand, since no menu is shown here: the level-up items and
// levels, the skill list, and class 1 with level 2 as its target.
class ReinforceMenu : public PlayerMenus {
 protected:
  ReinforceMenu() {
    Open(InstallUnitReinforceDomain);
    const UnitPtr unit = Owned(1);
    auto& service = Get<IUnitReinforceService>();
    auto& level = In<Model::UnitLevelUp>();
    level.SetUserLevelUpItems(service.RequestGetLevelUpItems());
    level.SetUnitLevels(service.RequestUnitLevels(1));
    level.SetUnit(unit);
    level.SetUnits(service.RequestGetUnits(*unit));
    In<Model::SkillLevelUp>().SetUnit(unit);
    In<Model::SkillLevelUp>().SetSkillList(service.RequestGetUnitSkillLevels(*unit));
    auto& unitClass = In<Model::ClassLevelUp>();
    unitClass.SetUnitClasses(service.RequestGetUnitClasses());
    unitClass.SetUnit(unit);
    unitClass.SetClassId(1);
    unitClass.SetNextLevel(2);
  }

  // Strict on purpose: a call without an expectation fails the test, so tests can show that the
  // screen was left alone.
  Screen& screen_ =
      Presenter<StrictMock<Screen>, IUnitSelectRenderable, IUnitReinforceRenderable, ISortButton, IUnisonInfoObservable>();
  Tabs& tabs_ = Presenter<Tabs, IUnitLevelUpRenderable, ISkillLevelUpRenderable, IClassLevelUpRenderable>();
  std::vector<std::shared_ptr<ModalUnisonUnitListParameters>>& unisons_ = Modals<ModalUnisonUnitListParameters>();
};

TEST_F(ReinforceMenu, ALinkOpensItsUnitOnlyIfItIsOwned) {
  using Domain::AppLinker::Model::UnitReinforceArgument;
  EXPECT_CALL(screen_, Show(IsUnit(2)));
  // The list comes up twice: for unit 3, which the player does not own, and for a switch without a
  // parameter. The shop at the end must not touch the screen.
  EXPECT_CALL(screen_, Show()).Times(2);
  menus_.Show(App::Menu::Reinforce, UnitReinforceArgument{.UnitId = 2});
  menus_.Show(App::Menu::Reinforce, UnitReinforceArgument{.UnitId = 3});
  menus_.Show(App::Menu::Reinforce);
  menus_.Show(App::Menu::Shop);
}

TEST_F(ReinforceMenu, ALevelUpSendsThePickAndReloadsTheUnitAfterItsCelebration) {
  // The result tells of the growth from 2 to 4, and the user update puts the unit at level 4 into
  // the stores.
  AnswerWith("Unit/LevelUp",
             R"("Result":{"Units":[{"UnitId":1,"BeforeLevel":2,"AfterLevel":4}]},"UserUpdate":{"UpdateNames":["Units"],
      "User":{"Units":[{"UnitId":1,"Rarity":3,"Level":4,"ClassLevel":1,"ActiveSkillLevel":1,"PassiveSkillLevel1":1,"PassiveSkillLevel2":1}]}})");
  // The first call picks as many of item 2 as it can and the second takes some back, which leaves
  // the 2 that the form sends. Each redraws the tab once.
  In<UnitLevelUpItemMax>().Do(2);
  In<UnitLevelUpItemRemove>().Do(2);
  EXPECT_EQ(tabs_.redraws, 2);
  In<UnitLevelUp>().Do();
  Settle();
  EXPECT_THAT(LastForm(), IsSupersetOf({Pair("UnitId", "1"), Pair("UnitLevelItems", R"({"Items":[{"ItemId":2,"Amount":2}]})")}));
  ASSERT_TRUE(tabs_.hasRisen);

  // Expected only now, so an update of the strict screen before the celebration ended would
  // already have failed the test.
  EXPECT_CALL(screen_, UpdateUnit(Pointee(Property(&Unit::TotalStatus, Property(&IStatus::Level, 4)))));
  tabs_.finish();
  // A celebration may end after the menu is gone. The second call must then do nothing: the
  // redraws stay at 2 + 1 = 3 and the unit is updated once.
  menu_->Dispose();
  tabs_.finish();
  EXPECT_EQ(tabs_.redraws, 3);
}

// A level-up whose answer names no unit was made all the same: the unit is shown as the stores hold it after the answer.
TEST_F(ReinforceMenu, ALevelUpWhoseAnswerNamesNoUnitReloadsTheUnit) {
  ExpectErrorLog("names no unit");
  AnswerWith("Unit/LevelUp", R"("Result":{"Units":[]},"UserUpdate":{"UpdateNames":["Units"],
      "User":{"Units":[{"UnitId":1,"Rarity":3,"Level":4,"ClassLevel":1,"ActiveSkillLevel":1,"PassiveSkillLevel1":1,"PassiveSkillLevel2":1}]}})");
  In<UnitLevelUpItemAdd>().Do(1);
  In<UnitLevelUp>().Do();
  Settle();
  // The completion has to arrive even without growth, as the reload of the unit hangs on it.
  ASSERT_TRUE(tabs_.finish);
  EXPECT_FALSE(tabs_.hasRisen) << "the answer tells of no growth to celebrate";
  EXPECT_CALL(screen_, UpdateUnit(Pointee(Property(&Unit::TotalStatus, Property(&IStatus::Level, 4)))));
  tabs_.finish();
}

TEST_F(ReinforceMenu, AFailedRequestChangesNothing) {
  ExpectErrorLog("WWW Connect Error");
  server_.Refuse("Unit/LevelUp", 100500);
  server_.Refuse("Unit/ClassLevelUp", 100500);
  In<UnitLevelUpItemAdd>().Do(1);
  In<UnitLevelUp>().Do();
  Settle();
  // As the error's notice does when it closes: a refusal holds the requests behind it until then.
  Get<Domain::Api::Model::IAPIErrorAction>().ClearConnectAll();
  In<ClassLevelUp>().Do();
  Settle();
  EXPECT_TRUE(WasLogged("Failed to level up"));
  EXPECT_TRUE(WasLogged("Failed to class level up"));
  // The tabs were never asked to celebrate, and the pick and the target level below are kept as
  // they were before the requests.
  EXPECT_FALSE(tabs_.finish);
  EXPECT_EQ(In<Model::UnitLevelUp>().UnitLevelUpItems()[0]->UseAmount, 1);
  EXPECT_EQ(In<Model::ClassLevelUp>().NextLevel(), 2);
}

TEST_F(ReinforceMenu, ASkillRisesByOneLevelUntilTheTableEnds) {
  server_.Result("Unit/SkillLevelUp", "null");
  auto& model = In<Model::SkillLevelUp>();
  // Skills are counted from 0 here and from 1 in the form, so 2 is sent as slot 3. The level sent
  // is the next one, 4 + 1 = 5.
  model.SetSelectSkill(2);
  In<SkillLevelUp>().Do();
  Settle();
  EXPECT_THAT(LastForm(), IsSupersetOf({Pair("SkillLevel", "5"), Pair("SkillSlotNum", "3")}));
  EXPECT_CALL(screen_, UpdateUnit(IsUnit(1)));
  tabs_.finish();

  // A unit at its maximum has no next level, so nothing is selected and the number of requests
  // stays at 1.
  model.SetUnit(Get<IUnitService>().RequestGetUnitMaxArousalStatus(1));
  EXPECT_FALSE(model.SelectSkill());
  In<SkillLevelUp>().Do();
  Settle();
  EXPECT_THAT(server_.Requests(), SizeIs(1));

  // A slot the unit lacks has no cost and sends nothing.
  model.SetUnit(Get<IUnitService>().RequestGetUserUnit(1));
  model.SetSelectSkill(7);
  EXPECT_FALSE(model.SelectSkill());
  In<SkillLevelUp>().Do();
  Settle();
  EXPECT_THAT(server_.Requests(), SizeIs(1));
}

// A level whose cost or skills master data cannot build is left out of the lists; the levels around it keep their own.
TEST_F(ReinforceMenu, ASkillLevelThatCannotBeBuiltBlocksOnlyItself) {
  std::string costs;
  std::string actives;
  // The cost of each level asks for item 1 and for the item with the level's own number, so
  // removing one item row spoils one level.
  for (int level = 1; level <= 6; ++level) {
    costs += fmt::format(
        R"({}{{"UnitSkillLevelCostSettingId":1,"SkillLevel":{},"UnitSkillLevelItemId1":1,"UnitSkillLevelItemId2":{}}})",
        level == 1 ? "" : ",", level, level);
    // Level 3 is missing from the active skill as well. Level 1 is always written first, so the
    // commas still come out right.
    if (level != 3) actives += fmt::format(R"({}{{"ActiveSkillId":1,"Level":{},"TargetType":5}})", level == 1 ? "" : ",", level);
  }
  Rows<Data::DataStore::Master::UnitSkillLevelCostSettings>("[" + costs + "]");
  Rows<Data::DataStore::Master::ActiveSkills>("[" + actives + "]");
  // Item 3 is the one left out, so the cost of level 3 cannot be built.
  Rows<Data::DataStore::Master::UnitSkillLevelItems>(
      R"([{"UnitSkillLevelItemId":1},{"UnitSkillLevelItemId":2},{"UnitSkillLevelItemId":4},{"UnitSkillLevelItemId":5},
      {"UnitSkillLevelItemId":6}])");
  auto& model = In<Model::SkillLevelUp>();
  const auto& service = Get<IUnitReinforceService>();
  // The lists are loaded again because the model was filled before the rows were replaced.
  model.SetSkillList(service.RequestGetUnitSkillLevels(*model.Unit()));
  model.SetSkills(Get<IUnitService>().RequestGetUnitSkills(1));
  // Six levels less the third leave five: 1, 2, 4, 5 and 6.
  ASSERT_THAT(model.UnitSkillList(), SizeIs(5));

  // The active skill is at level 2, the second passive at 4.
  EXPECT_FALSE(model.SelectSkill());
  EXPECT_FALSE(model.SkillAt(0, 3));
  model.SetSelectSkill(2);
  EXPECT_EQ(model.SelectSkill()->Level, 5);
  // The lookup goes by level and not by position, which the gap at 3 would shift by one.
  EXPECT_EQ(model.SkillAt(2, 5)->Level, 5);
  server_.Result("Unit/SkillLevelUp", "null");
  In<SkillLevelUp>().Do();
  Settle();
  EXPECT_THAT(LastForm(), IsSupersetOf({Pair("SkillLevel", "5"), Pair("SkillSlotNum", "3")}));
}

TEST_F(ReinforceMenu, AClassLevelUsesUpItsMaterials) {
  // The result is null, so the next level and the materials read at the end do not come from it.
  server_.Result("Unit/ClassLevelUp", "null");
  const auto& model = In<Model::ClassLevelUp>();
  // The materials reach up to level 4 and no further.
  EXPECT_TRUE(model.UnitClasses().HasEnough(1, 4));
  EXPECT_FALSE(model.UnitClasses().HasEnough(1, 5));
  EXPECT_FALSE(model.UnitClasses().HasEnough(1, 7));

  In<ClassLevelUp>().Do();
  Settle();
  EXPECT_THAT(LastForm(), Contains(Pair("ClassLevel", "2")));
  EXPECT_CALL(screen_, UpdateUnit(IsUnit(1)));
  tabs_.finish();
  // The model moves on to the next class level once the celebration has ended, so these figures
  // belong to level 3.
  EXPECT_EQ(model.NextUnitClass()->Coin, 300);
  EXPECT_THAT(model.UnitClasses().GetItemPosessions(1, 3), Optional(ElementsAre(FieldsAre(0, 0), FieldsAre(2, 2), _, _)));
}

TEST_F(ReinforceMenu, OnlyTheSkillAndClassTabsHaveLocks) {
  using enum Model::UnitReinforceTab;
  auto& lock = In<CheckTabLock>();
  // With only the class quests cleared, the class tab is open and the skill tab locked. A chapter
  // of -1 has no quest and so gives no lock, and the detail tab has none even though its quest is
  // not cleared.
  quests_.cleared = QuestType::ClassLevelItem;
  EXPECT_TRUE(lock.Do(SkillLevelUp, QuestType::SkillLevelItem, 1, 1));
  EXPECT_FALSE(lock.Do(SkillLevelUp, QuestType::SkillLevelItem, -1, 1));
  EXPECT_FALSE(lock.Do(ClassLevelUp, QuestType::ClassLevelItem, 1, 1));
  EXPECT_FALSE(lock.Do(UnitDetail, QuestType::Main, 1, 1));

  std::vector<bool> seen;
  // A tab without a lock counts as seen from the start. The class tab turns to seen on its second
  // question, and the skill tab still answers false because each keeps its own mark.
  for (const auto tab : {UnitLevelUp, ClassLevelUp, ClassLevelUp, SkillLevelUp})
    seen.push_back(In<CheckViewdTabUnlock>().Do(tab));
  EXPECT_THAT(seen, ElementsAre(true, false, true, false));
}

TEST_F(ReinforceMenu, TheDetailTabOpensUnisonsAndWebPagesOnly) {
  std::vector<std::string> pages;
  Engine::Browser::Current().OnOpened().Subscribe(lifetime_, [&](const std::string& address) { pages.push_back(address); });
  // Only http and https addresses are passed on to the browser, so this one leaves no trace in the
  // list.
  screen_.videoTapped.OnNext("file:///etc/passwd");
  screen_.videoTapped.OnNext("http://example.com/watch");
  screen_.videoTapped.OnNext("https://example.com/watch");
  EXPECT_THAT(pages, ElementsAre("http://example.com/watch", "https://example.com/watch"));
  screen_.unisonTapped.OnNext(Owned(1)->Unisons().UnisonList[0]);
  EXPECT_THAT(unisons_.at(0)->UnisonUnits.UnitList, SizeIs(3));
}

}  // namespace Reinforcing

namespace Gadgets {

namespace Model = Domain::Menu::GadgetMenu::Model;
using namespace Domain::Menu::GadgetMenu::UseCase;
using namespace Domain::Menu::SubSkillMixedMenu::Model;
using namespace Domain::Menu::SubSkillMixedMenu::UseCase;

struct List : IGadgetSelectRenderable {
  void Show() override { isShown = true; }
  // Notes whether the list was still hidden when it was made ready. The flag starts as false, so a
  // missing call fails the test just as a late one does.
  void Ready() override { isReadiedHidden = !isShown; }
  void Hide() override { isShown = false; }

  bool isShown = false;
  bool isReadiedHidden = false;
};

// Covers the pages of two menus, and each test binds it only under the port its menu needs.
struct Pages : IGadgetStatusRenderable, ISubSkillMixedTopRenderable {
  MOCK_METHOD(void, Show, (int, int), (override));
  MOCK_METHOD(void, Hide, (), (override));
  MOCK_METHOD(void, Show, (GadgetSubSkillRank, bool), (override));
};

TEST_F(PlayerMenus, TheGadgetMenuListsGadgetsAndSetsASubSkillBySlotId) {
  ExpectErrorLog("WWW Connect Error");
  const List& list = Presenter<List, IGadgetSelectRenderable>();
  Pages& pages = Presenter<StrictMock<Pages>, IGadgetStatusRenderable>();
  Open(InstallGadgetMenuDomain);
  EXPECT_CALL(pages, Hide());
  menus_.Show(App::Menu::Gadget);
  EXPECT_TRUE(list.isReadiedHidden);
  EXPECT_TRUE(list.isShown);
  ASSERT_THAT(IdsOf(In<Model::GadgetSelect>().Gadgets()), ElementsAre(5, 9));

  auto& pick = In<Model::GadgetSubSkillReplace>();
  // The first gadget in the list is number 5. The slot is chosen by index 1 but sent by its ID, 2.
  pick.SetSelectGadget(In<Model::GadgetSelect>().Gadgets()[0]);
  pick.SetSelectSlotIndex(1);
  pick.SetAfterSubSkill(Get<Domain::Gadget::UseCase::IGadgetService>().RequestGetGadgetSubSkill(21));
  // Expected once for two requests: the page opens after the success and must stay away after the
  // failure.
  EXPECT_CALL(pages, Show(5, 1));
  for (const int code : {200, 100500}) {
    server_.Refuse("Gadget/EquipGadgetSubSkill", code);
    In<GadgetSubSkillReplace>().Do();
    Settle();
  }
  EXPECT_THAT(LastForm(), IsSupersetOf({Pair("GadgetId", "5"), Pair("GadgetSubSkillId", "21"), Pair("SkillSlotNum", "2")}));

  menus_.Show(App::Menu::Home);
  EXPECT_FALSE(list.isShown);
  EXPECT_TRUE(In<CheckSubSkillTabLock>().Do());
  quests_.cleared = QuestType::SubSkill;
  EXPECT_FALSE(In<CheckSubSkillTabLock>().Do());
  // The first question marks the unlock as seen, so the second is answered with true.
  EXPECT_FALSE(In<CheckViewdSubSkillTabUnlock>().Do());
  EXPECT_TRUE(In<CheckViewdSubSkillTabUnlock>().Do());
}

TEST_F(PlayerMenus, SubSkillsAreMixedByTens) {
  Pages& pages = Presenter<StrictMock<Pages>, ISubSkillMixedTopRenderable>();
  Open(InstallSubSkillMixedDomain);
  EXPECT_CALL(pages, Show(GadgetSubSkillRank::UR, false));
  menus_.Show(App::Menu::SubSkillMixed);

  auto& mix = In<SubSkillMixed>();
  mix.SetUserSubSkills(Get<ISubSkillMixedService>().GetUserSubSkills());
  EXPECT_TRUE(mix.IsEmptyUserSubSkill());
  EXPECT_THAT(mix.GetUserSubSkillsByRarity(GadgetSubSkillRank::Common), SizeIs(1)) << "one that is used up is not offered";

  // What is missing runs to the next ten: 9 needs 1 and 15 needs 5, while a full ten, and 0, give
  // 10. Of these counts only 10 and 50 can be rolled, and 50 is the most that can be picked.
  for (const auto [count, remain] : {std::pair{0, 10}, {9, 1}, {10, 10}, {15, 5}, {50, 10}}) {
    mix.RegisterSelectedSubSkill(SubSkillCounts{{11, count}});
    EXPECT_EQ(mix.IsRollable(), count == 10 || count == 50);
    EXPECT_EQ(mix.IsMaxSelectedSubSkill(), count == 50);
    EXPECT_EQ(ModalSubSkillMixShortageParameters(count).RemainCount, remain);
  }
  // The loop left 50 of sub-skill 11. Registering the two IDs keeps that count, removing one makes
  // it 49, and one 12 fills it up to 50 again. Sub-skill 21 then finds no room and is missing from
  // the form.
  mix.RegisterSelectedSubSkill(std::vector{12, 11});
  mix.RemoveSelectedSubSkill(11);
  mix.AddSelectedSubSkill(12);
  mix.AddSelectedSubSkill(21);

  server_.Result("GadgetSubSkill/GachaRoll",
                 R"({"AddGadgetSubSkills":[{"GadgetSubSkillId":21,"Amount":1},{"GadgetSubSkillId":99}]})");
  GadgetSubSkillList drawn;
  Get<ISubSkillMixedService>().RequestSubSkillMix(lifetime_, GadgetSubSkillRank::Common, mix.SelectedSubSkillMap(),
                                                  [&](const auto& result) { drawn = result; }, {});
  Settle();
  EXPECT_THAT(
      LastForm(),
      IsSupersetOf({Pair("Rarity", "1"),
                    Pair("UseItems", R"({"Items":[{"GadgetSubSkillId":11,"Amount":49},{"GadgetSubSkillId":12,"Amount":1}]})")}));
  // Two sub-skills come back, but 99 is unknown and is dropped from the result.
  EXPECT_THAT(drawn, SizeIs(1));

  // With true the chosen IDs stay in the map at a count of 0; with false the map itself is
  // emptied.
  mix.ClearSelectedSubSkillMap(true);
  EXPECT_THAT(mix.SelectedSubSkillMap(), ElementsAre(Pair(11, 0), Pair(12, 0)));
  mix.ClearSelectedSubSkillMap(false);
  EXPECT_THAT(mix.SelectedSubSkillMap(), IsEmpty());
}

}  // namespace Gadgets

}  // namespace
}  // namespace Vorlan::Testing
