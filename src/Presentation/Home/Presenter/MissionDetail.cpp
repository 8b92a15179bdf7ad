#include "Presentation/Home/Presenter/MissionDetail.h"

#include "Presentation/Home/View/ModalMissionDetail.h"

namespace Vorlan::Presentation::Home::Presenter {

void ModalMissionDetail::Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalMissionDetailParameters> parameters) {
  auto* view = dynamic_cast<View::ModalMissionDetail*>(modals_.Open(parameters));
  if (!view) return;
  view->OnMove().Subscribe(lifetime_, [this, view](const Domain::Menu::HomeMenu::Model::Banner& banner) {
    if (banner.AppLinker) linker_.Do(*banner.AppLinker);
    view->Close();
  });
}

}  // namespace Vorlan::Presentation::Home::Presenter
