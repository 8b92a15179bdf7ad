#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "App/Modal/IModalSystem.h"
#include "App/Scenario/ScenarioParameter.h"
#include "App/TutorialSystem/TutorialSystem.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Deck/SpawnInput.h"
#include "Domain/InGame/Model/Flow/InGameToast.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Skill/SkillAutoMode.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Domain/Menu/QuestMenu/Model/QuestParameters.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestServices.h"
#include "Domain/Notification/UseCase/PopUpQueues.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserTutorials.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/Canvas.h"
#include "Presentation/InGame/Presenter/BattleFlowPresenters.h"
#include "Presentation/InGame/Presenter/SpecialSkillPresenter.h"
#include "Presentation/InGame/Presenter/TutorialPresenters.h"
#include "Presentation/InGame/Presenter/UnitCommandPresenters.h"
#include "Presentation/InGame/Presenter/UnitDetailPresenter.h"
#include "Presentation/InGame/View/Aim/SpecialSkillAiming.h"
#include "Presentation/InGame/View/Deck/DeckView.h"
#include "Presentation/InGame/View/Map/Map.h"
#include "Presentation/InGame/View/Tutorial/TutorialLocks.h"
#include "Presentation/InGame/View/Tutorial/TutorialTargets.h"
#include "Presentation/Tutorial/Steps/FirstRunSteps.h"
#include "Support/Battle/BattleSceneTest.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/Pictures.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Testing {
namespace {

using namespace Domain::InGame::Model;
namespace View = Presentation::InGame::View;
namespace Presenter = Presentation::InGame::Presenter;

/// A step that points at an object and never starts, so that a lesson of it stays ahead of the battle.
class PointingStep final : public Domain::Tutorial::System::Model::AbstractTutorial {
 public:
  explicit PointingStep(std::string target) { SetTutorialObjects({std::move(target)}); }
  bool IsStartOK() override { return false; }
  bool IsEnded() override { return false; }
};

/// A main quest of the first chapter played while the first-run tutorial runs, so that the battle is a guided one.
class TutorialBattleTest : public BattleSceneTest {
 protected:
  explicit TutorialBattleTest(Sandbox::Start start = Sandbox::Start::Veteran) : BattleSceneTest(start) {}

  void Start(int quest) {
    Get<Domain::Tutorial::Model::IWriteTutorialFlags>().SetRunningTutorial(true);
    ASSERT_TRUE(Play(MainQuest(1, quest)));
  }

  void TearDown() override {
    groups_.clear();
    creator_.reset();
    BattleSceneTest::TearDown();
  }

  /// The introductory battle, played while the first-run tutorial runs.
  void StartIntro() {
    Get<Domain::Tutorial::Model::IWriteTutorialFlags>().SetRunningTutorial(true);
    ASSERT_TRUE(Play(Domain::SceneDTO::ToInGameDTO::AsTutorial()));
  }

  /// Waits until the figure of hero `id` stands on the field; null if it does not come.
  View::AllyUnitBase* AwaitFigure(const std::string& id) {
    View::AllyUnitBase* figure = nullptr;
    (void)robot_.StepUntil(
        [&] {
          Engine::SceneObject* object = Engine::Stage::Current().Find(FigureName(id));
          figure = object ? object->GetComponent<View::AllyUnitBase>() : nullptr;
          return figure != nullptr;
        },
        20);
    return figure;
  }

  /// Starts the introductory battle and waits for hero `id`; its unit and lesson step `type` made over the battle, or nulls.
  std::pair<IAllyUnit*, Domain::Tutorial::System::Model::AbstractTutorial*> IntroLessonOn(const std::string& id,
                                                                                          std::string_view type) {
    StartIntro();
    View::AllyUnitBase* figure = HasFatalFailure() ? nullptr : AwaitFigure(id);
    if (!figure) return {nullptr, nullptr};
    return {&figure->Unit(), Lesson(type)};
  }

  /// Steps until the hero's special skill is ready and the cost has risen by `rise` from now.
  bool AwaitSkillAndCost(const IAllyUnit& hero, float rise) {
    const auto& cost = InBattle<IPlayerCost>().Cost();
    const float before = cost.Value();
    return robot_.StepUntil([&] { return hero.SpecialSkill()->Enabled().Value() && cost.Value() >= before + rise; }, 60);
  }

  static std::string FigureName(const std::string& id) { return View::AllyUnitBase::FigureName(id); }

  /// Has the tutorial run a lesson whose only step points at hero `id`, or an empty one when `id` is empty.
  void RunLessonOn(const std::string& id) {
    using namespace Domain::Tutorial::System::Model;
    std::vector<TutorialPtr> steps;
    if (!id.empty()) steps.push_back(std::make_shared<PointingStep>(FigureName(id) + "/TutorialTargetRect1"));
    Get<Domain::Tutorial::System::UseCase::ITutorialGroup>().StartTutorial(
        std::make_shared<TutorialGroup>(TutorialGroupType::IntroBattleTutorial, nullptr, std::move(steps), App::Scene::InGame),
        false);
  }

  /// The first-run lesson step of the type named, made over this battle as the tutorial makes it; null if there is none.
  Domain::Tutorial::System::Model::AbstractTutorial* Lesson(std::string_view type) { return LessonPtr(type).get(); }

  Domain::Tutorial::System::Model::TutorialPtr LessonPtr(std::string_view type) {
    if (!creator_) {
      creator_.emplace(Get<App::SceneManager::ISceneSystem>(), Get<Domain::SceneDTO::IInGameLoader>(),
                       Get<Domain::User::Model::UserTutorials>(), Get<Domain::User::Model::AutoQuestBattle>(),
                       Get<App::Scenario::IAdventureManager>(),
                       Get<Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer>(), Engine::Preferences::Current(),
                       Engine::Stage::Current(), FrameLoop::Current());
      groups_ = creator_->Create();
    }
    for (const auto& group : groups_) {
      for (const auto& step : group->Tutorials()) {
        Domain::Tutorial::System::Model::AbstractTutorial& each = *step;
        if (Engine::ShortTypeName(typeid(each)) == type) return step;
      }
    }
    return nullptr;
  }

  /// Has the tutorial run a lesson of the steps named, as it would once the steps before them have ended.
  void RunLesson(Domain::Tutorial::System::Model::TutorialGroupType type, std::initializer_list<std::string_view> names) {
    using namespace Domain::Tutorial::System::Model;
    std::vector<TutorialPtr> steps;
    for (std::string_view name : names) steps.push_back(LessonPtr(name));
    Get<Domain::Tutorial::System::UseCase::ITutorialGroup>().StartTutorial(
        std::make_shared<TutorialGroup>(type, nullptr, std::move(steps), App::Scene::Home), false);
  }

