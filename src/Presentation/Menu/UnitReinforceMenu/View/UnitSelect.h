#pragma once

#include "Domain/Unit/Model/Unit.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Unit/View/UnitList.h"

/// The list from which the player picks a unit to reinforce.
namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

using Domain::Unit::Model::UnitList;
using Domain::Unit::Model::UnitPtr;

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
  Engine::Ref<Unit::View::UnitList> unitList_{this, "unitList"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Subject<UnitPtr> selected_;
};

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
