#pragma once

#include "Domain/Title/Model/Title.h"
#include "Domain/Title/Model/TitleParameters.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Title::View {

using Domain::Title::Model::TitleMenuType;

/// One entry of the title's menu, on the object of its button.
class MenuCategoryButton final : public Engine::Component {
 public:
  [[nodiscard]] Stream<TitleMenuType> OnTapped() const;

 private:
  Engine::Field<TitleMenuType> menuType_{this, "menuType"};
};

/// The title's menu. It stays open under whatever an entry opens.
class ModalTitleMenu final : public Modal::View::ModalBase {
 public:
  [[nodiscard]] Stream<TitleMenuType> OnTapped() const;

 private:
  Engine::RefList<MenuCategoryButton> entries_{this, "entries"};
};

}  // namespace Vorlan::Presentation::Title::View