  /// The first group of the first-run tutorial that a fresh start of the game would begin with, on what the server has recorded.
  Domain::Tutorial::System::Model::TutorialGroupType ResumedLesson() {
    groups_.clear();
    creator_.reset();
    const Domain::Tutorial::System::Model::TutorialProgress progress(
        Presentation::Tutorial::Steps::TutorialGroupsCreator(
            Get<App::SceneManager::ISceneSystem>(), Get<Domain::SceneDTO::IInGameLoader>(),
            Get<Domain::User::Model::UserTutorials>(), Get<Domain::User::Model::AutoQuestBattle>(),
            Get<App::Scenario::IAdventureManager>(), Get<Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer>(),
            Engine::Preferences::Current(), Engine::Stage::Current(), FrameLoop::Current())
            .Create());
    const auto group = progress.CurrentTutorialGroup();
    return group ? group->TutorialGroupType() : Domain::Tutorial::System::Model::TutorialGroupType::None;
  }

  IAllyUnit* Place(const std::string& unitId, const std::string& pointName) {
    const IDeckUnit* unit = nullptr;
    for (const auto& each : InBattle<IDeck>().DeckUnits()) {
      if (each->UnitId().Value() == unitId) unit = each.get();
    }
    if (!unit || !robot_.StepUntil([unit] { return InBattle<IPlayerCost>().Enough(unit->Cost()); }, 40)) return nullptr;
    InBattle<Domain::InGame::UseCase::ISpawnAllyUnitFromDeck>().Do(*unit, Point(pointName).GetModel()->Id());
    const auto& allies = InBattle<ISpawnedUnitList>().GetAllyList().Items();
    return allies.empty() ? nullptr : allies.back();
  }

  static View::IAllyPosition& Point(const std::string& name) {
    for (View::IAllyPosition* point : InBattle<View::Map>().GetAllyPositions()) {
      if (point->Object().Name() == name) return *point;
    }
    throw std::runtime_error("no such point: " + name);
  }

  static Vector2 OnScreen(const Engine::SceneObject& object, Vector2 offset = {}) {
    return Engine::Camera::Main()->WorldToScreenPoint(object.Position().XY() + offset);
  }

  template <class T>
  static bool IsBoundInBattle() {
    return App::Context::Context::ContainerOf(*Engine::Stage::Current().ActiveScene().Roots().front())->TryResolve<T>() !=
           nullptr;
  }

  static bool IsMenuOpen() {
    const Engine::SceneObject* panel = Engine::Stage::Current().Find("UnitMenu");
    return panel && panel->ActiveInHierarchy();
  }

  static int CountNamed(std::string_view name) {
    int count = 0;
    for (const auto& scene : Engine::Stage::Current().Scenes()) {
      for (Engine::SceneObject* root : scene->Roots()) {
        root->ForEach([&](Engine::SceneObject& object) { count += object.Name() == name; }, Engine::Inactive::Include);
      }
    }
    return count;
  }

