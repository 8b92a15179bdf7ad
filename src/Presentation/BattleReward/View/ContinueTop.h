#pragma once

#include <string>

#include "Domain/InGame/Model/Flow/Quest.h"
#include "Domain/User/Model/Wallet.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Label.h"
#include "Presentation/UsefulPass/View/AdSkipEffectView.h"

namespace Vorlan::Presentation::BattleReward::View {

/// The diamonds of the continues taken so far, which the server charges only with the win.
[[nodiscard]] int PendingDiamonds(const Domain::InGame::Model::IQuest& quest);
[[nodiscard]] bool CanPayForContinue(const Domain::InGame::Model::IQuest& quest, const Domain::User::Model::Wallet& wallet);

/// The choice after a defeat: continue for an advert or for diamonds, start again, or give up.
class ContinueTop final : public Engine::Component {
 public:
  /// The diamonds held follow the wallet for as long as the screen lives.
  void Construct(const Domain::User::Model::Wallet& wallet);
  void Show(const Domain::InGame::Model::IQuest& quest, const Domain::User::Model::Wallet& wallet, bool isAdSkip);

  [[nodiscard]] Stream<> OnRetire() const { return retireButton_->OnClick(); }
  [[nodiscard]] Stream<> OnRequestReTry() const { return retryButton_->OnClick(); }
  [[nodiscard]] Stream<> OnContinueAd() const { return continueAdButton_->OnClick(); }
  [[nodiscard]] Stream<> OnContinueDiamond() const { return continueDiamondButton_->OnClick(); }

 private:
  void ShowRemaining(Engine::Label& label, int used, int limit);

  /// The continue options, and what stands in their place in a quest without any.
  Engine::Ref<Engine::SceneObject> allRoot_{this, "allRoot"};
  Engine::Ref<Engine::SceneObject> giveUpRetryOnlyRoot_{this, "giveUpRetryOnlyRoot"};
  Engine::Ref<Engine::Label> freeDiamondCount_{this, "freeDiamondCount"};
  Engine::Ref<Engine::Label> diffFreeDiamondCount_{this, "diffFreeDiamondCount"};
  Engine::Ref<Engine::Label> paidDiamondCount_{this, "paidDiamondCount"};
  Engine::Ref<Engine::Label> diffPaidDiamondCount_{this, "diffPaidDiamondCount"};
  Engine::Ref<Engine::Label> remainingAdContinueCount_{this, "remainingAdContinueCount"};
  Engine::Ref<Engine::Label> remainingDiamondContinueCount_{this, "remainingDiamondContinueCount"};
  Engine::Ref<Engine::Label> continueCost_{this, "continueCost"};
  Engine::Field<std::string> remainingContinueCountFormat_{this, "remainingContinueCountFormat"};
  Engine::Ref<Engine::Button> retireButton_{this, "retireButton"};
  Engine::Ref<Engine::Button> retryButton_{this, "retryButton"};
  Engine::Ref<Engine::Button> continueAdButton_{this, "continueAdButton"};
  Engine::Ref<Engine::Button> continueDiamondButton_{this, "continueDiamondButton"};
  Engine::Ref<Engine::SceneObject> disabledContinueButton_{this, "disabledContinueButton"};
  Engine::Ref<Engine::SceneObject> disabledDiamondButton_{this, "disabledDiamondButton"};
  Engine::Ref<UsefulPass::View::AdSkipEffectView> adSkipEffectView_{this, "adSkipEffectView"};
};
using IContinueTop = ContinueTop;

/// The banner of a defeat, and the continue screen behind it.
class Defeat final : public Engine::Component {
 public:
  /// Ends when it is time for the continue screen.
  Routine Show();
  void Hide() { Object().SetActive(false); }

 private:
  Engine::Ref<Engine::Animator> banner_{this, "banner"};
  Engine::Ref<ContinueTop> continueTop_{this, "continueTop"};
};
using IDefeat = Defeat;

}  // namespace Vorlan::Presentation::BattleReward::View
