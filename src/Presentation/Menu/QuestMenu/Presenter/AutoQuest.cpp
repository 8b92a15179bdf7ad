/*
 * Opens the modals for laps that run without a fight and wires what the player does in them to the
 * use cases. Each `Render` opens its modal, looks for the observable interface on it, and
 * subscribes for the modal's lifetime. Callbacks that touch the presenter are mostly wrapped in
 * its own lifetime guard, since modal and presenter can end in either order. Starting a run is a
 * relay: count confirmed, request taken, animation played, home menu. Cancelling closes the modal
 * first, then compares the player before and after the request.
 */
#include "Presentation/Menu/QuestMenu/Presenter/AutoQuest.h"

#include "App/Modal/AbstractModal.h"
#include "Core/Log.h"
#include "Engine/Scene/Handle.h"

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

using namespace Domain::Menu::QuestMenu::Model;
using Domain::Quest::Model::QuestPtr;

void AutoQuestSetting::Render(std::shared_ptr<AutoQuestSettingParameters> parameters) {
  App::Modal::AbstractModal* modal = modals_.Open(parameters);
  auto* view = dynamic_cast<IAutoQuestSettingObservable*>(modal);
  // The cast also gives null for a null modal, so nothing below runs without a view.
  if (!view) return;
  const Engine::Handle<App::Modal::AbstractModal> handle(modal);
  // The modal can outlive this presenter, which goes with the home scene: then it starts nothing, and an animation that is
  // under way still lets it close.
  view->OnAutoStart().Subscribe(modal->GetLifetime(), lifetime_.Guard([this, parameters, handle, view](int count) {
    // The answer is bound to the presenter and not to the modal, so it still arrives after a
    // close. `view` is the same object as the modal, so the handle has to be tested before it is
    // used.
    setting_.Do(parameters->Quest, count, lifetime_.Guard([this, parameters, handle, view] {
      // The run has started even if the player closed the modal meanwhile; only its animation is lost.
      if (!handle || handle->IsDuringCloseAnimation()) return menus_.Transition(App::Menu::Home);
      parameters->IsClose = false;
      view->OnAutoAnimStart();
    }));
  }));
  view->OnAutoAnimFinish().Subscribe(
      modal->GetLifetime(),
      [parameters, handle, home = lifetime_.Guard([this] { menus_.Transition(App::Menu::Home); })]() mutable {
        // Only the way home is guarded here. Raising the flag and confirming need just the modal,
        // and the flag, lowered for the animation, goes up before `Confirm`.
        parameters->IsClose = true;
        handle->Confirm();
        home();
      });
  view->OnDetailOpen().Subscribe(modal->GetLifetime(), lifetime_.Guard([this, parameters] {
    detail_.Render(std::make_shared<AutoQuestTimeDetailParameters>(parameters->Quest));
  }));
}

void AutoQuestCancel::Render(std::shared_ptr<AutoQuestCancelParameters> parameters) {
  App::Modal::AbstractModal* modal = modals_.Open(parameters);
  auto* view = dynamic_cast<IAutoQuestCancelObservable*>(modal);
  if (!view) return;
  const auto refresh = parameters->RefreshBtnCallback;
  // Runs at a cancel too, so the refresh then happens twice: at the close and again when the
  // result arrives.
  view->OnClose().Subscribe(modal->GetLifetime(), lifetime_.Guard([refresh] { CallIfPresent(refresh); }));
  view->OnCancelStart().Subscribe(modal->GetLifetime(), lifetime_.Guard([this, modal, refresh] { Cancel(*modal, refresh); }));
}

void AutoQuestCancel::Cancel(App::Modal::AbstractModal& modal, const std::function<void()>& refresh) {
  modal.Confirm();
  const auto& run = player_.autoQuestBattle;
  QuestPtr quest = services_.quests.GetQuest(run.QuestType.Value(), run.ChapterId.Value(), run.QuestId.Value());
  // Falls back to the quest that the modal was opened with. If that is null as well, the cost is 0
  // and the mission list stays empty.
  if (!quest) quest = std::static_pointer_cast<AutoQuestCancelParameters>(modal.GetParameters())->Quest;
  const auto teams = services_.teams.RequestGetTeams();
  // A copy of the values before the request: `player_` refers to live data, which the lambda below
  // reads again to see what changed.
  Domain::Home::UseCase::VictoryResult result{.PrevPlayerExp = player_.attribute.TotalExp.Value(),
                                              .PrevPlayerStamina = player_.attribute.GetNowStamina(),
                                              .StaminaCost = quest ? quest->Cost : 0,
                                              .IsExpBoost = player_.expBoost.IsBoostOn(),
                                              .Quest = quest,
                                              .Team = teams ? teams->FindCurrentTeam() : nullptr};
  if (quest) {
    // Flags in mission order, as they stood before the result: cleared, open, cleared gives 1, 0,
    // 1.
    for (const auto& mission : quest->QuestMissions.Missions) result.ClearMissions.push_back(mission.IsCleared ? 1 : 0);
  }
  const auto shown = [this, result, refresh](const Domain::BattleResult::Model::BattleResultInfo& info) mutable {
    // Comes before the early return, so the caller refreshes even when no lap was paid. With 1200
    // experience before and after it ends there; with 1350 after, the result is shown.
    CallIfPresent(refresh);
    // No lap was over, so there is nothing to show.
    if (player_.attribute.TotalExp.Value() == result.PrevPlayerExp) return;
    result.BattleResultInfo = info;
    if (result.Quest) {
      services_.results.DisplayVictoryResult(result);
    } else {
      Log::Error("The cancelled auto run's quest is unknown, so its result is not shown.");
    }
    services_.analytics.SendEvent(Domain::Analytics::EventType::LevelAchieved, {.Level = info.PlayerLevelUp.PlayerLevelUpValue});
  };
  // `shown` holds a bare `this`, so the request is given the presenter's lifetime.
  services_.requests.RequestAutoBattleResult(lifetime_, run.QuestType.Value(), shown, {});
}

void QuestSkip::Render(std::shared_ptr<QuestSkipParameters> parameters) {
  App::Modal::AbstractModal* modal = modals_.Open(parameters);
  auto* view = dynamic_cast<IQuestSkipObservable*>(modal);
  if (!view) return;
  view->OnSkipStart().Subscribe(modal->GetLifetime(), lifetime_.Guard([this, modal, parameters](int count) {
    skip_.Do(parameters->Quest, count, parameters->OnRequestSkip);
    modal->Confirm();
  }));
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter
