/*
 * Runs the guided first tutorial from start to end and marks lessons as skipped for players who
 * are already past them. A run begins in StartRun, which hands the recorded progress to the
 * checker. The checker's end event comes back through the subscription made in Initialize and
 * leads on to the additional tutorials. Leaving for the title or after a lost battle takes the
 * abandon path, which starts nothing further. The running flag in flags_ is what every path
 * consults, so Initialize has to come before the first run.
 */
#include "Domain/Tutorial/System/UseCase/TutorialSystem.h"

#include "Domain/Tutorial/System/Model/Conditions/SkipFlags.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {
namespace {

using Model::TutorialGroupPtr;
using Model::TutorialGroupType;
using Quest::Model::QuestType;

// Holds from the start of the IntroBattleTutorial group to the end of the FourthBattleTutorial
// group.
constexpr int GuidedBattleSpeed = 2;
constexpr int NormalBattleSpeed = 1;

}  // namespace

void VeteranCheck::Do() {
  if (store_.GetInt(CheckedKey) != 0) return;
  // Noted before the finish check, so a player still in the first tutorial uses up the check too.
  // Their skip flags are then never set here later, and the lessons stay ahead of them.
  store_.SetInt(CheckedKey, 1);
  if (!flags_.IsVorlanStrondSelectFinish()) return;

  using enum Model::SkipFlag;
  // Each row pairs evidence of progress with the lesson it makes needless. A row that is false
  // leaves its flag untouched rather than clearing it.
  const std::pair<bool, Model::SkipFlag> reached[] = {
      {HasUnlocked(QuestType::SkillLevelItem), SkillQuestStartSkipCondition},
      {HasUnlocked(QuestType::ClassLevelItem), ClassQuestStartSkipCondition},
      {units_.HasUnitsWithSkillLevelHigher(4), SkillLevel4SkipCondition},
      {units_.HasUnitsWithClassLevelHigher(4), ClassLevel4SkipCondition},
      {quests_.IsClearedQuest(QuestType::Main, 1, 10), AttachmentEquipSkipCondition},
      {quests_.IsClearedQuest(QuestType::Main, 2, 1), AttributeMassSkipCondition},
      {HasUnlocked(QuestType::SubSkill), SubSkillQuestStartSkipCondition},
      {quests_.IsClearedQuest(QuestType::SubSkill, 1, 1), SubSkillEquipSkipCondition},
      {gadgets_.HasAttachmentsWithRarityHigher(2), AttachmentRarityUpSkipCondition},
      {quests_.IsClearedQuest(QuestType::MainHard, 1, 1), MainHardTutorialSkipCondition},
  };
  Model::SkipFlags done(store_);
  for (const auto& [isReached, flag] : reached) {
    if (isReached) done.Set(flag);
  }
  // These lessons have no progress to test, so having finished the first tutorial is enough to
  // skip them.
  for (const auto flag : {UnitRarityUpSkipCondition, GachaMenuOpenSkipCondition, TeamMenuOpenSkipCondition,
                          ShopMenuOpenSkipCondition, ExchangeMenuOpenSkipCondition, MissionMenuOpenSkipCondition,
                          SeasonPassMenuOpenSkipCondition, ScenarioMenuOpenSkipCondition, PanelMissionSkipCondition}) {
    done.Set(flag);
  }
}

bool VeteranCheck::HasUnlocked(QuestType type) const {
  // A quest that nothing ever locked was not opened by the player's progress, so it says nothing of lessons done.
  const auto quest = quests_.GetQuest(type, 1, 1);
  // A missing quest counts as not unlocked, and the null test must stay first because the other
  // two read the quest.
  return quest && quest->UnlockCondition.UnlockConditionType != Quest::Model::UnlockConditionType::None && !quest->IsLock();
}

void TutorialSystem::Initialize() {
  runners_.checkerEvents.OnEndTutorialCheck().Subscribe(lifetime_, [this] { EndTutorial(); });
  SetSpeedAt(runners_.groupEvents.OnStart(), TutorialGroupType::IntroBattleTutorial, GuidedBattleSpeed);
  SetSpeedAt(runners_.groupEvents.OnEnd(), TutorialGroupType::FourthBattleTutorial, NormalBattleSpeed);
  sceneEvents_.OnStarted().Subscribe(lifetime_, [this](const App::SceneManager::TransitionScene& change) {
    // Must run before the title goes on to start anything: with the flag still up, StartRun would
    // return early and never read the progress again.
    if (IsRunningTutorial() && App::SceneManager::Enters(change, {App::Scene::Title})) AbandonTutorial();
    // Home is on its way, and every group that a run can begin with there starts in it. The run is running before Home is
    // made, which holds back what Home opens by itself while a lesson leads.
    if (App::SceneManager::Enters(change, {App::Scene::Home}) && std::exchange(isResumedAtHome_, false)) StartRun(false);
  });
}

void TutorialSystem::SetSpeedAt(const Stream<TutorialGroupPtr>& event, TutorialGroupType type, int speed) {
  event.Subscribe(lifetime_, [this, type, speed](const TutorialGroupPtr& group) {
    if (group && group->TutorialGroupType() == type) preferences_.SetInGameSpeed(speed);
  });
}

bool TutorialSystem::TryStartTutorial() { return StartRun(true); }

bool TutorialSystem::StartRun(bool isTransitionScene) {
  if (flags_.IsVorlanStrondSelectFinish()) return false;
  if (IsRunningTutorial()) return true;

  Model::TutorialProgress progress(runners_.groups.Create());
  if (progress.IsEnded()) return false;
  // Raised before the checker starts, because a run that ends at once calls EndTutorial inside
  // that call. Raised afterwards, the flag would stay up with no run behind it.
  flags_.SetRunningTutorial(true);
  runners_.checker.StartTutorial(std::move(progress), isTransitionScene);
  // Groups without an open step end at once, and then nothing has been loaded for the player.
  return IsRunningTutorial();
}

void TutorialSystem::StartAdditionalTutorial() {
  // Reached both from outside and from EndTutorial; the exchange keeps a second call from starting
  // the same groups twice.
  if (std::exchange(isAdditionalTutorialActive_, true)) return;
  for (const TutorialGroupPtr& group : runners_.additionalGroups.Create()) {
    if (!group->ShouldSkip()) runners_.additional.StartTutorial(group);
  }
}

void TutorialSystem::EndTutorial() {
  flags_.SetRunningTutorial(false);
  input_.EnableInput(true);
  StartAdditionalTutorial();
  missionBanners_.SetIsActive(true);
}

void TutorialSystem::LeaveLostBattle() {
  if (!IsRunningTutorial()) return;
  AbandonTutorial();
  // Set only when a run was really under way, so an ordinary lost battle does not start the
  // tutorial at Home.
  isResumedAtHome_ = true;
}

void TutorialSystem::AbandonTutorial() {
  flags_.SetRunningTutorial(false);
  runners_.checker.Abandon();
  input_.EnableInput(true);
}

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
