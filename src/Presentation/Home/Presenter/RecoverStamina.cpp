#include "Presentation/Home/Presenter/RecoverStamina.h"

#include "Presentation/Home/View/ModalRecoverStamina.h"

namespace Vorlan::Presentation::Home::Presenter {

void RecoverStamina::Render(std::shared_ptr<Domain::Home::Model::RecoverStaminaParameters> parameters) {
  auto* modal = dynamic_cast<View::ModalRecoverStamina*>(modals_.Open(parameters));
  if (!modal) return;
  // Any answer closes the modal, so a second tap could only pay twice.
  modal->OnStaminaRecover().First().Subscribe(modal->GetLifetime(), lifetime_.Guard([this, modal, parameters] {
    recover_.Do(*parameters->UserSelectStaminaItems, modal->GetLifetime().Guard([modal] { modal->Confirm(); }));
  }));
}

}  // namespace Vorlan::Presentation::Home::Presenter
