/*
 * Opens a modal, then hands its view the sound player or the unit list through a renderer
 * interface found by dynamic_cast. A null or unrelated view fails the cast, and the hand-over is
 * skipped silently.
 */
#include "Presentation/Unit/Presenter/AwakingModals.h"

#include "Presentation/Unit/View/AwakingModals.h"

namespace Vorlan::Presentation::Unit::Presenter {

void ModalUnitAwakingLevelUpCloseUp::Render(
    std::shared_ptr<Domain::Unit::Model::ModalUnitAwakingLevelUpCloseUpParameters> parameters) {
  if (auto* view = dynamic_cast<View::IModalUnitAwakingLevelUpCloseUpRenderer*>(opener_.Open(parameters)))
    view->Initialize(sounds_);
}

void ModalArousalInfo::Render(std::shared_ptr<Domain::Unit::Model::ModalArousalInfoParameters> parameters) {
  if (auto* view = dynamic_cast<View::IModalArousalInfoRenderer*>(opener_.Open(parameters))) view->Show(parameters->Units);
}

}  // namespace Vorlan::Presentation::Unit::Presenter
