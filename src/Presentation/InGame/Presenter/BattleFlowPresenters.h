#pragma once

#include "App/BackKey/IBackKeyManager.h"
#include "App/SceneManager/ISceneSystem.h"
#include "App/Sound/ISoundPlayer.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/InGame/Model/Flow/BattleControls.h"
#include "Domain/InGame/UseCase/Flow/InGameStatusController.h"
#include "Domain/SceneDTO/ToHomeDTO.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Presentation/BattleReward/Presenter/Retry.h"
#include "Presentation/InGame/View/Hud/BattleButtons.h"
#include "Presentation/InGame/View/Map/AllyBaseAnimator.h"

namespace Vorlan::Presentation::InGame::View {
class IUnitDetail;
class IEnemyDetail;
}  // namespace Vorlan::Presentation::InGame::View

namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Presentation::InGame::Presenter {

/// Plays the start banner whenever the battle announces its start, once the loading screen has gone; when it ends, the ally
/// bases greet the battle and play starts.
class StartAnimationPresenter final : public Subscriber {
 public:
  StartAnimationPresenter(View::IStartAnimator& banner, Domain::InGame::UseCase::IInGameStatusController& status,
                          App::Sound::ISoundPlayer& sounds, View::IAllyBaseAnimator& allyBases,
                          const App::SceneManager::ISceneSystem& scenes, const FrameLoop& loop);

 private:
  Lifetime waiting_;
};

/// Pauses the battle, and offers to play on, to start again or to give up and go back to the quest.
class PausePresenter final : public Subscriber {
 public:
  struct Services {
    Domain::InGame::UseCase::IInGameStatusController& status;
    const Domain::Tutorial::System::UseCase::ITutorial& tutorial;
    const Domain::Tutorial::System::UseCase::ITutorialInputEnableManager& tutorialInput;
    const Battle::IUnitDetailObservable& unitDetail;
    const Battle::IEnemyDetailObservable& enemyDetail;
    Domain::Common::UseCase::IConfirmMessageRenderable& questions;
    Battle::IQuest& quest;
    Domain::SceneDTO::IHomeLoader& home;
    BattleReward::Presenter::Retry& retry;
    const FrameLoop& loop;
  };

  PausePresenter(View::IPauseButtonView& button, View::IPauseView& panel, const Services& services);

  /// Refused while a tutorial step or a detail panel is open. The button is grey while a lesson holds it from the player.
  void Pause();
  void Resume();

 private:
  void ConfirmGiveUp();

  View::IPauseView& panel_;
  Services use_;
};
using IPausePresenter = PausePresenter;

/// Lets the back key close an open detail panel first, and otherwise pause a battle in play.
class InGameBackKeyPresenter final : public Subscriber {
 public:
  struct Details {
    View::IUnitDetail& unitDetail;
    View::IEnemyDetail& enemyDetail;
    const Battle::IUnitDetailObservable& unitDetailVisibility;
    const Battle::IEnemyDetailObservable& enemyDetailVisibility;
  };

  InGameBackKeyPresenter(App::BackKey::IBackKeyManager& backKeys, IPausePresenter& pause,
                         const Domain::InGame::UseCase::IInGameStatusController& status, const Details& details);

  void Dispose() override;

 private:
  /// Replaces `action` by one of `type` that runs `callback` while `isOn`, or by none.
  void Renew(App::BackKey::BackKeyActionPtr& action, bool isOn, App::BackKey::BackKeyActionType type,
             std::function<void()> callback);

  App::BackKey::IBackKeyManager& backKeys_;
  App::BackKey::BackKeyActionPtr pauseAction_;
  App::BackKey::BackKeyActionPtr unitDetailAction_;
  App::BackKey::BackKeyActionPtr enemyDetailAction_;
};

}  // namespace Vorlan::Presentation::InGame::Presenter
