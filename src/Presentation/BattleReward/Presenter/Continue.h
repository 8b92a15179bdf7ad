/*
 * Leads the player from a lost battle to a continue, or back to the home screen. `ShowDefeat`
 * plays the banner and then opens the continue screen, whose presses run the private methods.
 * Those go through the quest first, and the battle or the home screen follows only from its
 * success callback.
 */
#pragma once

#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Domain/AdReward/UseCase/IAdRewardRenderable.h"
#include "Domain/InGame/UseCase/Flow/ContinueBattle.h"
#include "Domain/Load/UseCase/ConnectingScene.h"
#include "Domain/SceneDTO/ToHomeDTO.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Presentation/BattleReward/View/ContinueTop.h"

namespace Vorlan::Presentation::BattleReward::Presenter {

/// Shows each defeat, and carries out the continue or the retreat that the player chooses.
class Continue final : public Subscriber {
 public:
  struct Services {
    Domain::InGame::Model::IQuest& quest;
    Domain::InGame::UseCase::IContinueBattle& battle;
    const Domain::User::Model::Wallet& wallet;
    const Domain::UsefulPass::UseCase::IUsefulPassService& passes;
    Domain::AdReward::UseCase::IAdRewardRenderable& adverts;
    App::PopupTextSystem::IPopupTextSystem& popups;
    Domain::SceneDTO::IHomeLoader& home;
    Domain::Load::UseCase::IConnectingSceneObserver& connecting;
  };

  Continue(View::IDefeat& defeat, View::IContinueTop& screen, const Domain::InGame::Model::IJudgement& judgement,
           const Services& services);
  void ShowDefeat();

 private:
  void ContinueByAd();
  void ContinueByDiamond();
  void Retire();

  View::IDefeat& defeat_;
  View::IContinueTop& screen_;
  // Copied, but its members are references, so all the services must outlive this presenter.
  Services use_;
};

}  // namespace Vorlan::Presentation::BattleReward::Presenter
