#pragma once

#include "App/Modal/IModalSystem.h"
#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionPorts.h"

namespace Vorlan::Presentation::Home::Presenter {

/// Opens a mission's detail; its move button follows the mission's link and closes the modal.
class ModalMissionDetail final : public Domain::Menu::HomeMenu::UseCase::IModalMissionDetailRenderable, public Subscriber {
 public:
  ModalMissionDetail(App::Modal::IModalSystem& modals, Domain::AppLinker::UseCase::IAppLinker& linker)
      : modals_(modals), linker_(linker) {}
  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalMissionDetailParameters> parameters) override;

 private:
  App::Modal::IModalSystem& modals_;
  Domain::AppLinker::UseCase::IAppLinker& linker_;
};

}  // namespace Vorlan::Presentation::Home::Presenter
