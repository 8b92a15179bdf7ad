/*
 * Opens a mission's detail and wires its move button, and builds the data behind such a detail.
 * The link check and the popup travel in that data as functions, so whoever holds it can call them
 * without the two services at hand.
 */
#include "Presentation/Home/Presenter/MissionDetail.h"

#include "Presentation/Home/View/ModalMissionDetail.h"

namespace Vorlan::Presentation::Home::Presenter {

void ModalMissionDetail::Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalMissionDetailParameters> parameters) {
  auto* modal = modals_.Open(parameters);
  auto* view = dynamic_cast<View::IModalMissionDetailObservable*>(modal);
  if (!view) return;
  // The modal can outlive this presenter, which goes with the home scene: then its link leads nowhere, and it still closes.
  view->OnMove().Subscribe(modal->GetLifetime(),
                           [modal, follow = lifetime_.Guard([this](const Domain::AppLinker::Model::AppLinker& link) {
                             linker_.Do(link);
                           })](const Domain::Menu::HomeMenu::Model::Banner& banner) mutable {
                             // A banner without a link just closes the modal. The close comes
                             // last, because this handler is itself bound to the modal's lifetime.
                             if (banner.AppLinker) follow(*banner.AppLinker);
                             modal->Close();
                           });
}

}  // namespace Vorlan::Presentation::Home::Presenter

namespace Vorlan::Presentation::Home::Presenter {

// Text, banner and rewards are taken by value and moved on. The two services are captured by
// reference, so they must outlive the detail and each copy of its functions.
Domain::Menu::HomeMenu::Model::MissionDetail MissionDetailOf(std::string missionText,
                                                             Domain::Menu::HomeMenu::Model::Banner banner,
                                                             std::vector<Domain::Item::Model::Reward> rewards,
                                                             const Domain::AppLinker::UseCase::ICheckAppLinkerTransition& links,
                                                             App::PopupTextSystem::IPopupTextSystem& popups) {
  return {.MissionText = std::move(missionText),
          .Banner = std::move(banner),
          .Rewards = std::move(rewards),
          .CheckTransition =
              [&links](const Domain::AppLinker::Model::AppLinker& link) {
                // Held in a local so that the message can be moved into the pair; a refused link
                // gives false and the reason.
                Domain::AppLinker::UseCase::LinkCheck check = links.Do(link);
                return std::pair{check.CanTransition, std::move(check.Message)};
              },
          .PopupText = [&popups](Engine::SceneObject& parent, const std::string& text) { popups.Show(parent, text); }};
}

}  // namespace Vorlan::Presentation::Home::Presenter
