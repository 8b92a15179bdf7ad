#pragma once

#include <vector>

#include "Domain/Menu/GachaMenu/Model/GachaParameters.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaPorts.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/Controls.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Unit/View/UnitIcon.h"

/// The wish of a lineup: its plate on the top page, the list to choose from and the question before a roll without one.
namespace Vorlan::Presentation::Menu::GachaMenu::View {

namespace Model = Domain::Menu::GachaMenu::Model;

/// The plate of the wished hero and the changes left.
class IWishListRenderer {
 public:
  virtual ~IWishListRenderer() = default;
  virtual void SetWishUnit(const Model::WishUnit& wishUnit) = 0;
};

class IWishListObservable {
 public:
  virtual ~IWishListObservable() = default;
  [[nodiscard]] virtual Stream<> OnTapped() const = 0;
};

/// The wished hero of a lineup with a wish, and the changes left. A tap opens the list to choose from.
class WishList final : public Engine::Component, public IWishListRenderer, public IWishListObservable {
 public:
  void SetWishUnit(const Model::WishUnit& wishUnit) override;
  [[nodiscard]] Stream<> OnTapped() const override { return button_->OnClick(); }

 private:
  Engine::Ref<Unit::View::UnitIcon> unitIcon_{this, "unitIcon"};
  Engine::Ref<Engine::Label> restCount_{this, "restCount"};
  Engine::Ref<Engine::Label> maxCount_{this, "maxCount"};
  Engine::Ref<Engine::Button> button_{this, "button"};
};

/// One hero that can be wished for.
class WishListScrollItem final : public Engine::Component {
 public:
  void Show(const Domain::Unit::Model::UnitPtr& unit);
  [[nodiscard]] const Domain::Unit::Model::UnitPtr& Unit() const { return unit_; }
  [[nodiscard]] Stream<> OnClick() const { return button_->OnClick(); }

 private:
  Engine::Ref<Unit::View::UnitIcon> unitIcon_{this, "unitIcon"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  Domain::Unit::Model::UnitPtr unit_;
};

/// The list of heroes to wish for, as its presenter sees it: the hero chosen, and OK held while the change is asked for.
class IModalWishListObservable : public Modal::View::IModalRenderer {
 public:
  virtual ~IModalWishListObservable() = default;
  /// The hero chosen, 0 for none.
  [[nodiscard]] virtual Stream<std::int64_t> OnOkButton() const = 0;
  /// Holds OK while a change is asked for, since each change counts against those left.
  virtual void SetOkInteractable(bool isInteractable) = 0;
};

/// The question before a roll of a lineup whose wish is empty. Each stream carries the state of its check box.
class IModalNoSetWishListConfirmObservable : public Modal::View::IModalRenderer {
 public:
  virtual ~IModalNoSetWishListConfirmObservable() = default;
  [[nodiscard]] virtual Stream<bool> OnSelectWishList() const = 0;
  [[nodiscard]] virtual Stream<bool> OnGachaRoll() const = 0;
  /// However it closed.
  [[nodiscard]] virtual Stream<bool> OnClose() const = 0;
};

/// The heroes of a lineup to wish for. Tapping the wished one again clears the wish.
class ModalWishList final : public Modal::View::ModalViewFor<Model::ModalWishListParameters, IModalWishListObservable> {
 public:
  static constexpr const char* OKButtonText = "決定";
  static constexpr const char* ClearButtonText = "選択解除";

  [[nodiscard]] Stream<std::int64_t> OnOkButton() const override {
    return okButton_->OnClick().Select([this] { return selectUnitId_; });
  }
  void SetOkInteractable(bool isInteractable) override { okButton_->SetInteractable(isInteractable); }

 private:
  void OnInitialize(Model::ModalWishListParameters& parameters) override;
  void Choose(WishListScrollItem& item);
  void SetCursor(WishListScrollItem* item);

  Engine::Ref<Engine::Button> okButton_{this, "okButton"};
  Engine::Ref<Engine::Label> buttonText_{this, "buttonText"};
  Engine::Ref<Engine::SceneObject> selectCursor_{this, "selectCursor"};
  Engine::TemplateRef item_{this, "item"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  std::int64_t initialUnitId_ = 0;
  std::int64_t selectUnitId_ = 0;
  std::vector<Engine::Handle<WishListScrollItem>> items_;
};

/// Asks, before a roll of a lineup whose wish is empty, whether to choose a hero first. Its check box silences it for the day;
/// each stream carries the box's state.
class ModalNoSetWishListConfirm final
    : public Modal::View::ModalViewFor<Model::ModalNoSetWishListConfirmParameters, IModalNoSetWishListConfirmObservable> {
 public:
  [[nodiscard]] Stream<bool> OnSelectWishList() const override { return selected_; }
  [[nodiscard]] Stream<bool> OnGachaRoll() const override { return rolled_; }
  [[nodiscard]] Stream<bool> OnClose() const override { return closed_; }

 private:
  void OnStart() override;
  void OnInitialize(Model::ModalNoSetWishListConfirmParameters&) override {}

  Engine::Ref<Engine::Button> selectButton_{this, "selectButton"};
  Engine::Ref<Engine::Button> rollButton_{this, "rollButton"};
  Engine::Ref<Common::View::CheckBox> checkBox_{this, "checkBox"};
  bool isOn_ = false;
  Subject<bool> selected_;
  Subject<bool> rolled_;
  Subject<bool> closed_;
};

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
