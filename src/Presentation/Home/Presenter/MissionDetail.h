#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"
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

/// The detail of a mission whose link is checked when the modal opens, and whose refusal is told over the modal.
[[nodiscard]] Domain::Menu::HomeMenu::Model::MissionDetail MissionDetailOf(
    std::string missionText, Domain::Menu::HomeMenu::Model::Banner banner, std::vector<Domain::Item::Model::Reward> rewards,
    const Domain::AppLinker::UseCase::ICheckAppLinkerTransition& links, App::PopupTextSystem::IPopupTextSystem& popups);

}  // namespace Vorlan::Presentation::Home::Presenter
