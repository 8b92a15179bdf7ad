/*
 * Builds the lessons around three kinds of quest: from the battle result that opens a kind to its
 * first quest, and from that quest's result back home. The kind is turned into a set of names, a
 * quest getter and a page, which the shared steps and tests read. Release steps come first in the
 * list, then six start steps that are the same for each kind; the end step is built on its own.
 * Tests keep references into the screen, so what it refers to must outlive the steps.
 */
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/QuestKindSteps.h"

#include "Engine/Scene/Stage.h"

namespace Vorlan::Domain::Tutorial::System::Model {
namespace {

using namespace StepTests;

struct KindNames {
  // A getter and not the quest itself, because the steps are built before it is known whether the
  // quest is open.
  std::function<IOutGameDataGetter::QuestPtr()> quest;
  std::string tab;
  // Used by the end step alone, to recognise the result of the kind's first quest.
  std::string stage;
  PictureTutorialParameters::Data page;
};

KindNames NamesOf(const StepScreen& screen, QuestKind kind) {
  // The lambdas below capture the object behind this reference, so they stay valid after the
  // function returns.
  const IOutGameDataGetter& facts = screen.facts;
  switch (kind) {
    case QuestKind::SkillLevel:
      return {[&facts] { return facts.SkillLevelQuest(); },
              "QuestKindTab2",
              "Stage_SkillLevelItem_1_1",
              {"スキルの強化", "「スキルレベル強化素材」のクエストが解放。\nユニットに合った属性の素材が必要となる。",
               "tutorial_modal_16"}};
    case QuestKind::ClassLevel:
      return {[&facts] { return facts.ClassLevelQuest(); },
              "QuestKindTab3",
              "Stage_ClassLevelItem_1_1",
              {"タイプの強化", "ユニットタイプの強化クエストが解放。\nタイプに合わせた素材が必要となる。", "tutorial_modal_19"}};
    case QuestKind::SubSkill:
    // Shares the sub-skill case so that every path returns a value.
    default:
      return {[&facts] { return facts.SubSkillQuest(); },
              "QuestKindTab4",
              "Stage_SubSkill_1_1",
              {"サブスキル", "専用クエストで入手可能なサブスキル。\nアタッチメントがより強化される。", "tutorial_modal_25"}};
  }
}

// Appends to the caller's list, so the release steps must already be in it. The types are matched
// by position with the path: pictures at home, quest button, genre, kind tab, first chapter, first
// quest.
template <class T01, class T02, class T03, class T04, class T05, class T06>
void AddStartSteps(std::vector<TutorialPtr>& steps, const StepScreen& screen, const KindNames& names) {
  // The unlock is tested again here, since this step carries no skip condition and may not rely on
  // the release step having been shown.
  steps.push_back(MakeStep<T01>(screen, {.start = All({HomeReady(screen), Unlocked(names.quest)}),
                                         .end = PicturesClosed(screen),
                                         .pages = AbstractTutorial::Pages{names.page}}));
  steps.push_back(MakeStep<T02>(
      screen, {.start = Exists(screen, "GlobalMenuButton_Quest"), .highlight = Highlight("GlobalMenuButton_Quest")}));
  steps.push_back(MakeStep<T03>(screen, {.start = AnimationWait(screen, "QuestGenre2"), .highlight = Highlight("QuestGenre2")}));
  steps.push_back(MakeStep<T04>(screen, {.start = AnimationWait(screen, names.tab), .highlight = Highlight(names.tab)}));
  // The wait is given both the cell and the path of an object beneath it, while the highlight goes
  // on the cell itself.
  steps.push_back(MakeStep<T05>(screen, {.start = QuestCellWait(screen, "QuestChapter1", "QuestChapter1/Move/QuestClear_Unlock"),
                                         .highlight = Highlight("QuestChapter1")}));
  steps.push_back(MakeStep<T06>(
      screen, {.start = QuestCellWait(screen, "Quest1", "Quest1/Move/QuestClear_Unlock"), .highlight = Highlight("Quest1")}));
}

/// On the result of a won battle whose rewards are on show, once the kind's first quest has opened.
StepTest ReleasedOnResult(const StepScreen& screen, const KindNames& names) {
  // An opened quest stays open, so the unlock alone would hold elsewhere too; the scene and the
  // result object tie the step to the battle result.
  return All({InScene(screen, App::Scene::InGame), Unlocked(names.quest), Exists(screen, BattleResult)});
}

/// On the result of the kind's first quest: once its stage marker has been seen, as soon as home is offered.
StepTest StageThenHome(const StepScreen& screen, std::string stageMarker) {
  // The test remembers between calls whether the marker was seen, hence the mutable lambda. The
  // marker name and the scene test are held by value because the parameters are gone by the time
  // it runs.
  return [&stage = screen.stage, inGame = InScene(screen, App::Scene::InGame), stageMarker = std::move(stageMarker),
          isStageSeen = false]() mutable {
    // Outside a battle the answer is no, but a marker already seen is not forgotten.
    if (!inGame()) return false;
    if (!isStageSeen) {
      // Seeing the marker never starts the step in the same call. If call 1 finds
      // "Stage_SkillLevelItem_1_1", it still returns false; call 2 looks only for the home button,
      // so the marker may have vanished by then.
      isStageSeen = stage.Find(stageMarker) != nullptr;
      return false;
    }
    return stage.Find("ToHomeButton") != nullptr;
  };
}

}  // namespace

std::function<std::string()> ResultExitHighlight(const StepScreen& screen) {
  // Returns a function so that the name is chosen at each call: the target moves from the next
  // button to the home button once that appears.
  return [&stage = screen.stage] { return stage.Find("ToHomeButton") ? "ToHomeButton" : "ResultRewards/NextButton"; };
}

std::vector<TutorialPtr> QuestStartTutorials(const StepScreen& screen, QuestKind kind, SkipConditionPtr releaseCondition) {
  const KindNames names = NamesOf(screen, kind);
  std::vector<TutorialPtr> steps;
  switch (kind) {
    case QuestKind::SkillLevel:
      // The highlight is looked for within the battle result, and the player may act meanwhile.
      steps.push_back(MakeStep<SkillQuestReleaseTutorial01>(screen,
                                                            {.start = ReleasedOnResult(screen, names),
                                                             .highlight = ResultExitHighlight(screen),
                                                             .canInput = true,
                                                             .within = BattleResult},
                                                            releaseCondition));
      AddStartSteps<SkillQuestStartTutorial01, SkillQuestStartTutorial02, SkillQuestStartTutorial03, SkillQuestStartTutorial04,
                    SkillQuestStartTutorial05, SkillQuestStartTutorial06>(steps, screen, names);
      break;
    case QuestKind::ClassLevel:
      // Same plan as the skill release step, so a change to one most likely belongs in the other.
      steps.push_back(MakeStep<ClassQuestReleaseTutorial01>(screen,
                                                            {.start = ReleasedOnResult(screen, names),
                                                             .highlight = ResultExitHighlight(screen),
                                                             .canInput = true,
                                                             .within = BattleResult},
                                                            releaseCondition));
      AddStartSteps<ClassQuestStartTutorial01, ClassQuestStartTutorial02, ClassQuestStartTutorial03, ClassQuestStartTutorial04,
                    ClassQuestStartTutorial05, ClassQuestStartTutorial06>(steps, screen, names);
      break;
    case QuestKind::SubSkill: {
      // The two steps after the release belong on the result screen. A lesson resumed elsewhere passes them over, for there
      // nothing could end them.
      const auto onResult = [&screen] { return std::make_shared<OutsideSceneCondition>(screen.scenes, App::Scene::InGame); };
      // Has nothing to highlight and ends at once: the exit is pointed out by the third step,
      // after the modal has had its chance to appear.
      steps.push_back(MakeStep<SubSkillQuestReleaseTutorial01>(
          screen, {.start = ReleasedOnResult(screen, names), .end = EndsAtOnce(), .canInput = true}, releaseCondition));
      steps.push_back(MakeStep<SubSkillQuestReleaseTutorial02>(
          screen, {.start = SeenWithinThreePolls(screen, "ModalGadgetAwakingLevelup"), .end = EndsAtOnce()}, onResult()));
      // Waits for the modal named in the step before to be gone, so the highlight does not compete
      // with it. Both steps must name the same modal.
      steps.push_back(MakeStep<SubSkillQuestReleaseTutorial03>(screen,
                                                               {.start = Gone(screen, "ModalGadgetAwakingLevelup"),
                                                                .highlight = ResultExitHighlight(screen),
                                                                .canInput = true,
                                                                .within = BattleResult},
                                                               onResult()));
      AddStartSteps<SubSkillQuestStartTutorial01, SubSkillQuestStartTutorial02, SubSkillQuestStartTutorial03,
                    SubSkillQuestStartTutorial04, SubSkillQuestStartTutorial05, SubSkillQuestStartTutorial06>(steps, screen,
                                                                                                              names);
      break;
    }
  }
  return steps;
}

TutorialPtr QuestEndTutorial(const StepScreen& screen, QuestKind kind, SkipConditionPtr condition) {
  const KindNames names = NamesOf(screen, kind);
  // The start test holds only when the home button exists, so a fixed name is enough here, unlike
  // in the release steps.
  FeatureStep::Plan plan{.start = StageThenHome(screen, names.stage),
                         .highlight = Highlight("ToHomeButton"),
                         .canInput = true,
                         .within = BattleResult};
  // Just one case runs, so the plan and the condition are each moved from once.
  switch (kind) {
    case QuestKind::SkillLevel:
      return MakeStep<SkillQuestEndTutorial01>(screen, std::move(plan), std::move(condition));
    case QuestKind::ClassLevel:
      return MakeStep<ClassQuestEndTutorial01>(screen, std::move(plan), std::move(condition));
    case QuestKind::SubSkill:
    default:
      return MakeStep<SubSkillQuestEndTutorial01>(screen, std::move(plan), std::move(condition));
  }
}

}  // namespace Vorlan::Domain::Tutorial::System::Model
