#pragma once

#include "Presentation/Menu/GadgetMenu/View/GadgetSelect.h"

/// One gadget's pages in the gadget menu, and their tabs.
namespace Vorlan::Presentation::Menu::GadgetMenu::View {

/// One gadget's pages, seen from their presenters.
class IGadgetStatusRenderer {
 public:
  [[nodiscard]] virtual const GadgetPtr& Gadget() const = 0;
  [[nodiscard]] virtual Engine::SceneObject& Transform() = 0;
  virtual void Show(const GadgetPtr& gadget, int index) = 0;
  virtual void Hide() = 0;
  virtual void ChangeView(int index) = 0;
  virtual void SetRank(int rank) = 0;

 protected:
  ~IGadgetStatusRenderer() = default;
};

class IGadgetStatusObservable {
 public:
  [[nodiscard]] virtual Stream<> OnBack() const = 0;

 protected:
  ~IGadgetStatusObservable() = default;
};

/// One gadget: its picture, name and rank, and the pages that its tabs switch between.
class GadgetStatus final : public Engine::Component, public IGadgetStatusRenderer, public IGadgetStatusObservable {
 public:
  static constexpr int SubSkillPage = 1;

  [[nodiscard]] const GadgetPtr& Gadget() const override { return gadget_; }
  void Show(const GadgetPtr& gadget, int index) override;
  void Hide() override;
  void ChangeView(int index) override;
  void SetRank(int rank) override { gadgetRank_->SetRank(rank); }
  [[nodiscard]] Engine::SceneObject& Transform() override { return Object(); }
  [[nodiscard]] Stream<> OnBack() const override { return backButton_->OnClick(); }

 private:
  Engine::RefList<Engine::SceneObject> gadgetStatusRoots_{this, "gadgetStatusRoots"};
  Engine::Ref<Gadget::View::GadgetLargeIcon> gadgetIcon_{this, "gadgetIcon"};
  Engine::Ref<Engine::Label> gadgetName_{this, "gadgetName"};
  Engine::Ref<GadgetRank> gadgetRank_{this, "gadgetRank"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::RefList<Gadget::View::GadgetStatusSubViewBase> views_{this, "views"};
  GadgetPtr gadget_;
};

class IGadgetStatusTabGroup {
 public:
  virtual void Initialize() = 0;
  virtual void ResetTab() = 0;
  virtual void SetLockSubSkillTab(bool isLocked) = 0;
  virtual void UnlockSubSkillTab() = 0;

 protected:
  ~IGadgetStatusTabGroup() = default;
};

class IGadgetStatusTabGroupObservable {
 public:
  [[nodiscard]] virtual Stream<int> OnClick() const = 0;
  [[nodiscard]] virtual Stream<> OnTappedSubSkillLock() const = 0;

 protected:
  ~IGadgetStatusTabGroupObservable() = default;
};

/// The tabs of a gadget's pages, with the lock over the sub-skill tab.
class GadgetStatusTabGroup final : public Engine::Component,
                                   public IGadgetStatusTabGroup,
                                   public IGadgetStatusTabGroupObservable {
 public:
  void Initialize() override { tabGroup_->Initialize(0); }
  /// Chooses the first page, as a tap would.
  void ResetTab() override { tabGroup_->ForceTabChanged(0); }
  void SetLockSubSkillTab(bool isLocked) override { subSkilltabLock_->SetLock(isLocked); }
  /// Shows the lock breaking, then opens the tab.
  void UnlockSubSkillTab() override { subSkilltabLock_->Unlock(); }
  [[nodiscard]] Stream<int> OnClick() const override { return tabGroup_->OnTapped(); }
  [[nodiscard]] Stream<> OnTappedSubSkillLock() const override { return subSkilltabLock_->OnTapped(); }

 private:
  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::Ref<Common::View::TabLock> subSkilltabLock_{this, "subSkilltabLock"};
};

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::View
