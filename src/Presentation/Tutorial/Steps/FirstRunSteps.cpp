#include "Presentation/Tutorial/Steps/FirstRunSteps.h"

#include "App/Scenario/ScenarioParameter.h"
#include "App/TutorialSystem/TutorialSystem.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/Notification/UseCase/PopUpQueues.h"
#include "Domain/Tutorial/System/Model/Conditions/SkipConditions.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/InGame/View/AllyUnit/AllyUnitBase.h"
#include "Presentation/InGame/View/Hud/UnitMenu.h"

namespace Vorlan::Presentation::Tutorial::Steps {

using Domain::Tutorial::System::Model::TutorialObjects;
using Domain::Tutorial::System::Model::TutorialType;
using Ending = StepPlan::Ending;

LessonStep::LessonStep(StepPlan plan, const Engine::Stage& stage) : plan_(std::move(plan)), stage_(stage) {
  if (plan_.objects) SetTutorialObjects(*plan_.objects);
  if (plan_.message) SetTutorialMessage(*plan_.message);
  if (plan_.pages) SetTutorialPictureMessage(*plan_.pages);
}

std::optional<TutorialObjects> LessonStep::TutorialObjects() const {
  if (isGivenWay_) return std::nullopt;
  if (!plan_.pointsAtResultButton) return AbstractTutorial::TutorialObjects();
  if (IsResultLeft()) return std::nullopt;
  const bool hasHome = stage_.Find("ToHomeButton") != nullptr;
  return Domain::Tutorial::System::Model::TutorialObjects{hasHome ? "ToHomeButton" : "ResultRewards/NextButton"};
}

std::optional<Domain::Tutorial::System::Model::TutorialMessage> LessonStep::TutorialMessage() const {
  return isGivenWay_ ? std::nullopt : AbstractTutorial::TutorialMessage();
}

std::optional<LessonStep::Pages> LessonStep::TutorialPictureMessage() const {
  return isGivenWay_ ? std::nullopt : AbstractTutorial::TutorialPictureMessage();
}

bool LessonStep::IsResultLeft() const { return plan_.pointsAtResultButton && !stage_.Find("Stage_Complete_Animation"); }

bool LessonStep::IsBattleWon() const { return plan_.inBattle && App::TutorialSystem::FindShown(stage_, "Results/Victory"); }

bool LessonStep::IsStartOK() {
  if (IsBattleWon()) {
    isGivenWay_ = true;
    return true;
  }
  if (!plan_.start->Poll()) return false;
  if (IsResultLeft()) return true;
  const auto objects = TutorialObjects();
  if (!objects) return true;
  Engine::SceneObject* target = App::TutorialSystem::FindShown(stage_, objects->OriginalObjectName);
  return target && App::TutorialSystem::MayLift(*target);
}

bool LessonStep::IsEnded() {
  if (isGivenWay_) return true;
  switch (plan_.ending) {
    case Ending::Tap:
      if (!isEnd_ && IsResultLeft()) Close();
      return isEnd_;
    case Ending::Watch:
      return plan_.end->Poll();
    case Ending::SelfClosing:
    case Ending::SelfClosingHidden:
      if (!plan_.end->Poll()) return false;
      Close();
      if (plan_.ending == Ending::SelfClosingHidden) HideBg();
      return true;
  }
  return false;
}

void LessonStep::Close() {
  AbstractTutorial::Close();
  if (plan_.ending == Ending::Tap) isEnd_ = true;
}

namespace {

using Domain::Tutorial::System::Model::TutorialGroup;
using Domain::Tutorial::System::Model::TutorialGroupPtr;
using Domain::Tutorial::System::Model::TutorialGroupType;
using Domain::Tutorial::System::Model::TutorialPtr;
using Page = Domain::Tutorial::System::Model::PictureTutorialParameters::Data;
using Scene = App::Scene;

// Each step keeps its own name, for the log and for whoever looks for it.
#define VORLAN_STEP(Name)          \
  struct Name final : LessonStep { \
    using LessonStep::LessonStep;  \
  };
VORLAN_STEP(IntroScenarioTutorial)
VORLAN_STEP(IntroBattleTutorial01)
VORLAN_STEP(IntroBattleTutorial03)
VORLAN_STEP(IntroBattleTutorial04)
VORLAN_STEP(IntroBattleTutorial05)
VORLAN_STEP(IntroBattleTutorial06)
VORLAN_STEP(IntroBattleTutorial07)
VORLAN_STEP(IntroBattleTutorial08)
VORLAN_STEP(IntroBattleTutorial09)
VORLAN_STEP(IntroBattleTutorial10)
VORLAN_STEP(IntroBattleTutorial11)
VORLAN_STEP(IntroBattleTutorial12)
VORLAN_STEP(IntroBattleTutorial13)
VORLAN_STEP(SummaryTutorial01)
VORLAN_STEP(SummaryTutorial02)
VORLAN_STEP(FirstTeamSettingTutorial01)
VORLAN_STEP(FirstTeamSettingTutorial02)
VORLAN_STEP(FirstTeamSettingTutorial03)
VORLAN_STEP(FirstTeamSettingTutorial04)
VORLAN_STEP(FirstTeamSettingTutorial05)
VORLAN_STEP(FirstTeamSettingTutorial06)
VORLAN_STEP(FirstTeamSettingTutorial07)
VORLAN_STEP(FirstTeamSettingTutorial08)
VORLAN_STEP(FirstBattleTutorial01)
VORLAN_STEP(FirstBattleTutorial02)
VORLAN_STEP(FirstBattleTutorial03)
VORLAN_STEP(FirstBattleTutorial04)
VORLAN_STEP(FirstBattleTutorial05)
VORLAN_STEP(FirstBattleTutorial06)
VORLAN_STEP(FirstBattleTutorial07)
VORLAN_STEP(FirstBattleTutorial08)
VORLAN_STEP(FirstBattleTutorial09)
VORLAN_STEP(FirstBattleTutorial10)
VORLAN_STEP(FirstBattleTutorial11)
VORLAN_STEP(FirstBattleTutorial12)
VORLAN_STEP(FirstBattleTutorial13)
VORLAN_STEP(FirstBattleTutorial14)
VORLAN_STEP(FirstBattleTutorial15)
VORLAN_STEP(FirstBattleTutorial16)
VORLAN_STEP(FirstBattleTutorial17)
VORLAN_STEP(FirstBattleTutorial18)
VORLAN_STEP(AutoBattleStartTutorial01)
VORLAN_STEP(AutoBattleStartTutorial02)
VORLAN_STEP(AutoBattleStartTutorial03)
VORLAN_STEP(AutoBattleStartTutorial04)
VORLAN_STEP(AutoBattleStartTutorial05)
VORLAN_STEP(AutoBattleStartTutorial06)
VORLAN_STEP(AutoBattleStartTutorial07)
VORLAN_STEP(AutoBattleStartTutorial08)
VORLAN_STEP(AutoBattleStartTutorial09)
VORLAN_STEP(AutoBattleStartTutorial10)
VORLAN_STEP(AutoBattleEndTutorial01)
VORLAN_STEP(AutoBattleEndTutorial02)
VORLAN_STEP(AutoBattleEndTutorial03)
VORLAN_STEP(FirstUnitReinforceTutorial01)
VORLAN_STEP(FirstUnitReinforceTutorial02)
VORLAN_STEP(FirstUnitReinforceTutorial03)
VORLAN_STEP(FirstUnitReinforceTutorial04)
VORLAN_STEP(FirstUnitReinforceTutorial05)
VORLAN_STEP(FirstUnitReinforceTutorial06)
VORLAN_STEP(FirstUnitReinforceTutorial06_2)
VORLAN_STEP(FirstUnitReinforceTutorial07)
VORLAN_STEP(FirstUnitReinforceTutorial08)
VORLAN_STEP(SecondBattleTutorial01)
VORLAN_STEP(SecondBattleTutorial02)
VORLAN_STEP(SecondBattleTutorial03)
VORLAN_STEP(SecondBattleTutorial04)
VORLAN_STEP(SecondBattleTutorial05)
VORLAN_STEP(SecondBattleTutorial06)
VORLAN_STEP(SecondBattleTutorial07)
VORLAN_STEP(SecondBattleTutorial08)
VORLAN_STEP(SecondBattleTutorial09)
VORLAN_STEP(SecondBattleTutorial11)
VORLAN_STEP(SecondBattleTutorial12)
VORLAN_STEP(SecondBattleTutorial13)
VORLAN_STEP(SecondBattleTutorial14)
VORLAN_STEP(SecondBattleTutorial15)
VORLAN_STEP(SecondBattleTutorial16)
VORLAN_STEP(SecondBattleTutorial17)
VORLAN_STEP(ThirdBattleTutorial01)
VORLAN_STEP(ThirdBattleTutorial02)
VORLAN_STEP(ThirdBattleTutorial03)
VORLAN_STEP(ThirdBattleTutorial04)
VORLAN_STEP(ThirdBattleTutorial05)
VORLAN_STEP(ThirdBattleTutorial06)
VORLAN_STEP(ThirdBattleTutorial07)
VORLAN_STEP(ThirdBattleTutorial08)
VORLAN_STEP(ThirdBattleTutorial09)
VORLAN_STEP(ThirdBattleTutorial10)
VORLAN_STEP(ThirdBattleTutorial11)
VORLAN_STEP(ThirdBattleTutorial12)
VORLAN_STEP(ThirdBattleTutorial13)
VORLAN_STEP(ThirdBattleTutorial14)
VORLAN_STEP(ThirdBattleTutorial15)
VORLAN_STEP(ThirdBattleTutorial16)
VORLAN_STEP(FourthBattleTutorial01)
VORLAN_STEP(FourthBattleTutorial02)
VORLAN_STEP(FourthBattleTutorial03)
VORLAN_STEP(FourthBattleTutorial04)
VORLAN_STEP(FourthBattleTutorial05)
VORLAN_STEP(FourthBattleTutorial06)
VORLAN_STEP(FourthBattleTutorial07)
VORLAN_STEP(FourthBattleTutorial08)
VORLAN_STEP(FourthBattleTutorial09)
VORLAN_STEP(VorlanStrondSelectTutorial01)
VORLAN_STEP(VorlanStrondSelectTutorial02)
VORLAN_STEP(VorlanStrondSelectTutorial03)
#undef VORLAN_STEP

StepPlan Highlight(std::string target, Wait start) {
  return {.objects = TutorialObjects{std::move(target)}, .start = std::move(start)};
}
StepPlan Watch(Wait start, Wait end) { return {.start = std::move(start), .ending = Ending::Watch, .end = std::move(end)}; }
StepPlan SelfClosing(TutorialObjects objects, Wait start, Wait end, bool hidesBackground = false) {
  return {.objects = std::move(objects),
          .start = std::move(start),
          .ending = hidesBackground ? Ending::SelfClosingHidden : Ending::SelfClosing,
          .end = std::move(end)};
}
/// Points at the result screen's way on once `start` holds; the player may use the screen meanwhile.
StepPlan ResultButton(Wait start) { return {.pointsAtResultButton = true, .start = std::move(start), .canInput = true}; }
StepPlan Typed(TutorialType type, StepPlan plan) {
  plan.type = type;
  return plan;
}
/// A step of a guided battle, which gives way once the battle has been won.
StepPlan InBattle(StepPlan plan) {
  plan.inBattle = true;
  return plan;
}
std::string UnitOnField(const std::string& hero) { return InGame::View::AllyUnitBase::FigureName(hero); }

/// The first-run lessons, their steps made to look at one stage, with what they ask of the player's progress.
class Lessons final : Waits {
 public:
  Lessons(const Engine::Stage& stage, const FrameLoop& loop, const TutorialGroupsCreator::Progress& progress)
      : Waits(stage, loop), progress_(progress) {}

