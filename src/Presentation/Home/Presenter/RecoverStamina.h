#pragma once

#include "App/Modal/IModalSystem.h"
#include "Domain/Home/UseCase/RecoverStamina.h"

namespace Vorlan::Presentation::Home::Presenter {

/// Opens the stamina recovery, sends what the player picks, and closes it with the answer.
class RecoverStamina final : public Domain::Home::UseCase::IRecoverStaminaRenderable, public Subscriber {
 public:
  RecoverStamina(App::Modal::IModalSystem& modals, Domain::Home::UseCase::IRecoverStamina& recover)
      : modals_(modals), recover_(recover) {}
  void Render(std::shared_ptr<Domain::Home::Model::RecoverStaminaParameters> parameters) override;

 private:
  App::Modal::IModalSystem& modals_;
  Domain::Home::UseCase::IRecoverStamina& recover_;
};

}  // namespace Vorlan::Presentation::Home::Presenter
