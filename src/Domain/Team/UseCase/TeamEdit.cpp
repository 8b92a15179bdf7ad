/*
 * Carries the player's edits from the lists and modals to the current team, then has the screen
 * drawn again. A unit change spans three steps that share one `UnitsReplacement`: the list records
 * the slot, the pick records the unit, and the replacement reads both.
 */
#include "Domain/Team/UseCase/TeamEdit.h"

#include "App/PreferencesUtility.h"
#include "Domain/Quest/UseCase/IQuestService.h"

namespace Vorlan::Domain::Team::UseCase {
namespace {

constexpr int NoCondition = -1;

void LogMissingSlot() { Log::Error("スロットが指定されていません"); }

Model::Team& CurrentTeam(Model::ITeamsObservable& teams) {
  const Model::TeamPtr team = teams.TeamList() ? teams.TeamList()->FindCurrentTeam() : nullptr;
  if (!team) Fail("There is no team to edit.");
  return *team;
}

}  // namespace

void TeamUpdate::Do(const Model::TeamPtr& team) {
  service_.RequestUpdateTeam(lifetime_, *team, [this, team] { succeeded_.OnNext(team); }, [this, team] { failed_.OnNext(team); });
}

AutoEdit::AutoEdit(Model::ITeamsObservable& teams, Model::ITeamAutoEditObserbable& units, Model::IGadgetAutoEdit& gadgets,
                   ITeamRenderable& screen) {
  // Gadgets are dealt out after the units have been placed and before the refresh, so one redraw
  // shows both. The lambda holds references to the constructor's arguments, which must outlive
  // this subscription.
  units.OnAutoEdit().Subscribe(lifetime_, [&] {
    gadgets.Execute(CurrentTeam(teams));
    screen.Refresh();
  });
}

void AutoEditDisplayer::Do(Model::TeamPtr team) {
  editor_.SetTeam(std::move(team));
  modal_.Do(editor_);
}

bool CheckTabLock::Do(Master::Model::QuestType questType, int chapterId, int questId) const {
  if (chapterId == NoCondition || questId == NoCondition) return false;
  const auto quest = quests_.GetQuest(questType, chapterId, questId);
  return quest && !quest->IsCleared;
}

bool CheckViewdTabUnlock::Do() { return App::PreferencesUtility::TestAndSet(store_, "IsViewdUnlockGadgetTab"); }

void GadgetListDisplayer::Do(const Model::SlotPtr& slot, const Model::GadgetSlotPtr& gadgetSlot) {
  if (!gadgetSlot) return LogMissingSlot();
  list_.Show(CurrentTeam(teams_).Slots());
  list_.SetSlot(slot, gadgetSlot);
}

void UnitListDisplayer::Do(const Model::SlotPtr& slot) {
  if (!slot) return LogMissingSlot();
  replacement_.SetSelectSlot(slot);
  list_.SetRemoveUnit(slot->Unit());
  list_.Show(sort_.GetUnits());
}

void UnitReplacement::Do() {
  list_.Hide();
  // A null unit empties the slot. Both arguments are worked out before the team changes, since
  // they depend on the unit still standing there.
  CurrentTeam(teams_).ReplaceUnit(replacement_.SelectSlotID(), replacement_.ReplaceUnit());
  screen_.Refresh();
}

void UnitReplacementDisplayer::Do(const Model::UnitPtr& unit) {
  // Recorded first, because `IsSameUnit` compares this pick with the slot's unit.
  replacement_.SetAfterUnit(unit);
  replacement_.IsSameUnit() ? replace_.Do() : comparison_.Show(replacement_);
}

}  // namespace Vorlan::Domain::Team::UseCase
