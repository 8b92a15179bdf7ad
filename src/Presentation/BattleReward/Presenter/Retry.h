#pragma once

#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Home/UseCase/RecoverStamina.h"
#include "Domain/InGame/UseCase/Flow/ResultPorts.h"
#include "Presentation/BattleReward/View/ContinueTop.h"
#include "Presentation/BattleReward/View/ResultRewards.h"

namespace Vorlan::Presentation::BattleReward::Presenter {

/// The three ways to play the quest again: for free after a defeat or from the pause panel, and for stamina after a win.
class Retry final : public Subscriber {
 public:
  struct Services {
    Domain::InGame::UseCase::IQuestReTry& retry;
    const Domain::InGame::Model::IQuest& quest;
    const Domain::Quest::UseCase::IQuestService& quests;
    const Domain::User::Model::UserAttribute& player;
    Domain::Home::UseCase::IRecoverStaminaDisplayer& recovery;
    Domain::Common::UseCase::IConfirmMessageRenderable& questions;
    App::Modal::IModalSystem& modals;
    App::PopupTextSystem::IPopupTextSystem& popups;
  };

  Retry(View::IResultRewards& result, const View::IContinueTop& continueTop, const Services& services);

  /// For the pause panel. Cancelling leaves the battle paused.
  void ConfirmRestart();

 private:
  void OfferReBattle();
  void ApplyReBattle();

  View::IResultRewards& result_;
  Services use_;
};

}  // namespace Vorlan::Presentation::BattleReward::Presenter