  [[nodiscard]] std::vector<TutorialGroupPtr> Create() const;

 private:
  template <class Step>
  [[nodiscard]] TutorialPtr Make(StepPlan plan) const {
    if (!plan.start) plan.start = Now();
    return std::make_shared<Step>(std::move(plan), GetStage());
  }

  /// Points at `target` once it is there, and ends on the tap.
  [[nodiscard]] StepPlan Tap(std::string target) const { return Highlight(target, Found(target)); }
  /// A message. Outside a battle the step ends as the message begins to close, since taps then reach the screen under it; in
  /// a battle it ends once the message has gone, as the next step stops the time that the closing runs on.
  [[nodiscard]] StepPlan Message(std::string title, std::string text, Wait start = {}, bool inBattle = false) const {
    return {.message = {{std::move(title), std::move(text)}},
            .start = std::move(start),
            .ending = Ending::Watch,
            .end = inBattle ? SeenThenGone("ModalClose") : SeenThenLeaving("ModalClose"),
            .inBattle = inBattle};
  }
  /// Picture pages; the step ends once the lesson has been closed, or its close button, which comes with the last page.
  [[nodiscard]] StepPlan Pictures(std::vector<Page> pages, Wait start,
                                  std::string gone = "ModalPictureTutorial/Window/CloseButton") const {
    return {.pages = std::move(pages), .start = std::move(start), .ending = Ending::Watch, .end = SeenThenGone(std::move(gone))};
  }
  /// Pictures outside a battle. The step ends as they begin to close, as a message does there: a closing modal lets taps
  /// through to the screen under it, and the next step, which holds the input, must come before a tap can open anything over
  /// the screen.
  [[nodiscard]] StepPlan HomePictures(std::vector<Page> pages, Wait start) const {
    StepPlan plan = Pictures(std::move(pages), std::move(start));
    plan.end = SeenThenLeaving("ModalPictureTutorial");
    return plan;
  }

  [[nodiscard]] Wait SceneIs(std::string name) const {
    return When([&scenes = progress_.scenes, name = std::move(name)] { return scenes.SceneName() == name; });
  }
  [[nodiscard]] Wait SceneIsNot(std::string name) const {
    return When([&scenes = progress_.scenes, name = std::move(name)] { return scenes.SceneName() != name; });
  }
  [[nodiscard]] Wait AtHomeWith(std::string path) const { return All({SceneIs("Home"), Found(std::move(path))}); }
  [[nodiscard]] Wait NotPaused() const { return Gone("PauseView/View"); }
  /// Nothing stands over the field that a step would point past: no question, such as whether to withdraw a hero.
  [[nodiscard]] Wait FieldInSight() const { return Gone("ModalConfirm"); }
  [[nodiscard]] Wait IconFree(const std::string& hero) const {
    return All({Gone("AllyIcon" + hero + "/GrayFilter"), NotPaused()});
  }
  [[nodiscard]] Wait Completed(int quest) const { return Found(fmt::format("Stage_Complete_Animation_Main_1_{}", quest)); }

  /// The hero's model, while its figure stands on the field: not while a withdrawn hero's figure plays its way out.
  static const Domain::InGame::Model::IAllyUnit* OnField(const Waits& screen, const std::string& unit) {
    const Engine::SceneObject* figure = screen.FindShown(unit);
    const auto* view = figure ? figure->GetComponent<InGame::View::AllyUnitBase>() : nullptr;
    if (!view || !view->IsBound()) return nullptr;
    const auto& hero = view->Unit();
    return hero.Disposed() || hero.IsDespawned() ? nullptr : &hero;
  }
  /// The unit menu is open, and for this hero: the lesson goes on to the button in it.
  [[nodiscard]] Wait MenuOf(std::string unit) const {
    return When([screen = Screen(), unit = std::move(unit)] {
      const Engine::SceneObject* panel = screen.FindShown("Canvas/UnitMenu");
      const auto* menu = panel ? panel->GetComponent<InGame::View::UnitMenu>() : nullptr;
      const auto* hero = OnField(screen, unit);
      return menu && hero && menu->Unit() == hero;
    });
  }
  /// The hero's special skill may be used now: its cost is there, it is not cooling down and no use of it is under way. A use
  /// reads as ready until it lands, through its cut-in and the close-up that hides the figure, and would then cool down in the
  /// battle that the step stops.
  [[nodiscard]] Wait SpecialSkillReady(const std::string& hero) const {
    return When(
        [screen = Screen(), unit = UnitOnField(hero), cutIn = "SpecialCutinParent/" + hero + "_SpecialSkill_Cutin(Clone)/View"] {
          const auto* model = OnField(screen, unit);
          if (!model || !model->SpecialSkill() || !model->SpecialSkill()->Enabled().Value()) return false;
          const auto* figure = screen.FindShown(unit)->GetComponent<InGame::View::AllyUnitBase>();
          return !screen.FindShown(cutIn) && !figure->IsHiddenForCloseUp();
        });
  }
  /// The hero stands at its point: neither preparing a move nor on its way. Its menu does not open otherwise.
  [[nodiscard]] Wait AtItsPoint(std::string unit) const {
    return When([screen = Screen(), unit = std::move(unit)] {
      const auto* hero = OnField(screen, unit);
      if (!hero) return false;
      const auto& relocator = hero->Placement().Relocator();
      return !relocator.InRelocating().Value() && !relocator.PreparingTime().Value().IsInCoolTime();
    });
  }
  /// The hero's active skill may be used now: it is not cooling down.
  [[nodiscard]] Wait ActiveSkillReady(std::string unit) const {
    return When([screen = Screen(), unit = std::move(unit)] {
      const auto* hero = OnField(screen, unit);
      return hero && hero->ActiveSkill() && hero->ActiveSkill()->Enabled().Value();
    });
  }
  /// The waits' own view of the screen, which outlives these lessons.
  [[nodiscard]] Waits Screen() const { return *this; }

