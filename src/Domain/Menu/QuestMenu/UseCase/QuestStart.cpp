/*
 * Sends the current team into a quest in three ways: a battle fought now, laps skipped, and laps
 * started to run on their own. Each way looks up the current team, stops if there is none, and
 * puts quest and team into a `Sortie` for the quest service. What follows waits for the service's
 * callbacks.
 */
#include "Domain/Menu/QuestMenu/UseCase/QuestStart.h"

#include "Core/Log.h"

namespace Vorlan::Domain::Menu::QuestMenu::UseCase {
namespace {

using Quest::Model::QuestPtr;
using Team::Model::TeamPtr;

constexpr std::string_view NoTeam = "チームが編成されていません";

/// None, with an error log, for a player without teams.
TeamPtr CurrentTeam(const Team::Model::ITeams& teams) {
  // A missing list and a list without a current team both end as null, so callers need a single
  // check.
  TeamPtr team = teams.TeamList() ? teams.TeamList()->FindCurrentTeam() : nullptr;
  if (!team) Log::Error("{}", NoTeam);
  return team;
}

Sortie SortieOf(const Quest::Model::Quest& quest, const Team::Model::Team& team) {
  // Filled by position: three of the four fields are `int`, so a swapped order would still
  // compile.
  return {quest.QuestType(), quest.ChapterID, quest.ID, team.ID()};
}

}  // namespace

void QuestStart::Do(const QuestPtr& quest) {
  const TeamPtr team = CurrentTeam(teams_);
  if (!team) return;
  if (team->IsEmpty()) return Log::Error("{}", NoTeam);
  // The callback keeps its own pointers, so the team named in the request enters the battle even
  // if the current team changes before the answer.
  service_.RequestBattleStart(lifetime_, SortieOf(*quest, *team), [this, quest, team] { TransitionBattle(*quest, team); }, {});
}

void QuestStart::TransitionBattle(const Quest::Model::Quest& quest, const TeamPtr& team) {
  story_.PlayScenarios({
      .ScenarioParameters = quest.QuestStartScenarioParameters,
      .Timing = App::Scenario::ScenarioPlayTiming::Start,
      .IsResumeBgm = false,
      .NextScene = App::Scenario::Const::InGameSceneName,
      .NextSceneParameter = SceneDTO::ToInGameDTO{quest.Battle, team},
  });
}

void QuestSkip::Do(const QuestPtr& quest, int count, std::function<void()> onRequestSkip) {
  const TeamPtr team = CurrentTeam(teams_);
  if (!team) return;
  // Experience and stamina are read before the request goes out, so the result is shown against
  // the values from before the skip.
  Home::UseCase::VictoryResult shown{
      .PrevPlayerExp = player_.TotalExp.Value(),
      .PrevPlayerStamina = player_.GetNowStamina(),
      .StaminaCost = quest->Cost,
      .IsExpBoost = expBoost_.IsBoostOn(),
      .Quest = quest,
      .Team = team,
  };
  for (const auto& mission : quest->QuestMissions.Missions) shown.ClearMissions.push_back(mission.IsCleared ? 1 : 0);

  const Sortie sortie = SortieOf(*quest, *team);
  const auto succeeded = [this, shown, onRequestSkip](const BattleResult::Model::BattleResultInfo& result) mutable {
    if (onRequestSkip) onRequestSkip();
    shown.BattleResultInfo = result;
    results_.DisplayVictoryResult(shown);
    analytics_.SendEvent(Analytics::EventType::LevelAchieved, {.Level = result.PlayerLevelUp.PlayerLevelUpValue});
  };
  const auto failed = [=] {
    Log::Info("QuestSkip failed: {}, {}, {}, {}", sortie.ChapterId, sortie.QuestId, sortie.TeamId, count);
  };
  service_.RequestSkipBattle(lifetime_, sortie, count, succeeded, failed);
}

void AutoQuestSetting::Do(const QuestPtr& quest, int count, std::function<void()> successCallback) {
  // Without a team, neither the request nor `successCallback` runs.
  if (const TeamPtr team = CurrentTeam(teams_)) {
    service_.RequestAutoBattleStart(lifetime_, SortieOf(*quest, *team), count, std::move(successCallback), {});
  }
}

}  // namespace Vorlan::Domain::Menu::QuestMenu::UseCase
