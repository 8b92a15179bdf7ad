/*
 * Declares the wheel's view, which has no timing or outcome of its own: its caller turns it
 * through Rotate, reads the angle through NowAngle, and hears roll and skip taps as streams. The
 * buttons swap with the rolling state, and the confirm look swaps with the normal frame.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Item/View/Reward.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/Interface/CycleEventViews.h"

/// The cycle event's roulette.
namespace Vorlan::Presentation::Menu::CycleEventMenu::View {

/// The wheel of eight rewards, one a square, with its roll and skip buttons.
class Roulette final : public Engine::Component, public Presenter::IRouletteRenderer, public Presenter::IRouletteObservable {
 public:
  // Normalised to one turn, so it can differ from the value given to Rotate by whole turns.
  [[nodiscard]] float NowAngle() const override;
  void SetPointText(std::uint64_t value, std::uint64_t needValue) override;
  void SetRewards(const std::vector<Domain::Item::Model::Reward>& rewardItems) override;
  void SetRollableCountText(int value) override;
  // Sets the wheel at once; a smooth spin needs repeated calls with advancing angles.
  void Rotate(float targetAngle) override;
  void SetActiveButton(bool isRolling) override;
  // This and HideConfirm share SetConfirm, so that the confirm frame and the normal frame are
  // never both switched on by it.
  void ShowConfirm() override { SetConfirm(true); }
  void HideConfirm() override { SetConfirm(false); }
  void SetActiveRollEffect(bool isActive) override { rollEffect_->SetActive(isActive); }

  [[nodiscard]] Stream<> OnRollRoulette() const override { return rollButton_->OnClick(); }
  [[nodiscard]] Stream<> OnSkipRoulette() const override { return skipButton_->OnClick(); }

 private:
  // Starts at rest, with roll shown and skip hidden, whatever the scene was saved with.
  void Awake() override { SetActiveButton(false); }
  void SetConfirm(bool isConfirm);

  Engine::Ref<Engine::Label> pointText_{this, "pointText"};
  Engine::Ref<Engine::SceneObject> rouletteBody_{this, "rouletteBody"};
  // One element per square; its size, not the reward list's, decides how many are filled.
  Engine::RefList<Item::View::Reward> rewards_{this, "rewards"};
  Engine::Ref<Engine::Button> rollButton_{this, "rollButton"};
  Engine::Ref<Engine::Label> rollPointText_{this, "rollPointText"};
  Engine::Ref<Engine::Label> rollCountText_{this, "rollCountText"};
  Engine::Ref<Engine::Button> skipButton_{this, "skipButton"};
  Engine::Ref<Engine::SceneObject> confirmBand_{this, "confirmBand"};
  Engine::Ref<Engine::SceneObject> normalFrame_{this, "normalFrame"};
  Engine::Ref<Engine::SceneObject> confirmFrame_{this, "confirmFrame"};
  Engine::Ref<Engine::SceneObject> rollEffect_{this, "rollEffect"};
};

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
