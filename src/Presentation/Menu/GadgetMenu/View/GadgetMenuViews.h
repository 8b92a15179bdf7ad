#pragma once

#include <array>
#include <string>

#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Gadget/Model/GadgetSort.h"
#include "Domain/Menu/GadgetMenu/Model/GadgetMenu.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Layout.h"
#include "Presentation/Common/View/Choices.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Gadget/View/GadgetStatusViews.h"
#include "Presentation/Gadget/View/SubSkillItem.h"
#include "Presentation/Modal/View/ModalBase.h"

/// The gadget menu: the list of the player's gadgets, and one gadget's pages.
namespace Vorlan::Presentation::Menu::GadgetMenu::View {

using Domain::Gadget::Model::GadgetList;
using Domain::Gadget::Model::GadgetPtr;

/// A gadget's awakening level as a sprite: sprite i stands for level i + 1.
class GadgetRank final : public Engine::Component {
 public:
  /// A level without a sprite is logged, and the image keeps what it showed.
  void SetRank(int rank);

 private:
  Engine::Ref<Engine::Image> rankImage_{this, "rankImage"};
  Engine::Field<std::vector<Engine::SpritePtr>> rankSprites_{this, "rankSprites"};
};

/// The mark of one sub-skill slot in a list cell: its lock, and the rank of the sub-skill it holds.
class GadgetSelectItemSubSkill final : public Engine::Component {
 public:
  void SetSubSKillRariry(int rank, bool isEmpty, bool isLock);

 private:
  Engine::Ref<Engine::Image> subSkillRank_{this, "subSkillRank"};
  Engine::Ref<Engine::SceneObject> lockIcon_{this, "lockIcon"};
  Engine::Field<std::vector<Engine::SpritePtr>> rankSprites_{this, "rankSprites"};
};

/// A gadget of the list, with its main skill and one mark for each sub-skill slot. The list's rows are buttons named for guides
/// to point at; the same row shows the gadget in the sub-skill confirmation, where it takes no taps.
class GadgetSelectItem final : public Engine::Component, public App::ScrollRect::IItemView<GadgetPtr> {
 public:
  void Show(const GadgetPtr& gadget) override;

 private:
  void Awake() override;

  Engine::Ref<Gadget::View::GadgetLargeIcon> gadgetIcon_{this, "gadgetIcon"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> conditionText_{this, "conditionText"};
  Engine::Ref<Engine::Label> mainSkillDetailText_{this, "mainSkillDetailText"};
  Engine::Ref<GadgetRank> gadgetRank_{this, "gadgetRank"};
  Engine::Ref<Engine::SceneObject> newIconObject_{this, "newIconObject"};
  Engine::RefList<GadgetSelectItemSubSkill> subSkills_{this, "subSkills"};
  GadgetPtr gadget_;
};

/// The gadget list, seen from its presenter.
class IGadgetSelectRenderer {
 public:
  virtual void Show(const GadgetList& gadgets) = 0;
  virtual void Hide() = 0;

 protected:
  ~IGadgetSelectRenderer() = default;
};
class IGadgetSelectObservable {
 public:
  [[nodiscard]] virtual Stream<GadgetPtr> OnClick() const = 0;

 protected:
  ~IGadgetSelectObservable() = default;
};

/// Fills the list's loop scroll view with a cell for each gadget, and shows the empty text for none.
class GadgetSelectScrollViewInitializer final : public Engine::Component {
 public:
  void SetUp(const GadgetList& gadgets);

 private:
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::SceneObject> emptyText_{this, "emptyText"};
};

/// The list, which tells of the gadget tapped.
class GadgetSelect final : public Engine::Component, public IGadgetSelectRenderer, public IGadgetSelectObservable {
 public:
  void Show(const GadgetList& gadgets) override;
  void Hide() override { SetShown(false); }
  [[nodiscard]] Stream<GadgetPtr> OnClick() const override { return clicked_; }

 private:
  void SetShown(bool isShown);

