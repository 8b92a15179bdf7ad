#pragma once

#include <array>
#include <string>

#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Gadget/Model/GadgetSort.h"
#include "Domain/Menu/GadgetMenu/Model/GadgetMenu.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Common/View/Choices.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Gadget/View/SubSkillItem.h"
#include "Presentation/Modal/View/ModalBase.h"

/// The gadget menu: the list of the player's gadgets, and one gadget's pages.
namespace Vorlan::Presentation::Menu::GadgetMenu::View {

using Domain::Gadget::Model::GadgetList;
using Domain::Gadget::Model::GadgetPtr;

/// Where a gadget's picture lies among the downloaded content.
inline constexpr const char* GadgetImagePathFormat = "Sprites/06_item/01_Attachment/{0}";

/// A gadget of the list, with its main skill and one mark for each sub-skill slot.
class GadgetSelectItem final : public Engine::Component, public App::ScrollRect::IItemView<GadgetPtr> {
 public:
  void Show(const GadgetPtr& gadget) override;

 private:
  void Awake() override;

  Engine::Ref<Common::View::ContentImage> gadgetIcon_{this, "gadgetIcon"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> conditionText_{this, "conditionText"};
  Engine::Ref<Engine::Label> mainSkillDetailText_{this, "mainSkillDetailText"};
  Engine::Ref<Engine::Label> rankText_{this, "rankText"};
  Engine::Ref<Engine::SceneObject> newIconObject_{this, "newIconObject"};
  Engine::RefList<Engine::Label> subSkillRanks_{this, "subSkillRank"};
  Engine::RefList<Engine::SceneObject> lockIcons_{this, "lockIcon"};
  GadgetPtr gadget_;
};

/// The list, which tells of the gadget tapped.
class GadgetSelect final : public Engine::Component {
 public:
  void Show(const GadgetList& gadgets);
  void Hide() { SetShown(false); }
  [[nodiscard]] Stream<GadgetPtr> OnClick() const { return clicked_; }

 private:
  void SetShown(bool isShown);

