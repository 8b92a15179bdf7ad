#pragma once

#include <string>
#include <vector>

#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Gadget/Model/GadgetSort.h"
#include "Domain/Menu/HomeMenu/Model/HomeParameters.h"
#include "Domain/Menu/HomeMenu/Model/Option.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Menu/GadgetMenu/View/GadgetSelect.h"
#include "Presentation/Menu/GadgetMenu/View/SubSkillSet.h"
#include "Presentation/Modal/View/ModalBase.h"

/// What the player owns: the item list with its tabs, and the notice of items that expire within a day.
namespace Vorlan::Presentation::Home::View {

using Domain::Item::Model::ListUserItem;
using Domain::Item::Model::UserItemPtr;

/// One owned item: its icon, amount, expiry mark and whether it is the one described.
class ItemListScrollItem final : public Engine::Component, public App::ScrollRect::IItemView<ListUserItem> {
 public:
  void Show(const ListUserItem& row) override;

 private:
  void Awake() override;

  Engine::Ref<Item::View::ItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::Label> amountText_{this, "amountText"};
  Engine::Ref<Engine::SceneObject> expiredMark_{this, "expiredMark"};
  Engine::Ref<Engine::SceneObject> selectFrame_{this, "selectFrame"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  UserItemPtr item_;
};

/// The name, icon and description of the item chosen in the list; blank with none.
class ItemDetail final : public Engine::Component {
 public:
  void SetItem(const UserItemPtr& userItem);

 private:
  void Awake() override { SetItem(nullptr); }

  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Item::View::ItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::Label> descriptionText_{this, "descriptionText"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
};

/// The rows of an item tab and the detail of the chosen one. Choosing moves the selection frame.
class ItemList final : public Engine::Component {
 public:
  void SetItems(std::vector<ListUserItem> rows);
  void Show() { Object().SetActive(true); }
  void Hide();

 private:
  void UpdateList(const UserItemPtr& item);

  Engine::Ref<App::ScrollRect::LoopScrollView> scrollView_{this, "scrollView"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<ItemDetail> itemDetail_{this, "itemDetail"};
  Engine::OptionalRef<Engine::SceneObject> emptyText_{this, "emptyText"};
  std::vector<ListUserItem> rows_;
  /// Ends the row subscriptions of the previous fill.
  Lifetime rowsLifetime_;
};

/// The gadget screens' list of owned sub-skills, as a tab of the item list.
class SubSkillList final : public Engine::Component {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  void SetSubSkills(const std::vector<Domain::Gadget::Model::SortedGadgetSubSkill>& sorted) { scrollView_->Show(sorted); }

 private:
  Engine::Ref<Menu::GadgetMenu::View::GadgetSubSkillScrollView> scrollView_{this, "scrollView"};
};

/// The item list modal, seen from its presenter.
class IModalItemListRenderer {
 public:
  /// Starts on the first tab, which publishes it and so fills it.
  virtual void Initialize() = 0;
  /// Tab 1 shows the sub-skills; any other the items.
  virtual void Show(int index) = 0;
  virtual void SetUserItems(const std::vector<UserItemPtr>& items) = 0;
  virtual void SetSubSkills(const std::vector<Domain::Gadget::Model::SortedGadgetSubSkill>& sorted) = 0;
  /// Fills the sub-skill tab while another shows, and begins its pixels, some frames after the call.
  virtual void ReadySubSkills(std::vector<Domain::Gadget::Model::SortedGadgetSubSkill> sorted) = 0;

 protected:
  ~IModalItemListRenderer() = default;
};
class IModalItemListObservable {
 public:
  [[nodiscard]] virtual Stream<int> OnClickTab() const = 0;

 protected:
  ~IModalItemListObservable() = default;
};

/// The item list modal: level items and skip tickets, sub-skills, and other items.
class ModalItemList final : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::ModalItemListParameters>,
                            public IModalItemListRenderer,
                            public IModalItemListObservable {
 public:
  using ModalView::Initialize;
  void Initialize() override { tabGroup_->Initialize(0); }
  void Show(int index) override;
  void SetUserItems(const std::vector<UserItemPtr>& items) override;
  void SetSubSkills(const std::vector<Domain::Gadget::Model::SortedGadgetSubSkill>& sorted) override {
    subSkillList_->SetSubSkills(sorted);
  }
  void ReadySubSkills(std::vector<Domain::Gadget::Model::SortedGadgetSubSkill> sorted) override;
  [[nodiscard]] Stream<int> OnClickTab() const override { return tabGroup_->OnTapped(); }

  /// The sub-skill tab is filled this many frames after `ReadySubSkills`, past those that open the modal and make its own
  /// pictures, and its pixels are begun in the frame after.
  static constexpr int ReadySubSkillsAfterFrames = 2;

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalItemListParameters&) override {}
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::Ref<ItemList> itemList_{this, "itemList"};
  Engine::Ref<SubSkillList> subSkillList_{this, "subSkillList"};
  Lifetime readying_;
};

/// One name of the expiring-items notice.
class ExpiredItemScrollItem final : public Engine::Component, public App::ScrollRect::IItemView<std::string> {
 public:
  void Show(const std::string& name) override { text_->SetText("・" + name); }

 private:
  Engine::Ref<Engine::Label> text_{this, "text"};
};

/// The expiring-items notice, seen from its presenter.
class IModalExpiredItemRenderer {
 public:
  virtual void Show(const std::vector<std::string>& itemNames) = 0;

 protected:
  ~IModalExpiredItemRenderer() = default;
};

/// Tells the player which items expire within the next day.
class ModalExpiredItem final : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::ModalExpiredItemParameters>,
                               public IModalExpiredItemRenderer {
 public:
  void Show(const std::vector<std::string>& itemNames) override;

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalExpiredItemParameters&) override {}
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<App::ScrollRect::LoopScrollView> scrollView_{this, "scrollView"};
  Engine::TemplateRef cell_{this, "cell"};
};

}  // namespace Vorlan::Presentation::Home::View
