/*
 * Shows what a re-battle costs and the stamina before and after it. Apply locks both buttons, and
 * they stay locked until `ReDisplay`, which also serves the first display.
 */
#include "Presentation/BattleReward/View/ModalBattleRestart.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::BattleReward::View {

VORLAN_COMPONENT(ModalBattleRestart);

void ModalBattleRestart::OnInitialize(Domain::BattleReward::Model::BattleRestartParameters& parameters) {
  staminaCost_ = parameters.Cost;
  message_->SetText(Format(*messageFormat_, staminaCost_));
  cost_->SetText(std::to_string(staminaCost_));
  // Needs `staminaCost_` set above, as the stamina left is worked out from it: 30 held at a cost
  // of 10 shows 20.
  ReDisplay(parameters.BeforeStamina);
  cancelButton_->OnClick().Subscribe(lifetime_, [this] { Close(); });
  applyButton_->OnClick().Subscribe(lifetime_, [this, &parameters] {
    // Locked before the callback, which may itself lead to `ReDisplay`; locking afterwards would
    // undo that unlock.
    SetInteractable(false);
    CallIfPresent(parameters.OnApply);
  });
}

void ModalBattleRestart::ReDisplay(int stamina) {
  beforeStamina_->SetText(std::to_string(stamina));
  afterStamina_->SetText(std::to_string(stamina - staminaCost_));
  SetInteractable(true);
}

void ModalBattleRestart::SetInteractable(bool interactable) {
  applyButton_->SetInteractable(interactable);
  cancelButton_->SetInteractable(interactable);
}

}  // namespace Vorlan::Presentation::BattleReward::View