  Engine::RefList<Engine::SceneObject> gadgetSelectRoots_{this, "gadgetSelectRoots"};
  Engine::Ref<App::ScrollRect::LoopScrollView> scrollView_{this, "scrollView"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::SceneObject> emptyText_{this, "emptyText"};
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

/// The sort buttons and the order toggle of the list.
class GadgetSelectSortGroup final : public Engine::Component {
 public:
  [[nodiscard]] Stream<Domain::Gadget::Model::SortType> OnSort() const { return sorted_; }
  [[nodiscard]] Stream<Domain::OrderType> OnOrderButton() const { return ordered_; }

 private:
  void Awake() override;

  Engine::Ref<Common::View::SortGroup> sortGroup_{this, "sortGroup"};
  Engine::Ref<Common::View::Order> order_{this, "order"};
  Subject<Domain::Gadget::Model::SortType> sorted_;
  Subject<Domain::OrderType> ordered_;
};

/// One gadget: its picture, name and rank, and three pages of main skill, sub-skills and series.
class GadgetStatus final : public Engine::Component {
 public:
  static constexpr int SubSkillPage = 1;

  [[nodiscard]] const GadgetPtr& Gadget() const { return gadget_; }
  void Show(const GadgetPtr& gadget, int index);
  void Hide();
  void ChangeView(int index);
  [[nodiscard]] Engine::SceneObject& Transform() { return Object(); }
  [[nodiscard]] Stream<> OnBack() const { return backButton_->OnClick(); }
  [[nodiscard]] Stream<int> OnTab() const { return tabGroup_->OnTapped(); }
  [[nodiscard]] Stream<> OnTappedSubSkillLock() const { return subSkillTabLock_->OnTapped(); }
  [[nodiscard]] Stream<int> OnClickSlot() const { return slotClicked_; }
  /// Chooses the first page, which also readies the tabs the first time.
  void ResetTab() { tabGroup_->Initialize(0); }
  void SetLockSubSkillTab(bool isLocked) { subSkillTabLock_->SetLock(isLocked); }
  void UnlockSubSkillTab() { subSkillTabLock_->Unlock(); }

 private:
  void Awake() override;
  void Fill();

  Engine::RefList<Engine::SceneObject> gadgetStatusRoots_{this, "gadgetStatusRoots"};
  Engine::Ref<Common::View::ContentImage> gadgetIcon_{this, "gadgetIcon"};
  Engine::Ref<Engine::Label> gadgetName_{this, "gadgetName"};
  Engine::Ref<Engine::Label> rankText_{this, "rankText"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::Ref<Common::View::TabLock> subSkillTabLock_{this, "subSkilltabLock"};
  Engine::RefList<Engine::SceneObject> views_{this, "views"};
  Engine::Ref<Engine::Label> mainSkillName_{this, "mainSkillName"};
  Engine::Ref<Engine::Label> mainSkillTarget_{this, "mainSkillTarget"};
  Engine::Ref<Engine::Label> mainSkillDetail_{this, "mainSkillDetail"};
  Engine::RefList<Engine::Button> slots_{this, "slots"};
  Engine::RefList<Engine::Label> slotNames_{this, "slotName"};
  Engine::RefList<Engine::Label> slotDetails_{this, "slotDetail"};
  Engine::Ref<Engine::Label> seriesName_{this, "seriesName"};
  Engine::Ref<Engine::Label> description_{this, "description"};
  GadgetPtr gadget_;
  Subject<int> slotClicked_;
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

/// The owned sub-skills, grouped by rank, to choose one for a slot.
class ModalSubSkillSet final : public Modal::View::ModalView<Domain::Menu::GadgetMenu::Model::ModalSubSkillSetParameters> {
 public:
  [[nodiscard]] Stream<Domain::Gadget::Model::GadgetSubSkillPtr> OnClick() const { return clicked_; }

 private:
  void OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillSetParameters& parameters) override;
  void ShowList();

  Engine::Ref<Common::View::SortGroup> sortGroup_{this, "sortGroup"};
  Engine::Ref<Common::View::Order> order_{this, "order"};
  Engine::Ref<Common::View::FilterGroup> filterGroup_{this, "filterGroup"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::TemplateRef row_{this, "row"};
  Engine::TemplateRef subject_{this, "subject"};
  Engine::Ref<Engine::SceneObject> emptyText_{this, "emptyText"};
  std::shared_ptr<Domain::Gadget::Model::IGadgetSubSkillSort> sort_;
  Domain::Gadget::Model::GadgetSubSkillList subSkills_;
  Lifetime rowLifetime_;
  Subject<Domain::Gadget::Model::GadgetSubSkillPtr> clicked_;
};

/// The slot's sub-skill, or its emptiness, beside the chosen one.
class ModalSubSkillSetConfirm final
    : public Modal::View::ModalView<Domain::Menu::GadgetMenu::Model::ModalSubSkillSetConfirmParameters> {
 public:
  [[nodiscard]] Stream<> OnSetSubSkill() const { return setButton_->OnClick(); }

 private:
  void OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillSetConfirmParameters& parameters) override;

  Engine::Ref<Engine::Label> gadgetName_{this, "gadgetName"};
  Engine::Ref<Engine::SceneObject> beforeEmpty_{this, "beforeEmpty"};
  Engine::Ref<Gadget::View::SubSkillItem> beforeSkillItem_{this, "beforeSkillItem"};
  Engine::Ref<Gadget::View::SubSkillItem> afterSkillItem_{this, "afterSkillItem"};
  Engine::Ref<Engine::Button> setButton_{this, "setButton"};
};

/// The last question; its set button closes it as confirmed before it tells.
class ModalSubSkillFinalConfirm final
    : public Modal::View::ModalView<Domain::Menu::GadgetMenu::Model::ModalSubSkillFinalConfirmParameters> {
 public:
  [[nodiscard]] Stream<> OnSetSubSkill() const { return set_; }

 private:
  void OnStart() override;
  void OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillFinalConfirmParameters&) override {}

  Engine::Ref<Engine::Button> setButton_{this, "setButton"};
  Subject<> set_;
};

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::View
