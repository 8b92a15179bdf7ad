/*
 * Brings a victory that nobody watched into a result modal. Display holds the unit and gadget
 * pop-ups back, fetches a cycle event's data again where the quest belongs to one, and hands the
 * result to the subclass's Open. Open only chooses the type of the parameters, filled by DetailOf,
 * and passes them to Render, which opens the modal and connects it to its view. The pop-ups are
 * released here only on the fetch's other callback or when no fitting modal opens.
 */
#include "Presentation/Home/Presenter/BattleResults.h"

#include "Core/Log.h"
#include "Presentation/Home/View/ModalBattleResult.h"

namespace Vorlan::Presentation::Home::Presenter {

using Domain::Home::UseCase::VictoryResult;
using Domain::Master::Model::QuestType;

void UnwatchedVictory::Display(VictoryResult result) {
  // Checked before the hold, so a result that is dropped here leaves the pop-ups as they were.
  if (!result.Quest) return Log::Error("A result without its quest cannot be shown.");
  // The answer's new heroes and awakenings wait for the result's rewards, even while the event is fetched again.
  HoldPopUps(true);
  if (result.Quest->QuestType() != QuestType::CycleEvent) return Open(std::move(result));
  const int eventId = result.Quest->ChapterID;
  // The callback owns a copy of the result, as Display may have returned before the answer comes;
  // `mutable` lets it change that copy and move it on.
  use_.events.RequestCycleEventData(
      lifetime_, eventId,
      [this, result](const Domain::Menu::CycleEventMenu::Model::CycleEventData& data) mutable {
        // Stored before the bonuses are applied, because ApplyEventBonuses reads its group from
        // this shared event.
        use_.event.EventData = data;
        use_.event.UserEventData = use_.events.GetUserEventData(data.EventId);
        if (result.Team) ApplyEventBonuses(*result.Team);
        if (isQuestReread_) {
          const auto& quest = *result.Quest;
          // The run may have cleared missions; a quest that the fetch no longer lists keeps the
          // flags from before it.
          if (auto reread = use_.quests.GetQuest(quest.QuestType(), quest.ChapterID, quest.ID)) {
            // Rebuilt in the order of the quest's missions: cleared, open, cleared becomes 1, 0,
            // 1.
            result.ClearMissions.clear();
            for (const auto& mission : reread->QuestMissions.Missions) result.ClearMissions.push_back(mission.IsCleared ? 1 : 0);
            // Comes last, since `quest` refers into the old result.Quest, which this assignment
            // may free.
            result.Quest = std::move(reread);
          }
        }
        Open(std::move(result));
      },
      lifetime_.Guard([this] { HoldPopUps(false); }));
}

void UnwatchedVictory::ApplyEventBonuses(const Domain::Team::Model::Team& team) const {
  const int group = use_.event.EventData ? use_.event.EventData->PointBuffUnitSettingGroupId : -1;
  for (const auto& slot : team.Slots()) {
    if (!slot || !slot->Unit()) continue;
    auto& unit = *slot->Unit();
    use_.units.RequestUpdateUnitEventBonus(unit, use_.units.RequestUnitEventBonus(unit.Profile().UnitID, group));
  }
}

// With its body in this source file the template can be instantiated only here, as both Open
// methods do.
template <class Parameters>
void UnwatchedVictory::Render(const std::shared_ptr<Parameters>& parameters, const VictoryResult& result) {
  // The quest is read without a check, because Display lets no result without one through to Open.
  toInGameDto_ = Domain::SceneDTO::ToInGameDTO{result.Quest->Battle, result.Team};
  App::Modal::AbstractModal* modal = use_.modals.Open(parameters);
  // A cast of a null pointer gives null, so the one check below covers both a modal that did not
  // open and one of the wrong type.
  auto* view = dynamic_cast<View::IBattleResultRenderer*>(modal);
  auto* events = dynamic_cast<View::IBattleResultObservable*>(modal);
  if (!view || !events) return HoldPopUps(false);
  events->OnClickClose().Subscribe(modal->GetLifetime(), [parameters] { parameters->Close(); });
  view->Show({parameters->VictoryDetail, toInGameDto_, result.Quest}, container_, {use_.newUnits, use_.gadgetLevels},
             [parameters] { parameters->IsClose = true; });
}

namespace {

Domain::InGame::Model::VictoryDetail DetailOf(const VictoryResult& result) {
  return {.PrevRecord = result.PrevRecord,
          .LatestRecord = result.LatestRecord,
          .PrevPlayerExp = result.PrevPlayerExp,
          .PrevPlayerStamina = result.PrevPlayerStamina,
          .StaminaCost = result.StaminaCost,
          .ClearMissions = result.ClearMissions,
          .BattleResultInfo = result.BattleResultInfo,
          .IsExpBoost = result.IsExpBoost,
          .IsContinue = false,
          .IsHomeResult = true};
}

}  // namespace

void AutoBattleResultDisplayer::Open(VictoryResult result) {
  Render(std::make_shared<Domain::Home::Model::AutoBattleResultDisplayerParameters>(DetailOf(result)), result);
}

void SkipBattleResult::Open(VictoryResult result) {
  Render(std::make_shared<Domain::Home::Model::SkipBattleResultParameters>(DetailOf(result)), result);
}

}  // namespace Vorlan::Presentation::Home::Presenter
