/*
 * Opens the close-up and passes it the sound player afterwards; a null or unrelated view fails the
 * cast and gets none.
 */
#include "Presentation/Unit/Presenter/UnitAcquireCloseUp.h"

#include "Presentation/Unit/View/UnitAcquireCloseUp.h"

namespace Vorlan::Presentation::Unit::Presenter {

void ModalUnitAcquireCloseUp::Render(std::shared_ptr<Domain::Unit::Model::ModalUnitAcquireCloseUpParameters> parameters) {
  if (auto* view = dynamic_cast<View::IModalUnitAcquireCloseUp*>(opener_.Open(parameters))) view->Initialize(sounds_);
}

}  // namespace Vorlan::Presentation::Unit::Presenter