  /// Tap the hero, tap the special-skill button in its menu, aim the circle until the cut-in plays.
  template <class TapHero, class TapButton, class Aim>
  void AddSpecialSkill(std::vector<TutorialPtr>& steps, const std::string& hero, float circle, bool waitsForCost) const {
    const std::string unit = UnitOnField(hero);
    const std::string tapTarget = unit + "/TutorialTargetRect1";
    const std::string aimCircle = "SpecialSkillRangeSelector/SelectSpecialRangeCircle";
    // While the battle waits for the cost, the player may open any hero's menu, use its special skill or move it; before the
    // first lesson a tap through the closing pictures may do so too. The battle stands still from the step's start, so the
    // step starts only once this hero's skill is ready, it stands at its point, no aim runs (one would fire the skill in the
    // stopped battle) and no question stands over the field, and it goes on only with this hero's menu: a highlighted hero
    // or button that cannot be used would leave the player no way on.
    Wait start = waitsForCost
                     ? All({CostRise(8, tapTarget), SpecialSkillReady(hero), AtItsPoint(unit), Gone(aimCircle), FieldInSight()})
                     : All({Found(tapTarget), SpecialSkillReady(hero), AtItsPoint(unit), Gone(aimCircle), FieldInSight()});
    steps.push_back(Make<TapHero>(SelfClosing({tapTarget}, std::move(start), MenuOf(unit), true)));
    const std::string button = "Canvas/UnitMenu/TutorialTargetRect_SpecialSkillButton";
    // The skill may have gone between the two steps, as by a tap through the menu as it opened: the button's step then waits
    // for it to be ready again, with the battle running, rather than pointing at a button that cools down in a stopped battle.
    steps.push_back(Make<TapButton>(SelfClosing({button}, All({Found(button), SpecialSkillReady(hero)}), Found(aimCircle))));
    steps.push_back(Make<Aim>(SelfClosing({unit + "/TutorialTargetRect2", aimCircle, circle}, Found(aimCircle),
                                          Found("SpecialCutinParent/" + hero + "_SpecialSkill_Cutin(Clone)/View"))));
  }

  /// The way from the home screen into main quest `quest` of the first chapter.
  template <class Menu, class Genre, class Chapter, class Quest>
  void AddQuestWay(std::vector<TutorialPtr>& steps, int quest, bool questCells) const {
    StepPlan menu = Highlight("GlobalMenuButton_Quest", AtHomeWith("GlobalMenuButton_Quest"));
    // The ways to the third and fourth quests begin on the result of the battle before, which the player may leave by the
    // quest list or a new try before its way home is pointed at. The step can start only on the home, so it waits with the
    // input free: locked, it would hold the quest list or the battle for good.
    menu.canInput = quest > 2;
    steps.push_back(Make<Menu>(std::move(menu)));
    steps.push_back(Make<Genre>(Highlight("QuestGenre1", Animation("QuestGenre1"))));
    steps.push_back(
        Make<Chapter>(Highlight("QuestChapter1", questCells ? QuestCell("QuestChapter1") : Animation("QuestChapter1"))));
    const std::string cell = fmt::format("Quest{}", quest);
    steps.push_back(Make<Quest>(Highlight(cell, quest == 2 ? Animation(cell) : QuestCell(cell))));
  }

