#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/Time/IGameTime.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Home/UseCase/IHomeService.h"
#include "Domain/Menu/HomeMenu/UseCase/PresentReceive.h"
#include "Engine/Scene/Handle.h"
#include "Presentation/Home/View/Header.h"

namespace Vorlan::Presentation::Home::View {
class IModalPresentBoxRenderer;
}

namespace Vorlan::Presentation::Home::Presenter {

/// Opens the present box from the header, pages through its two lists and hands receipts to the domain. It lives as long as the
/// home scene; each opening makes a modal and subscriptions of its own.
class ModalPresentBox final : public Domain::Menu::HomeMenu::UseCase::IModalPresentBoxRenderable, public Subscriber {
 public:
  using Parameters = Domain::Menu::HomeMenu::Model::ModalPresentBoxParameters;
  using TabType = Domain::Menu::HomeMenu::Model::PresentBoxTabType;

  ModalPresentBox(App::Modal::IModalSystem& modals, Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards,
                  Domain::Common::UseCase::ICloseMessageRenderable& messages,
                  Domain::Menu::HomeMenu::UseCase::IPresentService& service, View::IHeaderObservable& headerButtons,
                  Domain::Home::UseCase::IHeaderRender& header, Domain::Home::UseCase::IHomeService& home,
                  const App::Time::IGameTime& time, const IClock& deviceClock);

  void Render(std::shared_ptr<Parameters> parameters) override;
  void Show(const Domain::Menu::HomeMenu::Model::Presents& presents, bool isFirst) override;

 private:
  void Open();
  void RequestPage(int page);

  App::Modal::IModalSystem& modals_;
  Domain::Menu::HomeMenu::UseCase::IPresentService& service_;
  Domain::Home::UseCase::IHeaderRender& header_;
  Domain::Home::UseCase::IHomeService& home_;
  const App::Time::IGameTime& time_;
  /// A present's expired state follows the device's clock.
  const IClock& deviceClock_;
  Domain::Menu::HomeMenu::UseCase::PresentReceive receive_;
  std::shared_ptr<Parameters> parameters_;
  Engine::Handle<App::Modal::AbstractModal> modal_;
  TabType tab_ = TabType::NotReceived;
};

}  // namespace Vorlan::Presentation::Home::Presenter