  Engine::RefList<Engine::SceneObject> gadgetSelectRoots_{this, "gadgetSelectRoots"};
  Engine::Ref<GadgetSelectScrollViewInitializer> scrollView_{this, "scrollView"};
  Lifetime gadgetLifetime_;
  Subject<GadgetPtr> clicked_;
};

/// A sort button that stands for one key; its text is the key's label.
class GadgetSort final : public Engine::Component {
 public:
  [[nodiscard]] Domain::Gadget::Model::SortType SortType() const {
    return static_cast<Domain::Gadget::Model::SortType>(*sortType_);
  }

 private:
  void Awake() override;

  Engine::Field<int> sortType_{this, "sortType", 0};
};

class IGadgetSelectSortGroupObservable {
 public:
  [[nodiscard]] virtual Stream<Domain::Gadget::Model::SortType> OnSort() const = 0;

 protected:
  ~IGadgetSelectSortGroupObservable() = default;
};

/// The sort buttons of the list, which tell of the key chosen.
class GadgetSelectSortGroup final : public Engine::Component, public IGadgetSelectSortGroupObservable {
 public:
  [[nodiscard]] Stream<Domain::Gadget::Model::SortType> OnSort() const override { return sorted_; }

 private:
  void Awake() override;

  Engine::Ref<Common::View::SortGroup> sortGroup_{this, "sortGroup"};
  Subject<Domain::Gadget::Model::SortType> sorted_;
};

class IOrderButtonObservable {
 public:
  [[nodiscard]] virtual Stream<Domain::OrderType> OnOrderButton() const = 0;

 protected:
  ~IOrderButtonObservable() = default;
};

/// The list's order toggle, which reads the order it stands at.
class OrderButton final : public Engine::Component, public IOrderButtonObservable {
 public:
  [[nodiscard]] Stream<Domain::OrderType> OnOrderButton() const override { return ordered_; }

 private:
  void Awake() override;

  Engine::Ref<Common::View::Order> order_{this, "order"};
  Subject<Domain::OrderType> ordered_;
};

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

/// A filter button that stands for one group of effects.
class GadgetFilter final : public Engine::Component {
 public:
  [[nodiscard]] Domain::Gadget::Model::FilterType FilterType() const {
    return static_cast<Domain::Gadget::Model::FilterType>(*filterType_);
  }

 private:
  void Awake() override;

  Engine::Field<int> filterType_{this, "filterType", 0};
};

/// The mark of a sub-skill rank, with a line under the group in the rank's colour.
class GadgetSubSkillRarityIcon final : public Engine::Component {
 public:
  static constexpr const char* URColor = "#60340B";
  static constexpr const char* HRColor = "#3D5671";
  static constexpr const char* RColor = "#5C3D2A";
  static constexpr const char* CommonColor = "#222622";

  void SetIcon(Domain::Gadget::Model::GadgetSubSkillRank rank);

 private:
  Engine::Field<std::vector<Engine::SpritePtr>> sprites_{this, "sprites"};
  Engine::Ref<Engine::Image> icon_{this, "icon"};
  Engine::Ref<Engine::Graphic> line_{this, "line"};
};

/// The heading of one rank's group, over the rows of the group.
class GadgetSubSkillScrollSubject final : public Engine::Component {
 public:
  /// An empty text hides the heading.
  void SetText(const std::string& text);
  void SetRarityIcon(Domain::Gadget::Model::GadgetSubSkillRank rank) { rarityIcon_->SetIcon(rank); }
  Engine::SceneObject& AddItem(const Engine::Template& row) { return row.Instantiate(*container_); }
  void UpdateLayout() { Engine::Layout::Rebuild(Object()); }

 private:
  Engine::Ref<Engine::SceneObject> subjectRoot_{this, "subjectRoot"};
  Engine::Ref<GadgetSubSkillRarityIcon> rarityIcon_{this, "rarityIcon"};
  Engine::Ref<Engine::Label> text_{this, "text"};
  Engine::Ref<Engine::SceneObject> container_{this, "container"};
};

/// The owned sub-skills by rank groups, which tells of the one tapped.
class GadgetSubSkillScrollView final : public Engine::Component {
 public:
  void Show(const std::vector<Domain::Gadget::Model::SortedGadgetSubSkill>& groups);
  void Hide();
  [[nodiscard]] Stream<Domain::Gadget::Model::GadgetSubSkillPtr> OnClick() const { return clicked_; }

