/*
 * Turns clicks on the title's menu buttons into menu types, merged into one stream for the whole
 * menu, and passes the quit dialog's OK click to the handler in its parameters.
 */
#include "Presentation/Title/View/TitleModals.h"

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::Title::View {

using Domain::Title::Model::ApplicationQuitParameters;

Stream<TitleMenuType> MenuCategoryButton::OnTapped() const {
  // The type is read through this at each click, so the entry must outlive whoever listens.
  return Object().Require<Engine::Button>().OnClick().Select([this]() -> TitleMenuType { return menuType_; });
}

Stream<TitleMenuType> ModalTitleMenu::OnTapped() const {
  std::vector<Stream<TitleMenuType>> taps;
  for (const MenuCategoryButton& entry : entries_) taps.push_back(entry.OnTapped());
  return Stream<TitleMenuType>::Merge(std::move(taps));
}

/// Asks whether to quit the game.
class ModalApplicationQuit final : public Modal::View::ModalView<ApplicationQuitParameters> {
  void OnInitialize(ApplicationQuitParameters& parameters) override {
    okButton_->OnClick().Subscribe(lifetime_, parameters.OnApply);
  }

  Engine::Ref<Engine::Button> okButton_{this, "okButton"};
};

VORLAN_COMPONENT(MenuCategoryButton);
VORLAN_COMPONENT(ModalTitleMenu);
VORLAN_COMPONENT(ModalApplicationQuit);

}  // namespace Vorlan::Presentation::Title::View
