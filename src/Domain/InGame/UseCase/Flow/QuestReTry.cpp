/*
 * Restarts a quest, either from the same hand-over data or as a new battle that the server must
 * first grant.
 */
#include "Domain/InGame/UseCase/Flow/QuestReTry.h"

#include "Core/Log.h"
#include "Domain/Team/Model/Teams.h"
#include "Domain/Unit/Model/Profile.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

void CopyEventBonuses(const Unit::Model::IOutGameDeck& from, Team::Model::Team& to) {
  for (const auto& [unit, gadgets] : from.DeckSlots()) {
    // Heroes that have left the team are skipped, and newcomers keep the bonus they have.
    if (const auto slot = to.FindSlotByUnit(unit->Profile().UnitID)) to.ReplaceEventBonus(slot->ID(), unit->EventBonus());
  }
}

}  // namespace

void QuestReTry::Do(bool isSaveDTO) {
  if (isConnecting_) return;
  isSaveDTO ? loader_.LoadScene(handOver_) : StartNewBattle();
}

void QuestReTry::StartNewBattle() {
  const auto team = teams_.RequestGetTeams()->FindCurrentTeam();
  if (!team) Fail("There is no team to retry the quest with");
  if (handOver_.OutGameDeck) CopyEventBonuses(*handOver_.OutGameDeck, *team);
  // A copy, so the current battle's hand-over stays unchanged.
  SceneDTO::ToInGameDTO next = handOver_;
  next.OutGameDeck = team;

  const auto& quest = *handOver_.Quest;
  // Holds `next` by value, so it is still valid when the answer comes.
  const auto load = [this, next] {
    isConnecting_ = false;
    loader_.LoadScene(next);
  };
  // Both callbacks clear this flag; if failure left it set, every later retry would be ignored.
  isConnecting_ = true;
  quests_.RequestBattleStart(lifetime_,
                             {quest.QuestTypeProperty(), quest.ChapterIdProperty(), quest.QuestIdProperty(), team->ID()}, load,
                             [this] { isConnecting_ = false; });
}

}  // namespace Vorlan::Domain::InGame::UseCase
