/*
 * Asks the player to confirm the return to the title, and on OK closes itself and runs the action
 * given in the parameters.
 */
#include "Domain/BackKey/Model/TitleBackParameters.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::BackKey::View {
namespace {

using Domain::BackKey::Model::TitleBackParameters;

/// Asks whether to go back to the title screen.
class ModalTitleBack final : public Modal::View::ModalView<TitleBackParameters> {
  void OnInitialize(TitleBackParameters& parameters) override {
    okButton_->OnClick().Subscribe(lifetime_, [this, &parameters] {
      Close();
      // Runs after Close, so the parameters must still be alive here. Without an action, OK just
      // closes the modal.
      if (parameters.OnApply) parameters.OnApply();
    });
  }

  Engine::Ref<Engine::Button> okButton_{this, "okButton"};
};

}  // namespace

VORLAN_COMPONENT(ModalTitleBack);

}  // namespace Vorlan::Presentation::BackKey::View
