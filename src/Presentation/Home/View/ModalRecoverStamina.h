/*
 * Declares a dialog that keeps no choice of its own: the selection and the wallet arrive with the
 * parameters, and the members are only the widgets that show them.
 */
#pragma once

#include "Domain/Home/UseCase/RecoverStamina.h"
#include "Presentation/Item/View/StaminaItems.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Home::View {

/// Lets the player pick diamonds and items to restore stamina with, and shows what that would leave.
class ModalRecoverStamina final : public Modal::View::ModalView<Domain::Home::Model::RecoverStaminaParameters> {
 public:
  // Relays the tap and nothing more; the recovery itself is left to the subscriber.
  [[nodiscard]] Stream<> OnStaminaRecover() const { return recoverButton_->OnClick(); }

 private:
  using Selection = Domain::Item::Model::UserSelectStaminaItems;

  void OnInitialize(Domain::Home::Model::RecoverStaminaParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }
  void UpdateStamina(const Selection& selection, const Domain::User::Model::Wallet& wallet);
  void ShowDiamondUse(int use, const Domain::User::Model::Wallet& wallet);

  /// The first is the diamonds'.
  Engine::RefList<Item::View::UserSelectStaminaItem> rows_{this, "rows"};
  // Can be pressed only while the selection says that stamina can be recovered, checked again on
  // each update.
  Engine::Ref<Engine::Button> recoverButton_{this, "recoverButton"};
  Engine::Ref<Engine::Button> resetButton_{this, "resetButton"};
  Engine::Ref<Engine::Button> maxButton_{this, "maxButton"};
  Engine::Ref<Item::View::UseCrystalInfo> useCrystalInfo_{this, "useCrystalInfo"};
  // The two "before" labels are written once, on opening; the two "after" labels change with the
  // selection.
  Engine::Ref<Engine::Label> beforeDiamond_{this, "beforeDiamond"};
  Engine::Ref<Engine::Label> afterDiamond_{this, "afterDiamond"};
  Engine::Ref<Engine::Label> beforeStamina_{this, "beforeStamina"};
  Engine::Ref<Engine::Label> afterStamina_{this, "afterStamina"};
};

}  // namespace Vorlan::Presentation::Home::View