  template <class Start, class AutoEdit, class Recommend, class End>
  void AddTeamEdit(std::vector<TutorialPtr>& steps) const {
    steps.push_back(Make<Start>(Tap("EditStartButton")));
    steps.push_back(Make<AutoEdit>(Tap("AutoEditButton")));
    steps.push_back(Make<Recommend>(Highlight("RecommendButton", Animation("ModalAutoEdit"))));
    steps.push_back(Make<End>(Tap("EditEndButton")));
  }

  template <class Icon, class Place>
  void AddPlacing(std::vector<TutorialPtr>& steps, const std::string& hero, const std::string& position) const {
    steps.push_back(Make<Icon>(InBattle(SelfClosing({"AllyIcon" + hero}, IconFree(hero), DeckLowered()))));
    steps.push_back(Make<Place>(InBattle(SelfClosing({position}, PlacementMarker(position, true), Found(UnitOnField(hero))))));
  }

  const TutorialGroupsCreator::Progress& progress_;
};

}  // namespace

std::vector<TutorialGroupPtr> Lessons::Create() const {
  using namespace Domain::Tutorial::System::Model;
  // The story player reports a story a frame after it was asked for one, so a story step first waits for it to begin.
  const auto storyPlayed = [&story = progress_.story] {
    return Sequence({When([&story] { return story.IsPlaying(); }), When([&story] { return !story.IsPlaying(); })});
  };
  auto& battles = progress_.battles;
  const auto group = [](TutorialGroupType type, SkipConditionPtr condition, std::vector<TutorialPtr> steps, Scene scene) {
    return std::make_shared<TutorialGroup>(type, std::move(condition), std::move(steps), scene);
  };
  // The result's rewards are shown and no new hero waits to be announced over its buttons. A first clear that gives a hero opens
  // its close-up as the buttons show, a frame after the marker; the way home, lifted over the close-up, would leave it no tap.
  const auto completedAndAnnounced = [this, &newUnits = progress_.newUnits](int quest) {
    return Sequence({Completed(quest), When([&newUnits] { return newUnits.Count() == 0; })});
  };
  const auto resultPicture = [](std::string title, std::string text, std::string image) {
    return std::vector<Page>{{std::move(title), std::move(text), std::move(image)}};
  };

  std::vector<TutorialGroupPtr> groups;

  // The prologue, and the battle that shows the special skills.
  {
    std::vector<TutorialPtr> steps{
        Make<IntroScenarioTutorial>(Typed(TutorialType::IntroScenarioTutorial, Watch(Now(), storyPlayed()))),
        Make<IntroBattleTutorial01>(Watch(When([&battles] {
                                            battles.LoadTutorial();
                                            return true;
                                          }),
                                          SceneIs("InGame"))),
        Make<IntroBattleTutorial03>(
            Pictures(resultPicture("ようこそVorlanへ",
                                   "夕暮れの街を守る隊員として、Vorlanの世界へようこそ。\n物語を進めながら、"
                                   "まずはバトルの基本を覚えよう。",
                                   "tutorial_modal_1"),
                     StartAnimation())),
        Make<IntroBattleTutorial04>(
            Pictures(resultPicture("必殺技の操作",
                                   "専用のゲージを消費し、強力な技を発動可能。\nユニットをタップ後に表示されるメ"
                                   "ニューから\n「必殺技」を選択することで放つことができる。",
                                   "tutorial_modal_2"),
                     Now())),
    };
    AddSpecialSkill<IntroBattleTutorial05, IntroBattleTutorial06, IntroBattleTutorial07>(steps, "1001000101", 400, false);
    AddSpecialSkill<IntroBattleTutorial08, IntroBattleTutorial09, IntroBattleTutorial10>(steps, "1015001201", 600, true);
    AddSpecialSkill<IntroBattleTutorial11, IntroBattleTutorial12, IntroBattleTutorial13>(steps, "1048003201", 400, true);
    groups.push_back(group(TutorialGroupType::IntroBattleTutorial,
                           std::make_shared<IntroBattleEndSkipCondition>(progress_.store, progress_.completed), std::move(steps),
                           Scene::Title));
  }

  groups.push_back(group(TutorialGroupType::SummaryTutorial,
                         std::make_shared<SummarySkipCondition>(progress_.store, progress_.completed),
                         {
                             Make<SummaryTutorial01>(Watch(SceneIs("TutorialSummary"), SceneIsNot("TutorialSummary"))),
                             Make<SummaryTutorial02>(Typed(TutorialType::SummaryTutorial02, Watch(Now(), storyPlayed()))),
                         },
                         Scene::TutorialSummary));

  groups.push_back(group(TutorialGroupType::FirstTeamSettingTutorial,
                         std::make_shared<FirstTeamSettingSkipCondition>(progress_.completed),
                         {
                             Make<FirstTeamSettingTutorial01>(Typed(TutorialType::FirstTeamSettingTutorial01,
                                                                    Watch(SceneIs("Home"), Leaving("ModalUnitAcquireCloseUp")))),
                             Make<FirstTeamSettingTutorial02>(Message(
                                 "ユニットのチーム編成", "新たに仲間になったアカリをチームに編成して、\n一緒にバトルへ挑もう。")),
                             Make<FirstTeamSettingTutorial03>(Tap("GlobalMenuButton_Unit")),
                             Make<FirstTeamSettingTutorial04>(Highlight("GlobalMenuButton_Team", Animation("UnitSubButton"))),
                             Make<FirstTeamSettingTutorial05>(Tap("AutoEditButton")),
                             Make<FirstTeamSettingTutorial06>(Highlight("RecommendButton", Animation("ModalAutoEdit"))),
                             Make<FirstTeamSettingTutorial07>(Tap("TeamDeck/BackButton")),
                             Make<FirstTeamSettingTutorial08>(
                                 HomePictures(resultPicture("仲間と共に戦おう",
                                                            "仲間になったユニットは「チーム編成」で\nバトルに連れて行ける。"
                                                            "\nさっそくアカリと一緒にバトルに挑戦しよう。",
                                                            "tutorial_modal_3"),
                                              Now())),
                         },
                         Scene::Home));

  {
    std::vector<TutorialPtr> steps;
    AddQuestWay<FirstBattleTutorial01, FirstBattleTutorial02, FirstBattleTutorial03, FirstBattleTutorial04>(steps, 1, true);
    const std::string hero = "1015001201";
    steps.insert(
        steps.end(),
        {
            Make<FirstBattleTutorial05>(Tap("SelectButton")),
            Make<FirstBattleTutorial06>(Tap("StartButton")),
            Make<FirstBattleTutorial07>(Watch(SceneIs("InGame"), Now())),
            Make<FirstBattleTutorial08>(InBattle(Pictures(
                resultPicture(
                    "防衛ライン",
                    "エネミーが防衛ラインに到達するとライフが減少。\n０になると敗北となってしまう。ユニットの配置が\n勝利へ"
                    "の重要なカギとなる。",
                    "tutorial_modal_4"),
                StartAnimation()))),
            Make<FirstBattleTutorial09>(InBattle(
                Pictures(resultPicture("ユニットの出撃",
                                       "コストを消費しユニットを「マス」に出撃する。\n出撃できるユニットの数には上限がある。",
                                       "tutorial_modal_5"),
                         Gone("AllyIcon" + hero + "/GrayFilter")))),
            Make<FirstBattleTutorial10>(InBattle(SelfClosing({"AllyIcon" + hero}, IconFree(hero), DeckLowered()))),
            Make<FirstBattleTutorial11>(
                InBattle(SelfClosing({"MeleePosition_C"}, PlacementMarker("MeleePosition_C", false), Found(UnitOnField(hero))))),
            Make<FirstBattleTutorial12>(InBattle(Pictures(
                resultPicture("オート攻撃", "通常攻撃はエネミーが近づくと自動で発動。\n攻撃が可能な距離はユニット毎に変わる。",
                              "tutorial_modal_6"),
                SeenThenGone("eff_common_EnemyKillEffect_1(Clone)")))),
            Make<FirstBattleTutorial13>(InBattle(Pictures(
                {{"ユニットメニュー", "出撃中ユニットをタップするとメニューが開く。\n戦況に合わせて使い分けることが重要となる。",
                  "tutorial_modal_7"},
                 {"スキル", "スキルの効果はユニットごとに様々。\n状況を見極め、使い分けることが重要。", "tutorial_modal_8"}},
                When([screen = Screen(), unit = UnitOnField(hero)] {
                  const auto* skeleton = screen.GetStage().Find(unit + "/Skeleton");
                  int cost = 0;
                  return skeleton && HasEnabledRenderer(*skeleton) && screen.ReadCost(cost) && cost > 17;
                })))),
            // Until then the battle runs and the player may already have used the skill or moved the hero; the battle
            // stands still from the step's start, so it starts only once the skill is ready again and the hero stands at its
            // point, and goes on only with this hero's menu.
            Make<FirstBattleTutorial14>(
                InBattle(SelfClosing({UnitOnField(hero) + "/TutorialTargetRect"},
                                     All({Found(UnitOnField(hero) + "/TutorialTargetRect"), NotPaused(),
                                          ActiveSkillReady(UnitOnField(hero)), AtItsPoint(UnitOnField(hero)), FieldInSight()}),
                                     MenuOf(UnitOnField(hero)), true))),
            Make<FirstBattleTutorial15>(
                InBattle(SelfClosing({"Canvas/UnitMenu/TutorialTargetRect_ActiveSkillButton"},
                                     All({Found("Canvas/UnitMenu/TutorialTargetRect_ActiveSkillButton"), NotPaused()}),
                                     Gone("Canvas/UnitMenu"), true))),
            Make<FirstBattleTutorial16>(Watch(Found("NewRecord"), Gone("NewRecord"))),
            Make<FirstBattleTutorial17>([&] {
              auto plan = Pictures(resultPicture("バトルミッション",
                                                 "全ミッション達成で「オートバトル」が開放。\n特別報酬を獲得することもできる。",
                                                 "tutorial_modal_9"),
                                   Found("ResultRewards/NextButton"), "ModalPictureTutorial");
              plan.canInput = true;
              return plan;
            }()),
            Make<FirstBattleTutorial18>(
                ResultButton(Sequence({SeenThenGoneOnePollLater("ModalUnitAcquireCloseUp"), Completed(1)}))),
        });
    groups.push_back(group(TutorialGroupType::FirstBattleTutorial,
                           std::make_shared<FirstBattleSkipCondition>(progress_.completed), std::move(steps), Scene::Home));
  }

  groups.push_back(
      group(TutorialGroupType::AutoBattleStartTutorial,
            std::make_shared<AutoBattleStartSkipCondition>(progress_.completed, progress_.autoBattle),
            {
                Make<AutoBattleStartTutorial01>(Message(
                    "オートバトル", "アプリを閉じていても自動でバトルを行う機能。\n寝ている間でもユニット強化や報酬獲得が可能。",
                    SceneIs("Home"))),
                Make<AutoBattleStartTutorial02>(Tap("GlobalMenuButton_Quest")),
                Make<AutoBattleStartTutorial03>(Highlight("QuestGenre1", Animation("QuestGenre1"))),
                Make<AutoBattleStartTutorial04>(Highlight("QuestChapter1", Animation("QuestChapter1"))),
                Make<AutoBattleStartTutorial05>(Highlight("Quest1", Animation("Quest1"))),
                // The detail shows some frames after the tap, readied meanwhile; home's auto button, of the menu under the
                // quest menu, is there all along but not on show.
                Make<AutoBattleStartTutorial06>(Highlight("AutoButton", Shown("AutoButton"))),
                Make<AutoBattleStartTutorial07>(Tap("AutoBattleButton")),
                Make<AutoBattleStartTutorial08>(
                    Message("オートバトルの有効活用（１）",
                            "オートバトルはスタミナ量に応じて\n最大12時間まで自由に設定が可能。\n※チュートリアル"
                            "では待ち時間をスキップします")),
                Make<AutoBattleStartTutorial09>(Highlight("PlusButton", Found("ModalAutoQuestSetting"))),
                Make<AutoBattleStartTutorial10>(Tap("Window/OKButton")),
            },
            Scene::Home));

  groups.push_back(
      group(TutorialGroupType::AutoBattleEndTutorial, std::make_shared<AutoBattleEndSkipCondition>(progress_.completed),
            {
                Make<AutoBattleEndTutorial01>(Highlight("Buttons/AutoButton/Button", AtHomeWith("Buttons/AutoButton/Button"))),
                Make<AutoBattleEndTutorial02>(Watch(Found("ModalAutoBattleResult"), Leaving("ModalAutoBattleResult"))),
                Make<AutoBattleEndTutorial03>(Message("オートバトルの有効活用（２）",
                                                      "出かける前や寝る前に設定しておけば\n次回アプリ起動時、すぐに報酬"
                                                      "が獲得可能。\n\nクリアタイムが良いほど周回効率がアップ。\nより強"
                                                      "力なチーム編成と戦略が重要になる。")),
            },
            Scene::Home));

  groups.push_back(
      group(TutorialGroupType::FirstUnitReinforceTutorial, std::make_shared<FirstUnitReinforceSkipCondition>(progress_.completed),
            {
                Make<FirstUnitReinforceTutorial01>(
                    Message("ユニットの強化", "ユニットには様々な種類の強化要素がある。\nまずは「ユニットレベル」の強化に挑戦。",
                            SceneIs("Home"))),
                Make<FirstUnitReinforceTutorial02>(Tap("GlobalMenuButton_Unit")),
                Make<FirstUnitReinforceTutorial03>(Highlight("GlobalMenuButton_Reinforce", Animation("UnitSubButton"))),
                Make<FirstUnitReinforceTutorial04>(Tap("UnitListCell1015001201")),
                Make<FirstUnitReinforceTutorial05>(
                    Highlight("UnitLevelUp/Buttons/AutoSelectButton", Settled("UnitLevelUp/Buttons/AutoSelectButton"))),
                Make<FirstUnitReinforceTutorial06>(Tap("UnitLevelUp/Buttons/SpecialButton_2")),
                Make<FirstUnitReinforceTutorial06_2>(
                    Highlight("ModalUnitItemUseConfirm/Window/OKButton", Animation("ModalUnitItemUseConfirm"))),
                Make<FirstUnitReinforceTutorial07>(
                    HomePictures(resultPicture("素材は「強化クエスト」で入手",
                                               "様々な強化クエストに挑んで各種素材を入手。\nユニットレベルはバト"
                                               "ル参加でも強化が可能。",
                                               "tutorial_modal_10"),
                                 SeenThenGoneOnePollLater("LevelUpEffect(Clone)"))),
                Make<FirstUnitReinforceTutorial08>(Tap("HomeButton")),
            },
            Scene::Home));

  {
    std::vector<TutorialPtr> steps;
    AddQuestWay<SecondBattleTutorial01, SecondBattleTutorial02, SecondBattleTutorial03, SecondBattleTutorial04>(steps, 2, false);
    steps.push_back(Make<SecondBattleTutorial05>(Tap("SelectButton")));
    AddTeamEdit<SecondBattleTutorial06, SecondBattleTutorial07, SecondBattleTutorial08, SecondBattleTutorial09>(steps);
    steps.push_back(Make<SecondBattleTutorial11>(Tap("StartButton")));
    steps.push_back(Make<SecondBattleTutorial12>(Watch(SceneIs("InGame"), Now())));
    steps.push_back(
        Make<SecondBattleTutorial13>(InBattle(Pictures({{"「タイプ」と「マス」",
                                                         "ユニットタイプで配置可能なマスが変わる。\nタイプアイコンとマスアイコ"
                                                         "ンを確認し\n適切なユニットを出撃する事が重要になる。",
                                                         "tutorial_modal_11"},
                                                        {"空中エネミーへの攻撃",
                                                         "「遠距離タイプユニット」のみ攻撃が可能。\nユニットの攻撃範囲にエネミ"
                                                         "ーが来るよう\n適切なマスへ出撃することが重要となる。",
                                                         "tutorial_modal_12"}},
                                                       StartAnimation()))));
    AddPlacing<SecondBattleTutorial14, SecondBattleTutorial15>(steps, "1036002701", "ShooterPos");
    steps.push_back(Make<SecondBattleTutorial16>(Watch(Found("NewRecord"), Gone("NewRecord"))));
    steps.push_back(Make<SecondBattleTutorial17>(
        ResultButton(Sequence({SeenThenGoneOnePollLater("ModalUnitAcquireCloseUp"), Completed(2)}))));
    groups.push_back(group(TutorialGroupType::SecondBattleTutorial,
                           std::make_shared<SecondBattleSkipCondition>(progress_.completed), std::move(steps), Scene::Home));
  }

  {
    std::vector<TutorialPtr> steps;
    AddQuestWay<ThirdBattleTutorial01, ThirdBattleTutorial02, ThirdBattleTutorial03, ThirdBattleTutorial04>(steps, 3, false);
    steps.push_back(Make<ThirdBattleTutorial05>(Tap("SelectButton")));
    AddTeamEdit<ThirdBattleTutorial06, ThirdBattleTutorial07, ThirdBattleTutorial08, ThirdBattleTutorial09>(steps);
    steps.push_back(Make<ThirdBattleTutorial10>(Tap("StartButton")));
    steps.push_back(Make<ThirdBattleTutorial11>(Watch(SceneIs("InGame"), Now())));
    const std::string hero = "1019001601";
    steps.push_back(Make<ThirdBattleTutorial12>(InBattle(
        Pictures({{"進撃タイプユニット", "配置した位置から一定範囲内のエネミーに対し\n自ら移動して攻撃を行うことができる。",
                   "tutorial_modal_13"},
                  {"「エネミー拠点」と「破壊方法」", "エネミーを無限に生み出し続ける拠点。\n「進撃タイプ」のみ拠点の破壊が可能。",
                   "tutorial_modal_14"}},
                 SeenThenGone("AllyIcon" + hero + "/GrayFilter"), "ModalPictureTutorial"))));
    AddPlacing<ThirdBattleTutorial13, ThirdBattleTutorial14>(steps, hero, "MeleePosition_C");
    steps.push_back(Make<ThirdBattleTutorial15>(Watch(Found("NewRecord"), Gone("NewRecord"))));
    steps.push_back(Make<ThirdBattleTutorial16>(ResultButton(completedAndAnnounced(3))));
    groups.push_back(group(TutorialGroupType::ThirdBattleTutorial,
                           std::make_shared<ThirdBattleSkipCondition>(progress_.completed), std::move(steps), Scene::Home));
  }

  {
    std::vector<TutorialPtr> steps;
    AddQuestWay<FourthBattleTutorial01, FourthBattleTutorial02, FourthBattleTutorial03, FourthBattleTutorial04>(steps, 4, false);
    steps.insert(steps.end(), {
                                  Make<FourthBattleTutorial05>(Tap("SelectButton")),
                                  Make<FourthBattleTutorial06>(Tap("StartButton")),
                                  Make<FourthBattleTutorial07>(Watch(SceneIs("InGame"), Now())),
                                  Make<FourthBattleTutorial08>(Message(
                                      "全てのエネミーを倒す", "ここまでに習得した全てを駆使し\nあとは自由にバトルを楽しもう。",
                                      StartAnimation(), true)),
                                  Make<FourthBattleTutorial09>(ResultButton(completedAndAnnounced(4))),
                              });
    groups.push_back(group(TutorialGroupType::FourthBattleTutorial,
                           std::make_shared<FourthBattleSkipCondition>(progress_.completed), std::move(steps), Scene::Home));
  }

  groups.push_back(group(
      TutorialGroupType::VorlanStrondSelectTutorial, std::make_shared<VorlanStrondSelectSkipCondition>(progress_.completed),
      {
          Make<VorlanStrondSelectTutorial01>(Watch(Now(), SceneIs("Home"))),
          Make<VorlanStrondSelectTutorial02>(
              Typed(TutorialType::VorlanStrondSelectTutorial01, Watch(Now(), SceneIs("VorlanStrond")))),
          Make<VorlanStrondSelectTutorial03>(Watch(AtHomeWith("ModalUnitAcquireCloseUp"), Leaving("ModalUnitAcquireCloseUp"))),
      },
      Scene::Home));
  return groups;
}

std::vector<TutorialGroupPtr> TutorialGroupsCreator::Create() { return Lessons(stage_, loop_, progress_).Create(); }

}  // namespace Vorlan::Presentation::Tutorial::Steps
