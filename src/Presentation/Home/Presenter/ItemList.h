#pragma once

#include "App/Modal/IModalSystem.h"
#include "Domain/Gadget/Model/GadgetSort.h"
#include "Domain/Gadget/UseCase/IGadgetService.h"
#include "Domain/Home/UseCase/ItemServices.h"
#include "Domain/Menu/HomeMenu/UseCase/HomeNotices.h"
#include "Domain/Menu/HomeMenu/UseCase/OptionPorts.h"
#include "Engine/Scene/Handle.h"

namespace Vorlan::Presentation::Home::View {
class IModalItemListRenderer;
}

namespace Vorlan::Presentation::Home::Presenter {

/// Opens the item list from the option menu and fills the tab on show from the services, asking them again at every switch. It
/// lives as long as the home scene; each opening makes a modal, a sub-skill order and a tab subscription of its own.
class ModalItemList final : public Domain::Menu::HomeMenu::UseCase::IModalItemListRenderable, public Subscriber {
 public:
  using Parameters = Domain::Menu::HomeMenu::Model::ModalItemListParameters;

  ModalItemList(App::Modal::IModalSystem& modals, const Domain::Home::UseCase::IUserItemService& items,
                const Domain::Gadget::UseCase::IGadgetService& gadgets)
      : modals_(modals), items_(items), gadgets_(gadgets) {}

  void Show(int index);
  void Render(std::shared_ptr<Parameters> parameters) override;

 private:
  /// Null once the modal has gone.
  [[nodiscard]] View::IModalItemListRenderer* Renderer() const;

  App::Modal::IModalSystem& modals_;
  const Domain::Home::UseCase::IUserItemService& items_;
  const Domain::Gadget::UseCase::IGadgetService& gadgets_;
  Engine::Handle<App::Modal::AbstractModal> modal_;
  std::shared_ptr<Domain::Gadget::Model::GadgetSubSkillSort> sort_;
};

/// Opens the notice of items that expire within a day. It keeps nothing.
class ModalExpiredItem final : public Domain::Menu::HomeMenu::UseCase::IModalExpiredItemRenderable {
 public:
  explicit ModalExpiredItem(App::Modal::IModalSystem& modals) : modals_(modals) {}
  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalExpiredItemParameters> parameters) override;

 private:
  App::Modal::IModalSystem& modals_;
};

}  // namespace Vorlan::Presentation::Home::Presenter
