#pragma once

#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Unit/Model/Unit.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Unit/View/UnitIcon.h"

/// The list from which the player picks a unit to reinforce.
namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

using Domain::Unit::Model::UnitList;
using Domain::Unit::Model::UnitPtr;

/// A unit of the list, named after it so that a guide can point at it.
class UnitReinforceListCell final : public Engine::Component, public App::ScrollRect::IItemView<UnitPtr> {
 public:
  void Show(const UnitPtr& unit) override;
  [[nodiscard]] Stream<UnitPtr> OnSelect() const { return selected_; }

 private:
  void Awake() override;

  Engine::Ref<Unit::View::UnitIcon> icon_{this, "icon"};
  Engine::Ref<Engine::Label> level_{this, "level"};
  Engine::Ref<Engine::Label> name_{this, "name"};
  Engine::Ref<Engine::SceneObject> newIcon_{this, "newIcon"};
  UnitPtr unit_;
  Subject<UnitPtr> selected_;
};

/// The list of units to reinforce, seen from its presenter.
class IUnitSelectRenderer {
 public:
  virtual void SetUnits(const UnitList& units) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

 protected:
  ~IUnitSelectRenderer() = default;
};
/// The unit picked in the list, and the way back out of it.
class IUnitSelectObservable {
 public:
  [[nodiscard]] virtual Stream<UnitPtr> OnSelect() const = 0;
  [[nodiscard]] virtual Stream<> OnBackButton() const = 0;

 protected:
  ~IUnitSelectObservable() = default;
};

/// The list from which the player picks the unit to reinforce.
class UnitSelect final : public Engine::Component, public IUnitSelectRenderer, public IUnitSelectObservable {
 public:
  void SetUnits(const UnitList& units) override;
  void Show() override { SetShown(true); }
  void Hide() override { SetShown(false); }
  [[nodiscard]] Stream<UnitPtr> OnSelect() const override { return selected_; }
  [[nodiscard]] Stream<> OnBackButton() const override { return backButton_->OnClick(); }

 private:
  void Awake() override;
  void SetShown(bool isShown);

  Engine::RefList<Engine::SceneObject> activeObjects_{this, "activeObjects"};
  Engine::OptionalRef<Engine::SceneObject> inactiveObjects_{this, "inactiveObjects"};
  Engine::Ref<App::ScrollRect::LoopScrollView> unitList_{this, "unitList"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::SceneObject> emptyText_{this, "emptyText"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Subject<UnitPtr> selected_;
};

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
