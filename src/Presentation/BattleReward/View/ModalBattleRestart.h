#pragma once

#include <string>

#include "Domain/BattleReward/BattleReward.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::BattleReward::View {

/// How the re-battle question is refreshed once the player has recovered stamina.
class IBattleRestartRenderer {
 public:
  virtual ~IBattleRestartRenderer() = default;
  /// Shows `stamina` as the stamina before, and takes presses again.
  virtual void ReDisplay(int stamina) = 0;
};

/// Asks whether to pay the stamina for the same quest again. Applying locks it until `ReDisplay`.
class ModalBattleRestart final : public Modal::View::ModalView<Domain::BattleReward::Model::BattleRestartParameters>,
                                 public IBattleRestartRenderer {
 public:
  void ReDisplay(int stamina) override;

 private:
  void OnInitialize(Domain::BattleReward::Model::BattleRestartParameters& parameters) override;
  void SetInteractable(bool interactable);

  Engine::Field<std::string> messageFormat_{this, "messageFormat"};
  Engine::Ref<Engine::Label> message_{this, "message"};
  Engine::Ref<Engine::Label> cost_{this, "cost"};
  Engine::Ref<Engine::Label> beforeStamina_{this, "beforeStamina"};
  Engine::Ref<Engine::Label> afterStamina_{this, "afterStamina"};
  Engine::Ref<Engine::Button> applyButton_{this, "applyButton"};
  Engine::Ref<Engine::Button> cancelButton_{this, "cancelButton"};
  int staminaCost_ = 0;
};

}  // namespace Vorlan::Presentation::BattleReward::View