 private:
  std::optional<Presentation::Tutorial::Steps::TutorialGroupsCreator> creator_;
  std::vector<Domain::Tutorial::System::Model::TutorialGroupPtr> groups_;
};

TEST_F(TutorialBattleTest, TheFirstGuidedQuestMarksItsPointItsHeroesAndTheActiveSkillButtonOnce) {
  Start(1);
  Engine::SceneObject& point = Point("MeleePosition_C").Object();
  const Engine::SceneObject* pointRect = point.Find("TutorialTargetRect_MeleePosition_C");
  ASSERT_NE(pointRect, nullptr);
  EXPECT_NE(pointRect->Find("RaycastTarget"), nullptr);
  for (View::IAllyPosition* each : InBattle<View::Map>().GetAllyPositions()) {
    EXPECT_NE(each->Object().GetComponent<View::TutorialTargetObject>(), nullptr) << each->Object().Name();
  }

  IAllyUnit* hero = Place("1015001201", "MeleePosition_C");
  ASSERT_NE(hero, nullptr);
  robot_.Step();
  const auto* view = Engine::Stage::Current().FindComponent<View::AllyUnitBase>();
  ASSERT_NE(view, nullptr);
  const Engine::SceneObject* heroRect = view->Object().Find("TutorialTargetRect");
  ASSERT_NE(heroRect, nullptr);

  // Field clicks open nothing in a guided battle, but a tap on the hero's rectangle toggles its menu.
  robot_.TapAt(OnScreen(*heroRect));
  robot_.Step();
  EXPECT_TRUE(IsMenuOpen());
  // A diamond of its own size around the button, which keeps its own size and stands upright inside it.
  const Engine::SceneObject* buttonRect = Engine::Stage::Current().Find("UnitMenu/TutorialTargetRect_ActiveSkillButton");
  ASSERT_NE(buttonRect, nullptr);
  const Engine::SceneObject* button = buttonRect->Find("ActiveSkillButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(buttonRect->Size(), (Vector2{110, 110}));
  EXPECT_EQ(buttonRect->LocalRotation(), 45);
  EXPECT_EQ(button->Size(), (Vector2{120, 96}));
  EXPECT_EQ(button->Rotation(), 0);
  robot_.TapAt(OnScreen(*heroRect));
  robot_.Step();
  EXPECT_FALSE(IsMenuOpen());
  InBattle<Presenter::UnitMenuPresenter>().ToggleMenu(hero);
  robot_.Step();
  EXPECT_EQ(CountNamed("TutorialTargetRect_ActiveSkillButton"), 1);
  EXPECT_EQ(CountNamed("TutorialTargetRect_SpecialSkillButton"), 0);
}

TEST_F(TutorialBattleTest, TheSecondGuidedQuestLocksEveryDeckIconButItsHeroAndTheButtonsItDoesNotTeach) {
  Start(2);
  const auto& icons = InBattle<View::DeckView>().DeckUnits();
  ASSERT_FALSE(icons.empty());
  robot_.Step();
  for (const View::DraggableAllyIcon* icon : icons) {
    const bool isFree = icon->DeckUnit()->UnitId().Value() == "1036002701";
    EXPECT_EQ(icon->Object().Find("LockImage") == nullptr, isFree) << icon->Object().Name();
  }
  EXPECT_NE(Point("ShooterPos").Object().Find("TutorialTargetRect_ShooterPos"), nullptr);

  std::vector<std::string> toasts;
  Lifetime watching;
  InBattle<IInGameToast>().Show().Subscribe(watching, [&toasts](const std::string& text) { toasts.push_back(text); });
  const bool wasAuto = InBattle<SkillAutoMode>().Enabled().Value();
  robot_.Tap("AutoButton");
  EXPECT_THAT(toasts, testing::ElementsAre(std::string(View::TutorialUI::LockedMessage)));
  EXPECT_EQ(InBattle<SkillAutoMode>().Enabled().Value(), wasAuto);
  EXPECT_TRUE(Engine::Stage::Current().Find("Buttons")->ActiveInHierarchy());
}

// The player may leave the result by any of its buttons while the lesson that points at its way home waits to start, or as it
// starts under the loading screen: the step then has nothing to point at, and it ends so that the lessons go on.
TEST_F(TutorialBattleTest, TheResultsLessonEndsWhenThePlayerLeavesTheResultAnotherWay) {
  Start(3);
  struct Case {
    std::string_view step;
    int quest;
    bool startsFirst;
  };
  for (const Case& each : {Case{"ThirdBattleTutorial16", 3, false}, Case{"FourthBattleTutorial09", 4, true}}) {
    SCOPED_TRACE(each.step);
    auto* step = Lesson(each.step);
    ASSERT_NE(step, nullptr);
    auto& quest = NewRoot(fmt::format("Stage_Complete_Animation_Main_1_{}", each.quest));
    auto& result = NewRoot("Stage_Complete_Animation");
    Engine::SceneObject* home = each.startsFirst ? &NewRoot("ToHomeButton") : nullptr;
    EXPECT_EQ(robot_.StepUntil([&] { return step->IsStartOK(); }, 2), each.startsFirst);
    if (each.startsFirst) {
      step->Start();
      EXPECT_FALSE(step->IsEnded());
    }
    for (Engine::SceneObject* object : {&quest, &result, home}) {
      if (object) object->Destroy();
    }
    robot_.Step();
    if (!each.startsFirst) {
      EXPECT_TRUE(robot_.StepUntil([&] { return step->IsStartOK(); }, 2));
      EXPECT_FALSE(step->TutorialObjects());
      step->Start();
    }
    EXPECT_TRUE(step->IsEnded());
  }
}

// The last two results' lessons point at the way home as soon as the rewards are shown, with no wait of their own; where the
// clear gives a new hero, whose close-up opens over the buttons a frame later, only once that has been closed.
TEST_F(TutorialBattleTest, TheLastResultsLessonsPointHomeOnceNoNewHerosCloseUpIsDue) {
  Start(3);
  auto& newUnits = Get<Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer>();
  newUnits.SetIsActive(true);
  for (const auto& [name, givesHero] : {std::pair{"ThirdBattleTutorial16", false}, std::pair{"FourthBattleTutorial09", true}}) {
    SCOPED_TRACE(name);
    auto* step = Lesson(name);
    ASSERT_NE(step, nullptr);
    if (givesHero) Get<Domain::Notification::UseCase::IUnitNewGetNotificationTutorial>().AddNewUnitId(1015001201);
    std::vector<Engine::SceneObject*> result{
        &NewRoot(givesHero ? "Stage_Complete_Animation_Main_1_4" : "Stage_Complete_Animation_Main_1_3"),
        &NewRoot("Stage_Complete_Animation"), &NewRoot("ToHomeButton")};
    if (givesHero) {
      EXPECT_FALSE(robot_.StepUntil([&] { return step->IsStartOK(); }, 3));
      robot_.Tap("CloseUpCloseButton");
    }
    EXPECT_TRUE(robot_.StepUntil([&] { return step->IsStartOK(); }, 0.1F));
    EXPECT_EQ(newUnits.Count(), 0);
    for (Engine::SceneObject* object : result) object->Destroy();
    robot_.Step();
  }
}

// Every guided battle's steps before its result give way to a win, showing nothing, whatever they show or wait for; the
// result's own steps still wait for what the result shows.
TEST_F(TutorialBattleTest, AGuidedBattlesStepsGiveWayToAWinButItsResultsStepsDoNot) {
  Start(1);
  const std::string_view inBattle[] = {"FirstBattleTutorial12", "FirstBattleTutorial14", "SecondBattleTutorial14",
                                       "ThirdBattleTutorial14", "FourthBattleTutorial08"};
  Domain::Tutorial::System::Model::AbstractTutorial* onResult = Lesson("FirstBattleTutorial16");
  ASSERT_NE(onResult, nullptr);
  for (std::string_view type : inBattle) {
    ASSERT_NE(Lesson(type), nullptr) << type;
    EXPECT_FALSE(Lesson(type)->IsStartOK()) << type;
  }

  Engine::SceneObject::Create("Victory", NewRoot("Results"));
  robot_.Step();
  for (std::string_view type : inBattle) {
    SCOPED_TRACE(type);
    Domain::Tutorial::System::Model::AbstractTutorial& step = *Lesson(type);
    ASSERT_TRUE(step.IsStartOK());
    EXPECT_FALSE(step.TutorialObjects());
    EXPECT_FALSE(step.TutorialMessage());
    EXPECT_FALSE(step.TutorialPictureMessage());
    step.Start();
    EXPECT_TRUE(step.IsEnded());
  }
  EXPECT_FALSE(onResult->IsStartOK());
}

// A lock takes the taps meant for its icon: a locked hero chosen by a tap could be placed on the lesson's point or stay chosen
// while the lesson points there for its own hero, and the held input would then leave the player nothing to do.
TEST_F(TutorialBattleTest, AGuidedQuestsLockedDeckIconsTakeNoTap) {
  Start(3);
  const auto& icons = InBattle<View::DeckView>().DeckUnits();
  ASSERT_TRUE(robot_.StepUntil(
      [&] { return std::ranges::all_of(icons, [](const View::DraggableAllyIcon* icon) { return icon->CanSpawn(); }); }, 60));
  const auto& choosing = InBattle<IAllyTapSpawnObservable>().IsSelectMode();
  const View::DraggableAllyIcon* free = nullptr;
  for (const View::DraggableAllyIcon* icon : icons) {
    if (icon->DeckUnit()->UnitId().Value() == "1019001601") {
      free = icon;
      continue;
    }
    robot_.TapAt(Engine::ScreenRect(icon->Object()).Center());
    robot_.StepSeconds(0.2F);
    EXPECT_FALSE(choosing.Value()) << icon->Object().Name();
  }
  ASSERT_NE(free, nullptr);
  robot_.TapAt(Engine::ScreenRect(free->Object()).Center());
  robot_.StepSeconds(0.2F);
  EXPECT_TRUE(choosing.Value());
}

TEST_F(TutorialBattleTest, UntilTheFirstStepAGuidedRelocationKeepsItsChoiceThroughTapsBesideThePoints) {
  Start(1);
  IAllyUnit* hero = Place("1015001201", "MeleePosition_C");
  ASSERT_NE(hero, nullptr);
  auto& relocation = InBattle<Presenter::IAllyRelocateSelectPresenter>();
  ASSERT_NE(dynamic_cast<Presenter::TutorialAllyRelocateSelectPresenter*>(&relocation), nullptr);
  relocation.StartRelocateSelect(*hero);
  robot_.StepSeconds(0.2F);
  robot_.TapAt(OnScreen(Point("MeleePosition_C").Object(), {0, -3}));
  EXPECT_TRUE(relocation.IsSelectMode().Value());

  // A hero that leaves takes the choice with it.
  InBattle<Domain::InGame::UseCase::WithdrawalAlly>().Do(*hero);
  robot_.Step();
  EXPECT_FALSE(relocation.IsSelectMode().Value());
}

TEST_F(TutorialBattleTest, TheIntroductoryBattleHidesTheTopButtonsAndMarksEachHeroTwiceAndItsSpecialSkillButton) {
  ASSERT_NO_FATAL_FAILURE(StartIntro());
  EXPECT_EQ(Engine::Stage::Current().Find("Buttons"), nullptr);
  ASSERT_TRUE(robot_.StepUntil([] { return Engine::Stage::Current().FindComponent<View::AllyUnitBase>() != nullptr; }, 600));
  const auto& view = *Engine::Stage::Current().FindComponent<View::AllyUnitBase>();
  ASSERT_NE(view.Object().Find("TutorialTargetRect1"), nullptr);
  ASSERT_NE(view.Object().Find("TutorialTargetRect2"), nullptr);
  robot_.TapAt(OnScreen(*view.Object().Find("TutorialTargetRect1")));
  robot_.Step();
  EXPECT_TRUE(IsMenuOpen());
  EXPECT_NE(Engine::Stage::Current().Find("UnitMenu/TutorialTargetRect_SpecialSkillButton/SpecialSkillButton"), nullptr);
}

// Before and between its steps a lesson holds the input, so that no hero's menu opens and no special skill is used out of turn,
// which could end the battle before its lessons; the battle takes taps again once the input is free.
TEST_F(TutorialBattleTest, WhileALessonHoldsTheInputTheIntroductoryBattlesHeroesTakeNoTap) {
  ASSERT_NO_FATAL_FAILURE(StartIntro());
  View::AllyUnitBase* figure = AwaitFigure("1001000101");
  ASSERT_NE(figure, nullptr);
  const Engine::SceneObject& rect = *figure->Object().Find("TutorialTargetRect1");
  auto& input = Get<Domain::Tutorial::System::UseCase::ITutorialInputEnableManager>();

  input.EnableInput(false);
  robot_.TapAt(OnScreen(rect));
  robot_.Step();
  EXPECT_FALSE(IsMenuOpen());

  input.EnableInput(true);
  robot_.TapAt(OnScreen(rect));
  robot_.Step();
  EXPECT_TRUE(IsMenuOpen());
}

// While the lesson waits for the cost, the battle runs and the player may use any hero's special skill before its turn. The
// lesson stops the battle from a step's start, so it may not point at a skill that is cooling down, nor go on with the menu of
// a hero other than the one that it names.
TEST_F(TutorialBattleTest, TheIntroductorySkillLessonsWaitOutASkillUsedBeforeItsTurnAndGoOnOnlyWithTheirHerosMenu) {
  ASSERT_NO_FATAL_FAILURE(StartIntro());
  for (const char* id : {"1001000101", "1015001201", "1048003201"}) ASSERT_NE(AwaitFigure(id), nullptr) << id;

  // Each lesson's hero uses its skill before its turn: the lesson starts only once the skill is ready again.
  const struct {
    std::string id;
    std::string_view type;
  } lessons[] = {{"1001000101", "IntroBattleTutorial05"}, {"1015001201", "IntroBattleTutorial08"}};
  for (const auto& lesson : lessons) {
    SCOPED_TRACE(lesson.type);
    IAllyUnit& named = AwaitFigure(lesson.id)->Unit();
    Domain::Tutorial::System::Model::AbstractTutorial* step = Lesson(lesson.type);
    ASSERT_NE(step, nullptr);
    Domain::Tutorial::System::Model::AbstractTutorial& tapHero = *step;
    ASSERT_TRUE(robot_.StepUntil([&] { return named.SpecialSkill()->Enabled().Value(); }, 60));
    const Position at = named.BodyArea().Position();
    InBattle<Presenter::ISpecialSkillPresenter>().EffectStart({&named, {at.X(), at.Y()}});
    ASSERT_TRUE(robot_.StepUntil([&] { return named.SpecialSkill()->CoolTime().Value().IsInCoolTime(); }, 10));
    ASSERT_TRUE(robot_.StepUntil([&] { return tapHero.IsStartOK(); }, 120));
    EXPECT_TRUE(named.SpecialSkill()->Enabled().Value());
  }

  IAllyUnit& named = AwaitFigure("1015001201")->Unit();
  IAllyUnit& other = AwaitFigure("1048003201")->Unit();
  Domain::Tutorial::System::Model::AbstractTutorial& tapHero = *Lesson("IntroBattleTutorial08");
  auto& menus = InBattle<Presenter::UnitMenuPresenter>();
  menus.ToggleMenu(&other);
  robot_.Step();
  ASSERT_TRUE(IsMenuOpen());
  EXPECT_FALSE(tapHero.IsEnded());
  menus.ToggleMenu(&named);
  robot_.Step();
  EXPECT_TRUE(tapHero.IsEnded());
}

// Before the first skill lesson, a hero's menu may already have asked whether to withdraw it: the lesson waits until that has
// gone, as it would otherwise point at a hero behind it in a battle that it stops.
TEST_F(TutorialBattleTest, TheIntroductorySkillLessonWaitsUntilNothingStandsOverTheField) {
  const auto [hero, step] = IntroLessonOn("1001000101", "IntroBattleTutorial05");
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(step, nullptr);
  Domain::Tutorial::System::Model::AbstractTutorial& tapHero = *step;

  InBattle<Presenter::UnitMenuPresenter>().ToggleMenu(hero);
  robot_.Tap("WithdrawalAllyButton");
  robot_.Wait("ModalConfirm");
  EXPECT_FALSE(tapHero.IsStartOK());
  robot_.Tap("キャンセル");
  robot_.WaitGone("ModalConfirm");
  EXPECT_TRUE(tapHero.IsStartOK());
}

// A tap that reaches the first hero's special skill button as the pictures before its lesson close begins an aim. The skill
// reads as ready until the use lands, but it would land in the stopped battle and leave the next step pointing at a button that
// cools down for ever: the lesson waits for the aim and the use to end and the skill to be ready again.
TEST_F(TutorialBattleTest, TheFirstIntroductorySkillLessonWaitsOutAnAimBegunBeforeItsTurn) {
  const auto [hero, step] = IntroLessonOn("1001000101", "IntroBattleTutorial05");
  ASSERT_TRUE(hero && step);
  IAllyUnit& named = *hero;
  Domain::Tutorial::System::Model::AbstractTutorial& tapHero = *step;
  ASSERT_TRUE(robot_.StepUntil([&] { return named.SpecialSkill()->Enabled().Value() && tapHero.IsStartOK(); }, 60));

  InBattle<Presenter::UnitMenuPresenter>().ToggleMenu(&named);
  robot_.Tap("UnitMenu/TutorialTargetRect_SpecialSkillButton/SpecialSkillButton");
  robot_.Wait("SpecialSkillRangeSelector/SelectSpecialRangeCircle");
  EXPECT_TRUE(named.SpecialSkill()->Enabled().Value());
  EXPECT_FALSE(tapHero.IsStartOK());

  robot_.StepSeconds(0.6F);  // A tapped aim takes no tap on the field at once.
  // Nor while the fired skill's cut-in and close-up play, until it lands.
  robot_.Tap(FigureName("1001000101") + "/center");
  bool isStartedEarly = false;
  ASSERT_TRUE(robot_.StepUntil(
      [&] {
        isStartedEarly = isStartedEarly || tapHero.IsStartOK();
        return named.SpecialSkill()->CoolTime().Value().IsInCoolTime();
      },
      20));
  EXPECT_FALSE(isStartedEarly);
  EXPECT_FALSE(tapHero.IsStartOK());
  ASSERT_TRUE(robot_.StepUntil([&] { return tapHero.IsStartOK(); }, 120));
  EXPECT_TRUE(named.SpecialSkill()->Enabled().Value());
}

// As the lesson on a hero begins, what it shows next is made and kept: however long the player reads first, the frames that open
// the hero's menu and begin the aim of its special skill wait for none of their circles.
TEST_F(TutorialBattleTest, TheCirclesThatALessonOnAHeroShowsNextAreMadeAsItBegins) {
  host_.Show();
  const auto [hero, step] = IntroLessonOn("1001000101", "IntroBattleTutorial05");
  ASSERT_TRUE(hero && step);
  IAllyUnit& named = *hero;
  Domain::Tutorial::System::Model::AbstractTutorial& tapHero = *step;
  RunLesson(Domain::Tutorial::System::Model::TutorialGroupType::IntroBattleTutorial, {"IntroBattleTutorial05"});
  ASSERT_TRUE(robot_.StepUntil([&] { return tapHero.IsStartOK(); }, 60));
  for (int frame = 0; frame < 3; ++frame) {
    robot_.Step();
    host_.Show();
    Engine::RasterJobs::WaitUntilIdle();
  }
  // Longer than the idle rule gives pixels that no frame has taken.
  for (std::uint64_t frame = 0; frame <= Testing::Pictures::KeptUndrawnFrames + 10; ++frame) host_.Show();

  InBattle<Presenter::UnitMenuPresenter>().ToggleMenu(&named);
  robot_.Step();
  ASSERT_TRUE(IsMenuOpen());
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The menu's first frame waited for the hero's circles.";
  Engine::RasterJobs::WaitUntilIdle();

  auto& aim = InBattle<View::ISpecialSkillRangeSelector>();
  aim.SetUnitData(named);
  aim.StartAim(View::SpecialSkillRangeSelectRequestForm::CreateDragStart(
      OnScreen(*AwaitFigure("1001000101")->Object().Find("TutorialTargetRect1"))));
  robot_.Step();
  ASSERT_TRUE(aim.IsAiming());
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The aim's first frame waited for its circles.";
}

// The skill may go between the lesson that opens the hero's menu and the one that points at its button, as by a tap that
// reaches the button as the menu opens: the button's lesson then waits for the skill to be ready again, rather than pointing at
// a button that cools down in a battle that it stops.
TEST_F(TutorialBattleTest, TheSpecialSkillButtonLessonWaitsOutASkillUsedAsItsHerosMenuOpens) {
  const auto [hero, step] = IntroLessonOn("1001000101", "IntroBattleTutorial05");
  ASSERT_TRUE(hero && step);
  IAllyUnit& named = *hero;
  Domain::Tutorial::System::Model::AbstractTutorial& tapHero = *step;
  Domain::Tutorial::System::Model::AbstractTutorial* tapButton = Lesson("IntroBattleTutorial06");
  ASSERT_NE(tapButton, nullptr);
  ASSERT_TRUE(robot_.StepUntil([&] { return tapHero.IsStartOK(); }, 60));

  InBattle<Presenter::UnitMenuPresenter>().ToggleMenu(&named);
  const Position at = named.BodyArea().Position();
  InBattle<Presenter::ISpecialSkillPresenter>().EffectStart({&named, {at.X(), at.Y()}});
  ASSERT_TRUE(robot_.StepUntil([&] { return tapHero.IsEnded(); }, 5));
  bool isStartedEarly = false;
  ASSERT_TRUE(robot_.StepUntil(
      [&] {
        isStartedEarly = isStartedEarly || tapButton->IsStartOK();
        return named.SpecialSkill()->CoolTime().Value().IsInCoolTime();
      },
      20));
  EXPECT_FALSE(isStartedEarly);
  EXPECT_FALSE(tapButton->IsStartOK());
  ASSERT_TRUE(robot_.StepUntil([&] { return tapButton->IsStartOK() || !IsMenuOpen(); }, 120));
  EXPECT_TRUE(named.SpecialSkill()->Enabled().Value());
}

// A question opened while the input was free stays over the field when the next step holds the input. It was there before the
// hold, so it still answers, the step that waits for it to go can start, and the battle's own controls stay held.
TEST_F(TutorialBattleTest, WhatStandsOverTheFieldWhenALessonHoldsTheInputStillClosesAndTheLessonGoesOn) {
  const auto [hero, step] = IntroLessonOn("1001000101", "IntroBattleTutorial05");
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(step, nullptr);
  Domain::Tutorial::System::Model::AbstractTutorial& tapHero = *step;
  auto& input = Get<Domain::Tutorial::System::UseCase::ITutorialInputEnableManager>();
  input.EnableInput(true);
  InBattle<Presenter::UnitMenuPresenter>().ToggleMenu(hero);
  robot_.Tap("WithdrawalAllyButton");
  robot_.Wait("ModalConfirm");

  input.EnableInput(false);
  robot_.Tap("キャンセル");
  robot_.WaitGone("ModalConfirm");
  EXPECT_TRUE(robot_.StepUntil([&] { return tapHero.IsStartOK(); }, 5));
  // The menu under it is the battle's, and stays held.
  robot_.Tap("WithdrawalAllyButton");
  robot_.StepSeconds(0.5F);
  EXPECT_EQ(App::TutorialSystem::FindShown(Engine::Stage::Current(), "ModalConfirm"), nullptr);
}

// Likewise the quest's missions, which a guided quest's lessons may have carried from the home screen into the battle: the
// battle stands still under them, so the pictures that wait for the hero's cost come only once they have closed. A modal that
// opens while the lesson holds the input is the lesson's own, and stays held.
TEST_F(TutorialBattleTest, TheMissionsOpenWhenAGuidedQuestsLessonHoldsTheInputStillCloseAndTheLessonGoesOn) {
  Start(3);
  Domain::Tutorial::System::Model::AbstractTutorial* step = Lesson("ThirdBattleTutorial12");
  ASSERT_NE(step, nullptr);
  Domain::Tutorial::System::Model::AbstractTutorial& pictures = *step;
  auto& input = Get<Domain::Tutorial::System::UseCase::ITutorialInputEnableManager>();

  input.EnableInput(false);
  Get<App::Modal::IModalSystem>().Open(std::make_shared<Domain::Menu::QuestMenu::Model::QuestMissionParameters>(
      Get<Domain::Quest::UseCase::IQuestService>().GetQuest(Domain::Master::Model::QuestType::Main, 1, 3)->QuestMissions));
  robot_.Wait("ModalQuestMission");
  robot_.StepSeconds(1);
  robot_.Tap("ModalQuestMission/Window/CloseButton");
  robot_.StepSeconds(1);
  EXPECT_NE(Engine::Stage::Current().Find("ModalQuestMission"), nullptr);

  input.EnableInput(true);
  input.EnableInput(false);
  robot_.StepSeconds(1);
  EXPECT_FALSE(pictures.IsStartOK());
  robot_.Tap("ModalQuestMission/Window/CloseButton");
  robot_.WaitGone("ModalQuestMission");
  EXPECT_TRUE(robot_.StepUntil([&] { return pictures.IsStartOK(); }, 40));
}

// A hero that the player moves during that wait cannot open its menu until it stands at its new point, which it never does in
// a battle that the lesson stops: the lesson waits for it.
TEST_F(TutorialBattleTest, TheIntroductorySkillLessonWaitsForAHeroMovedBeforeItsTurnToStandAtItsPoint) {
  const auto [hero, step] = IntroLessonOn("1015001201", "IntroBattleTutorial08");
  ASSERT_TRUE(hero && step);
  IAllyUnit& named = *hero;
  Domain::Tutorial::System::Model::AbstractTutorial& tapHero = *step;

  // The cost has risen far enough for the step, and the hero's skill is ready, when the hero is moved.
  EXPECT_FALSE(tapHero.IsStartOK());
  ASSERT_TRUE(AwaitSkillAndCost(named, 40));
  const auto candidates = InBattle<Domain::InGame::UseCase::FindAllyRelocationPoints>().Do(named);
  const auto& places = InBattle<IAllyPlaces>();
  bool isMoved = false;
  for (const auto& place : candidates.MatchAttackActionType) {
    if (isMoved || !place->CanSelect() || places.IsPlaced(place->Place()) || places.IsReserved(place->Place())) continue;
    isMoved = InBattle<Domain::InGame::UseCase::RequestRelocateAllyUnit>().Do(named, candidates, place->Place().Id()).IsSuccess();
  }
  ASSERT_TRUE(isMoved);
  const auto& relocator = named.Placement().Relocator();
  const auto isAtItsPoint = [&] {
    return !relocator.InRelocating().Value() && !relocator.PreparingTime().Value().IsInCoolTime();
  };
  EXPECT_FALSE(isAtItsPoint());

  ASSERT_TRUE(robot_.StepUntil([&] { return tapHero.IsStartOK(); }, 120));
  EXPECT_TRUE(isAtItsPoint());
  candidates.Dispose();
}

// A tap that reaches the pause button as a lesson's pictures close must not leave the next step pointing at a deck icon that
// the pause view covers: the step waits until the battle goes on.
TEST_F(TutorialBattleTest, TheFirstGuidedQuestsDeckIconStepWaitsForTheEndOfAPause) {
  Start(1);
  Domain::Tutorial::System::Model::AbstractTutorial* tapIcon = Lesson("FirstBattleTutorial10");
  ASSERT_NE(tapIcon, nullptr);

  ASSERT_TRUE(robot_.StepUntil([] { return !Engine::Stage::Current().Find("AllyIcon1015001201/GrayFilter"); }, 40));
  robot_.Tap("PauseButton/Button");
  robot_.Wait("ResumeButton");
  EXPECT_FALSE(tapIcon->IsStartOK());
  robot_.Tap("ResumeButton");
  EXPECT_TRUE(robot_.StepUntil([&] { return tapIcon->IsStartOK(); }, 5));
}

// Nor may it start while the icon is not on show: it would point at nothing, and nothing else would let the player on.
TEST_F(TutorialBattleTest, TheFirstGuidedQuestsDeckIconStepWaitsForItsIconToShow) {
  Start(1);
  Domain::Tutorial::System::Model::AbstractTutorial* tapIcon = Lesson("FirstBattleTutorial10");
  ASSERT_NE(tapIcon, nullptr);
  ASSERT_TRUE(robot_.StepUntil([] { return !Engine::Stage::Current().Find("AllyIcon1015001201/GrayFilter"); }, 40));
  Engine::SceneObject& icon = *Engine::Stage::Current().Find("AllyIcon1015001201");
  icon.SetActive(false);
  robot_.Step();
  EXPECT_FALSE(tapIcon->IsStartOK());
  icon.SetActive(true);
  robot_.Step();
  EXPECT_TRUE(tapIcon->IsStartOK());
}

// The lesson that points at the hero's point holds the input, so the icon could not be tapped again: a tap on a point that does
// not take the hero leaves it chosen, and the tap on the lesson's point places it.
TEST_F(TutorialBattleTest, TheFirstGuidedQuestsHeroStaysChosenThroughATapOnAPointThatDoesNotTakeIt) {
  Start(1);
  ASSERT_TRUE(robot_.StepUntil([] { return !Engine::Stage::Current().Find("AllyIcon1015001201/GrayFilter"); }, 40));
  robot_.Tap("AllyIcon1015001201");
  robot_.StepSeconds(0.5F);
  robot_.TapAt(OnScreen(Point("ShooterPos").Object()));
  robot_.StepSeconds(0.5F);
  robot_.TapAt(OnScreen(Point("MeleePosition_C").Object()));
  EXPECT_NE(AwaitFigure("1015001201"), nullptr);
}

// A hero withdrawn during that wait keeps its figure, and its rectangle, while it plays its way out, but its menu no longer
// opens: the lesson may not start on it.
TEST_F(TutorialBattleTest, TheIntroductorySkillLessonDoesNotStartOnAWithdrawnHero) {
  const auto [hero, step] = IntroLessonOn("1015001201", "IntroBattleTutorial08");
  ASSERT_TRUE(hero && step);
  const std::string figureName = FigureName("1015001201");
  IAllyUnit& named = *hero;
  Domain::Tutorial::System::Model::AbstractTutorial& tapHero = *step;

  EXPECT_FALSE(tapHero.IsStartOK());
  ASSERT_TRUE(AwaitSkillAndCost(named, 20));
  InBattle<Domain::InGame::UseCase::WithdrawalAlly>().Do(named);
  int startsOnTheWayOut = 0;
  for (int frame = 0; frame < 600 && Engine::Stage::Current().Find(figureName + "/TutorialTargetRect1"); ++frame) {
    startsOnTheWayOut += tapHero.IsStartOK();
    robot_.Step();
  }
  EXPECT_EQ(startsOnTheWayOut, 0);
}

// Likewise in the first guided quest: while its lesson waits for the cost, a tap on the hero's rectangle opens its menu and the
// active skill may be used. The lesson may not point at that button, in a battle that it stops, until the skill is ready again.
TEST_F(TutorialBattleTest, TheFirstGuidedQuestsSkillLessonWaitsOutAnActiveSkillUsedBeforeItsTurn) {
  Start(1);
  IAllyUnit* hero = Place("1015001201", "MeleePosition_C");
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(robot_.StepUntil([&] { return hero->ActiveSkill()->Enabled().Value(); }, 60));

  Domain::Tutorial::System::Model::AbstractTutorial* tapHero = Lesson("FirstBattleTutorial14");
  ASSERT_NE(tapHero, nullptr);

  InBattle<Presenter::IActiveSkillPresenter>().RequestActiveSkill(*hero);
  ASSERT_TRUE(robot_.StepUntil([&] { return !hero->ActiveSkill()->Enabled().Value(); }, 10));
  ASSERT_TRUE(robot_.StepUntil([&] { return tapHero->IsStartOK(); }, 120));
  EXPECT_TRUE(hero->ActiveSkill()->Enabled().Value());

  EXPECT_FALSE(tapHero->IsEnded());
  InBattle<Presenter::UnitMenuPresenter>().ToggleMenu(hero);
  robot_.Step();
  EXPECT_TRUE(tapHero->IsEnded());
}

// A hero withdrawn before its lesson (the withdraw question may still be answered once the lesson holds the input) must come
// back, or the lesson that points at it could never start.
TEST_F(TutorialBattleTest, AHeroWithdrawnBeforeItsIntroductoryLessonComesBackAndTheLessonGoesOn) {
  const auto [hero, step] = IntroLessonOn("1001000101", "IntroBattleTutorial05");
  ASSERT_TRUE(hero && step);
  RunLessonOn("1001000101");
  Domain::Tutorial::System::Model::AbstractTutorial& tapHero = *step;
  Get<Domain::Tutorial::System::UseCase::ITutorialInputEnableManager>().EnableInput(false);
  InBattle<Domain::InGame::UseCase::WithdrawalAlly>().Do(*hero);
  ASSERT_TRUE(robot_.StepUntil([&] { return !Engine::Stage::Current().Find(FigureName("1001000101")); }, 20));
  EXPECT_TRUE(robot_.StepUntil([&] { return tapHero.IsStartOK(); }, 60));

  // It came back at the price of a hero once withdrawn, and a second withdrawal refunds half of that price, not of the first.
  View::AllyUnitBase* back = AwaitFigure("1001000101");
  ASSERT_NE(back, nullptr);
  const ICostPaid& price = InBattle<IDeck>().Get(back->Unit().Index())->Cost();
  EXPECT_EQ(back->Unit().CostRecoverValue().Value(), PlayerCostRecoverOnWithdrawal(price).Value());
}

// Only a lesson still to come brings a withdrawn hero back: after its last one the player may place it elsewhere.
TEST_F(TutorialBattleTest, AWithdrawnIntroductoryHeroComesBackOnlyForALessonStillToComeOnIt) {
  const struct {
    std::string lessonOn;
    bool comesBack;
  } cases[] = {{"1001000101", true}, {"1015001201", false}, {"", false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.lessonOn);
    const auto [hero, step] = IntroLessonOn("1001000101", "IntroBattleTutorial05");
    ASSERT_TRUE(hero && step);
    RunLessonOn(each.lessonOn);
    const IDeckUnit& slot = *InBattle<IDeck>().Get(hero->Index());
    InBattle<Domain::InGame::UseCase::WithdrawalAlly>().Do(*hero);
    ASSERT_TRUE(robot_.StepUntil([&] { return !Engine::Stage::Current().Find(FigureName("1001000101")); }, 20));
    const auto& cost = InBattle<IPlayerCost>();
    ASSERT_TRUE(robot_.StepUntil([&] { return !slot.CoolTime().Value().IsInCoolTime() && cost.Enough(slot.Cost()); }, 60));
    robot_.StepSeconds(1);
    EXPECT_EQ(Engine::Stage::Current().Find(FigureName("1001000101")) != nullptr, each.comesBack);
  }
}

// A battle that a tutorial guides chooses a hero's new point its own way, marks what its steps point at and opens no detail of
// a hero or an enemy: its lessons reach a hero's menu through the marks on the heroes, and the ally summary's icon opens
// nothing. The fourth quest, which the tutorial leaves to the player, and a battle outside the tutorial keep the battle's own.
TEST_F(TutorialBattleTest, OnlyAGuidedBattleSwapsInItsOwnPresentersAndOpensNoDetail) {
  struct Case {
    const char* name;
    bool isTutorialRunning;
    std::optional<int> quest;  // None for the introductory battle.
    bool isGuided;
  };
  for (const Case& each : {Case{"introductory", true, std::nullopt, true}, Case{"first", true, 1, true},
                           Case{"fourth", true, 4, false}, Case{"untutored", false, 1, false}}) {
    SCOPED_TRACE(each.name);
    Get<Domain::Tutorial::Model::IWriteTutorialFlags>().SetRunningTutorial(each.isTutorialRunning);
    ASSERT_TRUE(Play(each.quest ? MainQuest(1, *each.quest) : Domain::SceneDTO::ToInGameDTO::AsTutorial()));
    EXPECT_EQ(!IsBoundInBattle<Presenter::UnitDetailPresenter>(), each.isGuided);
    EXPECT_EQ(IsBoundInBattle<Presenter::TutorialTargetObjectPresenter>(), each.isGuided);
    EXPECT_EQ(IsBoundInBattle<Presenter::TutorialTargetRectPresenter>(), each.isGuided);
    EXPECT_EQ(dynamic_cast<Presenter::TutorialAllyRelocateSelectPresenter*>(
                  &InBattle<Presenter::IAllyRelocateSelectPresenter>()) != nullptr,
              each.isGuided);
  }

  Get<Domain::Tutorial::Model::IWriteTutorialFlags>().SetRunningTutorial(true);
  ASSERT_TRUE(Play(Domain::SceneDTO::ToInGameDTO::AsTutorial()));
  View::AllyUnitBase* figure = AwaitFigure("1023001901");
  ASSERT_NE(figure, nullptr);
  InBattle<Presenter::UnitMenuPresenter>().ToggleMenu(&figure->Unit());
  robot_.StepSeconds(0.3F);
  robot_.Tap("AllySummaryIcon/DetailButton");
  robot_.StepSeconds(0.3F);
  EXPECT_FALSE(InBattle<IUnitDetailObservable>().Visible().Value());
  EXPECT_TRUE(IsMenuOpen());
}

TEST_F(TutorialBattleTest, GivingUpTheIntroductoryBattleIsRefusedAndLeavesItPaused) {
  ASSERT_NO_FATAL_FAILURE(StartIntro());
  InBattle<Presenter::PausePresenter>().Pause();
  robot_.Tap("GiveUpButton");
  ExpectErrorLog("Retire is not implemented");
  robot_.Tap("諦める");
  robot_.StepSeconds(1);
  EXPECT_TRUE(IsIn("InGame"));
  EXPECT_EQ(InBattle<IReadOnlyInGameModeStatus>().Mode().Value(), InGameMode::Pause);
  robot_.Tap("ResumeButton");
  EXPECT_EQ(InBattle<IReadOnlyInGameModeStatus>().Mode().Value(), InGameMode::Play);
}

/// A new player's first guided battle, with the first hero in the team as the first team lesson leaves it, started as the
/// quest's start button starts it. It is a first clear, so its result shows a new record.
class FirstGuidedBattleTest : public TutorialBattleTest {
 protected:
  FirstGuidedBattleTest() : TutorialBattleTest(Sandbox::Start::New) {}

  void SetUp() override {
    TutorialBattleTest::SetUp();
    auto& teams = Get<Domain::Team::UseCase::ITeamService>();
    const Domain::Team::Model::TeamPtr team = teams.RequestGetTeams()->FindCurrentTeam();
    ASSERT_NE(team, nullptr);
    team->ReplaceUnit(0, Get<Domain::Unit::UseCase::IUnitService>().RequestGetUserUnit(1015001201));
    bool isSaved = false;
    teams.RequestUpdateTeam(calls_, *team, [&isSaved] { isSaved = true; }, [] {});
    Settle();
    ASSERT_TRUE(isSaved);
    // As the quest's start button does, before it loads the battle.
    bool isStarted = false;
    Get<Domain::Menu::QuestMenu::UseCase::IQuestService>().RequestBattleStart(
        calls_, {Domain::Master::Model::QuestType::Main, 1, 1, team->ID()}, [&isStarted] { isStarted = true; }, [] {});
    Settle();
    ASSERT_TRUE(isStarted);
  }

  /// The names of the steps that `events` tells of, in turn.
  const std::vector<std::string>& Noted(const Stream<Domain::Tutorial::System::Model::TutorialPtr>& events) {
    events.Subscribe(watching_, [this](const Domain::Tutorial::System::Model::TutorialPtr& step) {
      const Domain::Tutorial::System::Model::AbstractTutorial& each = *step;
      noted_.emplace_back(Engine::ShortTypeName(typeid(each)));
    });
    return noted_;
  }

  /// Has the tutorial run the first battle's lesson from the step that points at the hero, which the hero, never placed, keeps
  /// waiting with the input held.
  void RunTheHerosLesson() {
    RunLesson(Domain::Tutorial::System::Model::TutorialGroupType::FirstBattleTutorial,
              {"FirstBattleTutorial14", "FirstBattleTutorial15", "FirstBattleTutorial16"});
    robot_.StepSeconds(1);
  }

 private:
  std::vector<std::string> noted_;
  Lifetime watching_;
};

// The battle runs while a step waits to start, and the step holds the input: a hero withdrawn before the step that points at
// it, or never placed, leaves the player nothing to do while the enemies walk through. Once the battle is won, its steps give
// way, so that the result's new record takes its tap and the lessons go on over the result. The win is kept: a player who
// leaves there comes back to the next lesson.
TEST_F(FirstGuidedBattleTest, ABattleWonWhileALessonStepWaitsLeavesTheResultFreeAndTheLessonsGoOn) {
  ASSERT_NO_FATAL_FAILURE(Start(1));
  const auto& ended = Noted(Get<Domain::Tutorial::System::UseCase::ITutorialObservable>().OnEnd());
  RunTheHerosLesson();
  EXPECT_FALSE(Get<Domain::Tutorial::System::UseCase::ITutorialInputEnableManager>().IsInputEnabled());

  robot_.Wait("NewRecord/Window/ConfirmButton", 180);
  EXPECT_THAT(ended, testing::ElementsAre("FirstBattleTutorial14", "FirstBattleTutorial15"));
  robot_.Tap("NewRecord/Window/ConfirmButton");
  robot_.WaitGone("NewRecord");
  EXPECT_TRUE(robot_.StepUntil([&ended] { return ended.size() == 3; }, 2));

  // The server has recorded the first battle's lesson with the win.
  EXPECT_TRUE(Get<Domain::User::Model::UserTutorials>().TutorialIds.Contains(2));
  EXPECT_EQ(ResumedLesson(), Domain::Tutorial::System::Model::TutorialGroupType::AutoBattleStartTutorial);
}

// The same battle lost: the waiting step held the input over the defeat, whose ways on then took no tap, and a step of the
// result would have waited there for a new record. The lesson lets go at the defeat instead. The battle started again is an
// ordinary one, and once the player is back in Home the lesson begins again from its first step, as a fresh start of the game
// would begin it: the server has recorded nothing.
TEST_F(FirstGuidedBattleTest, ABattleLostWhileALessonStepWaitsLeavesTheDefeatFreeAndTheLessonBeginsAgainInHome) {
  auto handOver = MainQuest(1, 1);
  // The first enemy through wins.
  EditQuest(handOver).Life = 1;
  Get<Domain::Tutorial::Model::IWriteTutorialFlags>().SetRunningTutorial(true);
  ASSERT_TRUE(Play(handOver));
  const auto& started = Noted(Get<Domain::Tutorial::System::UseCase::ITutorialObservable>().OnStart());
  RunTheHerosLesson();
  const auto& input = Get<Domain::Tutorial::System::UseCase::ITutorialInputEnableManager>();
  EXPECT_FALSE(input.IsInputEnabled());

  robot_.Wait("最初からやり直す", 180);
  EXPECT_TRUE(input.IsInputEnabled());
  EXPECT_FALSE(Get<Domain::Tutorial::System::UseCase::ITutorialSystem>().IsRunningTutorial());
  robot_.Tap("最初からやり直す");
  ASSERT_TRUE(robot_.StepUntil([] { return IsIn("InGameSetup"); }) && robot_.StepUntil([] { return IsIn("InGame"); }));
  EXPECT_EQ(CountNamed("LockImage"), 0);

  robot_.Wait("撤退する", 180);
  robot_.Tap("撤退する");
  ASSERT_TRUE(robot_.StepUntil([] { return IsIn("Home"); }, 60));
  EXPECT_TRUE(robot_.StepUntil([&started] { return !started.empty(); }, 20));
  EXPECT_THAT(started, testing::ElementsAre("FirstBattleTutorial01"));
  EXPECT_FALSE(Get<Domain::User::Model::UserTutorials>().TutorialIds.Contains(2));
}

TEST_F(TutorialBattleTest, AnOrdinaryBattleHasNoGuideAndNoLock) {
  ASSERT_TRUE(Play(MainQuest(1, 1)));
  EXPECT_EQ(CountNamed("TutorialTargetRect_MeleePosition_C"), 0);
  EXPECT_EQ(CountNamed("LockImage"), 0);
  EXPECT_EQ(CountNamed("TutorialLock(Clone)"), 0);
  EXPECT_TRUE(Engine::Stage::Current().Find("Buttons")->ActiveInHierarchy());
  EXPECT_EQ(Engine::Stage::Current().FindComponent<View::TutorialTargetObject>(), nullptr);
}

}  // namespace
}  // namespace Vorlan::Testing
