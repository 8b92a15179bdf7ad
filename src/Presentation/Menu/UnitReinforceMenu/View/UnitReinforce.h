#pragma once

#include <array>

#include "App/Behaviours/TextScroller.h"
#include "Domain/Menu/UnitReinforceMenu/Model/UnitReinforceTab.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Menu/UnitReinforceMenu/View/ClassLevelUp.h"
#include "Presentation/Menu/UnitReinforceMenu/View/ReinforceWidgets.h"
#include "Presentation/Menu/UnitReinforceMenu/View/SkillLevelUp.h"
#include "Presentation/Menu/UnitReinforceMenu/View/UnitDetail.h"
#include "Presentation/Menu/UnitReinforceMenu/View/UnitLevelUp.h"
#include "Presentation/Unit/View/UnitDetailModals.h"
#include "Presentation/Unit/View/UnitImages.h"

/// The reinforcement screen around the tabs, and the row of its four tabs.
namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

/// The reinforcement screen around the tabs, seen from its presenters.
class IUnitReinforceRenderer {
 public:
  [[nodiscard]] virtual Engine::SceneObject& Transform() = 0;
  virtual void Initialize(const UnitPtr& unit) = 0;
  virtual void UpdateUnit(const UnitPtr& unit) = 0;
  virtual void ChangeView(int index) = 0;
  virtual void Hide() = 0;

 protected:
  ~IUnitReinforceRenderer() = default;
};
class IUnitReinforceObservable {
 public:
  /// The unit, when the player asks for its whole picture.
  [[nodiscard]] virtual Stream<UnitPtr> OnOpenUnitVisual() const = 0;

 protected:
  ~IUnitReinforceObservable() = default;
};

/// The reinforcement screen around the four tabs: the unit's name and picture.
class UnitReinforce final : public Engine::Component, public IUnitReinforceRenderer, public IUnitReinforceObservable {
 public:
  void Initialize(const UnitPtr& unit) override;
  void UpdateUnit(const UnitPtr& unit) override;
  void ChangeView(int index) override;
  void Hide() override { unitReinforcePanel_->SetActive(false); }
  void SetActive() { unitReinforcePanel_->SetActive(true); }
  [[nodiscard]] Engine::SceneObject& Transform() override { return Object(); }
  [[nodiscard]] Stream<UnitPtr> OnOpenUnitVisual() const override { return openUnitVisual_; }

 private:
  void Awake() override;
  [[nodiscard]] std::array<IUnitReinforceSubRenderer*, 4> Tabs();

  Engine::Ref<Engine::SceneObject> unitReinforcePanel_{this, "unitReinforcePanel"};
  Engine::Ref<Engine::Button> unitVisualButton_{this, "unitVisualButton"};
  Subject<UnitPtr> openUnitVisual_;
  Engine::Ref<App::Behaviours::TextScroller> nameTextScroller_{this, "nameTextScroller"};
  Engine::Ref<Engine::Label> nicknameText_{this, "nicknameText"};
  Engine::Ref<Unit::View::UnitMainView> unitImage_{this, "unitImage"};
  Engine::Ref<UnitLevelUp> unitLevelUp_{this, "unitLevelUp"};
  Engine::Ref<SkillLevelUp> skillLevelUp_{this, "skillLevelUp"};
  Engine::Ref<ClassLevelUp> classLevelUp_{this, "classLevelUp"};
  Engine::Ref<UnitDetail> unitDetail_{this, "unitDetail"};
  UnitPtr unit_;
  bool isInitialize_ = false;
};

/// The tabs of the reinforcement screen, seen from its presenter; a tab beyond the locks is ignored.
class IUnitReinforceTabGroup {
 public:
  virtual void Initialize() = 0;
  virtual void SetLockTab(Model::UnitReinforceTab tab, bool isActive) = 0;
  /// Shows the lock breaking, then opens the tab.
  virtual void UnlockTab(Model::UnitReinforceTab tab) = 0;

 protected:
  ~IUnitReinforceTabGroup() = default;
};
class IUnitReinforceTabGroupObservable {
 public:
  [[nodiscard]] virtual Stream<int> OnTapped() const = 0;
  /// The index of a locked tab that was tapped.
  [[nodiscard]] virtual Stream<int> OnTappedLock() const = 0;

 protected:
  ~IUnitReinforceTabGroupObservable() = default;
};

/// The four tabs, with the locks of those that a quest opens.
class UnitReinforceTabGroup final : public Engine::Component,
                                    public IUnitReinforceTabGroup,
                                    public IUnitReinforceTabGroupObservable {
 public:
  void Initialize() override { tabGroup_->Initialize(0); }
  void SetLockTab(Model::UnitReinforceTab tab, bool isActive) override;
  void UnlockTab(Model::UnitReinforceTab tab) override;
  [[nodiscard]] Stream<int> OnTapped() const override { return tabGroup_->OnTapped(); }
  [[nodiscard]] Stream<int> OnTappedLock() const override { return tappedLock_; }

 private:
  void Awake() override;
  [[nodiscard]] Common::View::TabLock* LockOf(Model::UnitReinforceTab tab);

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::RefList<Common::View::TabLock> tabLocks_{this, "tabLocks"};
  Subject<int> tappedLock_;
};

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
