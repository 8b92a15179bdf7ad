#pragma once

#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Menu/HomeMenu/Model/Profile.h"
#include "Domain/Unit/Model/UnitRecords.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Unit/View/UnitList.h"

namespace Vorlan::Presentation::Home::View {

/// A button of the home screen that opens the choice of heroes, for the home screen or for the card as its layout says.
class UnitChangeButton final : public Engine::Component {
 public:
  /// Carries whether it stands for the home screen.
  [[nodiscard]] Stream<bool> OnTapped() const;

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Field<bool> isHome_{this, "isHome", true};
};
using IUnitChangeButtonObservable = const UnitChangeButton;

/// Chooses three heroes for the home screen or the card: a place is picked, then a hero for it from the list, which may move a
/// hero from another place or take it out. The switch applies the same three to the other choice as well.
class ModalPushUnitSelect final : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::ModalPushUnitParameters> {
 public:
  [[nodiscard]] Stream<Domain::PushUnit::Model::PushUnit> OnClickOk() const { return ok_; }
  /// A save was turned down because every place is empty.
  [[nodiscard]] Stream<> OnEmptyUnit() const { return emptyUnit_; }

  /// The units in their places, none for an empty one.
  [[nodiscard]] const Domain::Unit::Model::UnitList& Places() const { return places_; }
  [[nodiscard]] int SelectIndex() const { return selectIndex_; }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalPushUnitParameters& parameters) override;
  void OnStart() override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }
  void SelectPlace(int index);
  void Choose(const Domain::Unit::Model::UnitPtr& unit);
  void Deselect();
  void Rebuild();
  void ShowPlace(int index);
  void Save();
  [[nodiscard]] bool AllEmpty() const;

  Engine::Ref<Engine::Label> titleText_{this, "titleText"};
  Engine::Ref<Engine::Label> toggleText_{this, "toggleText"};
  Engine::Ref<Engine::Toggle> toggle_{this, "toggle"};
  Engine::Ref<Engine::Button> okButton_{this, "okButton"};
  Engine::Ref<Engine::SceneObject> disabledOkButton_{this, "disabledOkButton"};
  Engine::Ref<Engine::Button> cancelButton_{this, "cancelButton"};
  Engine::Ref<App::ScrollRect::LoopScrollView> list_{this, "list"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::RefList<Unit::View::SelectedPushUnitIcon> selectIcons_{this, "selectIcons"};
  /// None first, for the row that takes a hero out.
  Domain::Unit::Model::UnitList unitList_;
  Domain::Unit::Model::UnitList places_;
  int selectIndex_ = -1;
  Domain::Unit::Model::UnitPtr selectedIconModel_;
  bool isSelected_ = false;
  bool isHome_ = false;
  Subject<Domain::PushUnit::Model::PushUnit> ok_;
  Subject<> emptyUnit_;
};
using IModalPushUnitSelectObservable = const ModalPushUnitSelect;

}  // namespace Vorlan::Presentation::Home::View