 private:
  Engine::TemplateRef row_{this, "row"};
  Engine::TemplateRef subject_{this, "subject"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::OptionalRef<Engine::SceneObject> emptyText_{this, "emptyText"};
  Subject<Domain::Gadget::Model::GadgetSubSkillPtr> clicked_;
};

/// The sub-skill list, seen from its presenter.
class IModalSubSkillSetRenderer : public Modal::View::IModalRenderer {
 public:
  [[nodiscard]] virtual Stream<Domain::Gadget::Model::GadgetSubSkillPtr> OnClick() const = 0;

 protected:
  ~IModalSubSkillSetRenderer() = default;
};

/// The owned sub-skills, grouped by rank, to choose one for a slot.
class ModalSubSkillSet final
    : public Modal::View::ModalViewFor<Domain::Menu::GadgetMenu::Model::ModalSubSkillSetParameters, IModalSubSkillSetRenderer> {
 public:
  [[nodiscard]] Stream<Domain::Gadget::Model::GadgetSubSkillPtr> OnClick() const override { return clicked_; }

 private:
  void OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillSetParameters& parameters) override;
  void ShowList();

  Engine::Ref<Common::View::SortGroup> sortGroup_{this, "sortGroup"};
  Engine::Ref<Common::View::Order> order_{this, "order"};
  Engine::Ref<Common::View::FilterGroup> filterGroup_{this, "filterGroup"};
  Engine::Ref<GadgetSubSkillScrollView> scrollView_{this, "scrollView"};
  std::shared_ptr<Domain::Gadget::Model::IGadgetSubSkillSort> sort_;
  Domain::Gadget::Model::GadgetSubSkillList subSkills_;
  Subject<Domain::Gadget::Model::GadgetSubSkillPtr> clicked_;
};

/// The comparison before a sub-skill is set, seen from its presenter.
class IModalSubSkillSetConfirmRenderer : public Modal::View::IModalRenderer {
 public:
  [[nodiscard]] virtual Stream<> OnSetSubSkill() const = 0;
  /// Closes it with the confirming animation.
  virtual void Confirm() = 0;

 protected:
  ~IModalSubSkillSetConfirmRenderer() = default;
};

/// The slot's sub-skill, or its emptiness, beside the chosen one; its set button leaves it open.
class ModalSubSkillSetConfirm final
    : public Modal::View::ModalViewFor<Domain::Menu::GadgetMenu::Model::ModalSubSkillSetConfirmParameters,
                                       IModalSubSkillSetConfirmRenderer> {
 public:
  [[nodiscard]] Stream<> OnSetSubSkill() const override { return setButton_->OnClick(); }
  void Confirm() override { App::Modal::AbstractModal::Confirm(); }

 private:
  void OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillSetConfirmParameters& parameters) override;

  Engine::Ref<GadgetSelectItem> gadgetSelectItem_{this, "gadgetSelectItem"};
  Engine::Ref<Engine::SceneObject> beforeEmpty_{this, "beforeEmpty"};
  Engine::Ref<Gadget::View::GadgetSubSkillScrollItem> beforeSkillItem_{this, "beforeSkillItem"};
  Engine::Ref<Gadget::View::GadgetSubSkillScrollItem> afterSkillItem_{this, "afterSkillItem"};
  Engine::Ref<Engine::Button> setButton_{this, "setButton"};
};

/// The last question before a sub-skill is set, seen from its presenter.
class IModalSubSkillFinalConfirmRenderer : public Modal::View::IModalRenderer {
 public:
  [[nodiscard]] virtual Stream<> OnSetSubSkill() const = 0;

 protected:
  ~IModalSubSkillFinalConfirmRenderer() = default;
};

/// The last question; its set button closes it as confirmed before it tells.
class ModalSubSkillFinalConfirm final
    : public Modal::View::ModalViewFor<Domain::Menu::GadgetMenu::Model::ModalSubSkillFinalConfirmParameters,
                                       IModalSubSkillFinalConfirmRenderer> {
 public:
  [[nodiscard]] Stream<> OnSetSubSkill() const override { return set_; }

 private:
  void OnStart() override;
  void OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillFinalConfirmParameters&) override {}

  Engine::Ref<Engine::Button> setButton_{this, "setButton"};
  Subject<> set_;
};

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::View
